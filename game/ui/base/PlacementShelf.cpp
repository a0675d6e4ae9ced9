/*
 * Accepts dropped objects and settles them on a surface described by a table of numbers. onCreated
 * picks the holder and must run before a drop, because handleDrop does nothing without one.
 * canAcceptItem checks the item against the table's boxes; handleDrop then puts it into the
 * holder, asks settle how far it has to move, starts that move and sorts the holder's children.
 * Characters can follow separate seat numbers in both the check and the settling.
 */
#include "game/ui/base/PlacementShelf.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/SortChildren.h"
#include "runtime/Trace.h"

namespace ui::base {

bool DropBox::holds(const rt::Rectangle& r, const rt::Point& p) const {
  // Bounds are strict in both modes. POINT tests the item's origin; otherwise the whole width must
  // fit, and the low limits apply to the bottom edge.
  if (on == On::POINT) return p.x > left && p.x < right && p.y > lowAbove && p.y < lowBelow;
  return r.left() > left && r.right() < right && r.bottom() > lowAbove && r.bottom() < lowBelow && r.top() < topBelow;
}

PlacementShelf::PlacementShelf(const ShelfNumbers& numbers) : numbers_(numbers) {
  if (numbers_.refusesCharacters) disacceptableList.push_back(vo::ItemType::PERSON);
}

void PlacementShelf::onCreated() {
  stop();
  switch (numbers_.holder) {
    case ShelfNumbers::Holder::SELF:
      holder_ = std::static_pointer_cast<rt::DisplayObjectContainer>(shared());
      break;
    case ShelfNumbers::Holder::EDITOR_CLIP:
      if (auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("container"))) {
        holder_ = clip;
        break;
      }
      // Falling through creates a layer instead, so a missing clip still leaves the shelf with a
      // holder.
      rt::trace("ui.base.PlacementShelf", "no holder clip \"container\" in " + name() + ", objects go on top");
      [[fallthrough]];
    case ShelfNumbers::Holder::CREATED: {
      auto layer = rt::makeObject<rt::Sprite>();
      addChild(layer);
      holder_ = layer;
      break;
    }
  }
  // With SELF the holder is the shelf, which must not be listed as its own child container.
  if (numbers_.nested && numbers_.holder != ShelfNumbers::Holder::SELF) childContainers.push_back(holder_);
}

rt::Rectangle PlacementShelf::getPlaceArea() {
  return numbers_.placeArea ? *numbers_.placeArea : getBounds(this);
}

bool PlacementShelf::isCharacter(const InteractiveObj& view) const {
  return view.type == vo::ItemType::PERSON;
}

bool PlacementShelf::canAcceptItem(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<InteractiveObj>();
  if (!view) return false;
  const rt::Rectangle r = view->getValidRect(*this);
  const rt::Point p = getLocalPt(*view);
  // A character uses the seat's boxes only when there are some; an empty list falls back to the
  // general ones.
  const auto& boxes = numbers_.seat && isCharacter(*view) && !numbers_.seat->accepts.empty() ? numbers_.seat->accepts
                                                                                             : numbers_.accepts;
  for (const auto& box : boxes)
    if (box.holds(r, p)) return true;
  return false;
}

rt::Point PlacementShelf::settle(const InteractiveObj& view, const rt::Point& p, const rt::Rectangle& r) const {
  if (numbers_.seat && isCharacter(view)) {
    const auto& seat = *numbers_.seat;
    // The result is a displacement, not a position. Without seatX the character keeps its x and
    // only its feet are brought to feetY.
    return {seat.seatX ? *seat.seatX - p.x : 0, seat.feetY - p.y};
  }
  const double ty = r.bottom() + view.bottomOffset;
  // An item above the surface drops onto it: bottom 70, offset 5 and surface 100 give a move of
  // 25.
  if (ty < numbers_.surface) return {0, numbers_.surface - ty};
  switch (numbers_.lower) {
    case ShelfNumbers::Lower::NONE:
      break;
    case ShelfNumbers::Lower::FALL_ONTO:
      if (r.bottom() > numbers_.lowerFrom && ty < numbers_.lowerLine) return {0, numbers_.lowerLine - ty};
      break;
    case ShelfNumbers::Lower::FALL_BOTTOM_ONTO:
      // Uses the bare bottom without bottomOffset, and moves up as well as down, unlike FALL_ONTO,
      // which only lowers.
      if (r.bottom() > numbers_.lowerFrom) return {0, numbers_.lowerLine - r.bottom()};
      break;
    case ShelfNumbers::Lower::LIFT_TO:
      if (r.bottom() > numbers_.lowerLine) return {0, numbers_.lowerLine - r.bottom()};
      break;
  }
  return {0, 0};
}

void PlacementShelf::handleDrop(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<InteractiveObj>();
  auto holder = holder_.lock();
  if (!view || !holder) return;
  // Read before addChild, since the new parent changes what the item's coordinates refer to.
  const rt::Point p = getLocalPt(*view);
  view->setX(p.x);
  view->setY(p.y);
  holder->addChild(view);
  const rt::Point move = settle(*view, p, view->getValidRect(*this));
  view->moveBy(move.x, move.y, whenSettled(view));
  SortChildren::sort(holder, view, move);
}

}  // namespace ui::base
