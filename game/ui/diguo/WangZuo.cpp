/*
 * Builds the three seats as empty sprites and works out which one a dropped object belongs to. The
 * seats are shared state: the weak pointers find them by index, and childContainers lists the same
 * sprites. Seat lookup, eviction and the final glide all use the order of SEATS.
 */
#include "game/ui/diguo/WangZuo.h"

#include <cmath>

#include "game/ui/PersonPanel.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.WangZuo", WangZuo);

void WangZuo::onCreated() {
  stop();
  for (std::size_t i = 0; i < SEATS.size(); ++i) {
    auto seat = rt::makeObject<rt::Sprite>();
    addChild(seat);
    seats_[i] = seat;
    childContainers.push_back(seat);
  }
  auto resident = PersonPanel::getInstance()->getPerson(RESIDENT);
  if (!resident) {
    rt::trace("ui.diguo.WangZuo", "no character 20 to seat, the throne starts empty");
    return;
  }
  // Placed directly in the seat's space, without the glide of a drop.
  resident->setX(0.9);
  resident->setY(138);
  seat(1)->addChild(resident);
}

std::shared_ptr<rt::DisplayObjectContainer> WangZuo::seat(int i) const {
  if (i < 0 || i >= static_cast<int>(SEATS.size())) return nullptr;
  return seats_[static_cast<std::size_t>(i)].lock();
}

std::shared_ptr<base::InteractiveObj> WangZuo::occupant(int i) const {
  auto s = seat(i);
  if (!s) return nullptr;
  for (const auto& child : s->children())
    if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child)) return obj;
  return nullptr;
}

// The strict comparison keeps the lower seat on a tie: x = -112 is 112 from both seat 0 and seat
// 1, and gives 0.
int WangZuo::nearestSeat(double x) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(SEATS.size()); ++i)
    if (std::abs(SEATS[static_cast<std::size_t>(i)].x - x) < std::abs(SEATS[static_cast<std::size_t>(best)].x - x))
      best = i;
  return best;
}

bool WangZuo::canAcceptItem(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  if (!view) return false;
  // A character is judged by its origin alone, anything else by its whole valid rectangle.
  if (view->type == vo::ItemType::PERSON) {
    const rt::Point p = getLocalPt(*view);
    return p.x > -305 && p.x < 305 && p.y < 220;
  }
  const rt::Rectangle r = view->getValidRect(*this);
  return r.left() > -305 && r.right() < 305 && r.bottom() < 171;
}

void WangZuo::handleDrop(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  if (!view) return;
  const rt::Point p = getLocalPt(*view);
  const int i = nearestSeat(p.x);
  const SeatPlace& place = SEATS[static_cast<std::size_t>(i)];
  auto holder = seat(i);
  // The drop point is taken in the throne's space before the object changes parent. The seats are
  // never moved here, so the same numbers hold inside a seat.
  view->setX(p.x);
  view->setY(p.y);
  // An object dropped back on its own seat must not be pushed off, hence the test against view.
  if (auto old = occupant(i); old && old != view)
    old->releaseSelf(std::dynamic_pointer_cast<base::IDropHandler>(shared()));
  holder->addChild(view);
  if (view->type == vo::ItemType::PERSON) {
    view->moveTo(place.x, SIT_Y);
    return;
  }
  const rt::Rectangle r = view->getValidRect(*this);
  const double ty = r.bottom() + view->bottomOffset;
  // Only a fall is made, never a lift: over the middle seat (surface 100) ty = 60 falls 40, while
  // ty = 120 slides sideways only.
  view->moveBy(place.x - p.x, ty < place.surface ? place.surface - ty : 0);
}

}  // namespace ui::diguo
