#include "game/ui/base/BookInHand.h"

#include <vector>

#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/IBook.h"
#include "runtime/Art.h"

namespace ui::base {

namespace {

// A closed book, held upright: a cover with a lighter page edge and the book's number on it.
std::shared_ptr<std::vector<rt::ArtPrimitive>> bookArt(int id) {
  auto art = std::make_shared<std::vector<rt::ArtPrimitive>>(3);
  rt::ArtPrimitive& cover = (*art)[0];
  cover.kind = rt::ArtPrimitive::Kind::RoundRect;
  cover.x = -20;
  cover.y = -26;
  cover.width = 40;
  cover.height = 52;
  cover.radius = 4;
  cover.fill = 0xFF8A3B2E;
  cover.stroke = rt::Stroke{0xFF4A2018, 2};
  // The page edge spans x 14 to 18, inside the cover's right side at 20, and leaves 3 px of cover
  // above and below.
  rt::ArtPrimitive& pages = (*art)[1];
  pages.x = 14;
  pages.y = -23;
  pages.width = 4;
  pages.height = 46;
  pages.fill = 0xFFF3EBD6;
  rt::ArtPrimitive& label = (*art)[2];
  label.kind = rt::ArtPrimitive::Kind::Text;
  label.x = -20;
  label.y = -12;
  // From -20, a width of 34 ends at 14, where the page edge begins, so the number is centred on
  // the rest of the cover.
  label.width = 34;
  label.height = 24;
  label.fontSize = 16;
  label.bold = true;
  label.align = rt::TextAlign::Center;
  label.textColor = 0xFFFFFFFF;
  label.text = std::to_string(id);
  return art;
}

}  // namespace

BookInHand::BookInHand() {
  type = vo::ItemType::OBJ_IN_HAND;
  canReborn = false;
}

std::shared_ptr<BookInHand> BookInHand::make(const std::shared_ptr<InteractiveObj>& book) {
  auto* asBook = dynamic_cast<IBook*>(book.get());
  // A null pointer or an object that is no IBook gives null, and nothing on the display has
  // changed yet.
  if (!asBook) return nullptr;
  auto held = rt::makeObject<BookInHand>();
  held->onCreated();
  held->srcBook_ = book;
  const int id = asBook->getBookId();
  held->gotoAndStop(id);
  held->setArt(bookArt(id));
  held->setX(book->x());
  held->setY(book->y());
  if (auto p = book->parent()) {
    p->addChild(held);
    p->removeChild(book);
  }
  return held;
}

void BookInHand::drawShape() {
  InteractiveObj::drawShape();
  if (numChildren() == 0) return;
  auto hit = getChildAt(numChildren() - 1);
  // The listener sits on a child of this object, so a strong pointer here would form a cycle that
  // keeps both alive.
  std::weak_ptr<BookInHand> weak = std::static_pointer_cast<BookInHand>(shared());
  MouseTouch::addEventListener(*hit, rt::events::MOUSE_DOWN, [weak](rt::Event& e) {
    if (auto me = weak.lock()) me->onTouch(e);
  });
}

std::shared_ptr<InteractiveObj> BookInHand::putBookBack() {
  auto book = srcBook_;
  auto keep = shared();
  if (auto p = parent()) {
    book->setX(x());
    book->setY(y());
    p->addChild(book);
    p->removeChild(keep);
  }
  return book;
}

void BookInHand::onTouch(rt::Event& e) {
  if (!srcBook_) return;
  e.stopPropagation();
  auto item = std::make_shared<vo::TouchedPointItem>();
  item->touchedId = MouseTouch::getTouchID(e);
  item->curPoint = MouseTouch::getStagePt(e);
  // Taking this object out of its parent may drop the last other reference, so it is held here
  // until destroy() has run.
  auto keep = std::static_pointer_cast<BookInHand>(shared());
  auto book = putBookBack();
  item->view = book;
  events::DragEvent drag(events::msg::DRAG_START, item);
  book->dispatchEvent(drag);
  destroy();
}

void BookInHand::handBack(const rt::Point& by, const std::shared_ptr<IDropHandler>& lastHandler) {
  if (!srcBook_) return;
  auto keep = std::static_pointer_cast<BookInHand>(shared());
  auto book = putBookBack();
  book->moveByAndRelease(by, lastHandler);
  destroy();
}

void BookInHand::destroy() {
  InteractiveObj::destroy();
  srcBook_.reset();
}

}  // namespace ui::base
