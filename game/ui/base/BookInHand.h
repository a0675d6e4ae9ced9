// What a character's hand shows for a book (an IBook): a hand-sized book that stands at the book's place, showing
// the book's frame getBookId(), while the book itself is off the display. A touch on it gives the finger the book;
// the character handing it back (handBack) gives the hall the book, never this stand-in, which is then gone.
#pragma once

#include <memory>

#include "game/ui/base/IHeldItem.h"
#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class IBook;

class BookInHand : public InteractiveObj, public IHeldItem {
 public:
  // Takes the book's place in its parent (the book leaves the display) and shows its frame getBookId().
  static std::shared_ptr<BookInHand> make(const std::shared_ptr<InteractiveObj>& book);

  BookInHand();

  void handBack(const rt::Point& by, const std::shared_ptr<IDropHandler>& lastHandler) override;
  void destroy() override;
  const std::shared_ptr<InteractiveObj>& srcBook() const { return srcBook_; }

 protected:
  // The hit rectangle hears the touch before the object's own press, so the book is dragged instead.
  void drawShape() override;

 private:
  void onTouch(rt::Event& e);
  // The book back at this object's place in its parent; this object leaves.
  std::shared_ptr<InteractiveObj> putBookBack();

  std::shared_ptr<InteractiveObj> srcBook_;
};

}  // namespace ui::base
