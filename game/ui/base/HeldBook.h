// What a character's hand shows for a book: a plain hand-sized book that stands at the book's place while the book
// itself is off the display. A touch on it gives the finger the book; handing it back gives the hall the book.
#pragma once

#include <memory>

#include "game/ui/base/IHeldItem.h"
#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class IBook;

class HeldBook : public InteractiveObj, public IHeldItem {
 public:
  // Takes the book's place in its parent (the book leaves the display) and shows its frame getBookId().
  static std::shared_ptr<HeldBook> make(const std::shared_ptr<InteractiveObj>& book);

  HeldBook();

  void handBack(const rt::Point& by, const std::shared_ptr<IDropHandler>& lastHandler) override;
  void destroy() override;
  const std::shared_ptr<InteractiveObj>& book() const { return book_; }

 protected:
  // The hit rectangle hears the touch before the object's own press, so the book is dragged instead.
  void drawShape() override;

 private:
  void onTouch(rt::Event& e);
  // The book back at this object's place in its parent; this object leaves.
  std::shared_ptr<InteractiveObj> putBookBack();

  std::shared_ptr<InteractiveObj> book_;
};

}  // namespace ui::base
