/*
 * Both entry points put the character into the lane's container, build a Ride and pass it to
 * start, which queues it and makes sure the ticker runs. Each tick moves the riders by one step,
 * and finish either announces the ride or puts the character into the hall. The tick subscription
 * lives only while items_ holds rides.
 */
#include "game/ui/f1/AutoEscalator.h"

#include <algorithm>
#include <cmath>

#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/SortChildren.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"

namespace ui::f1 {

RT_REGISTER_CLASS("ui.f1.AutoEscalator", AutoEscalator);

void AutoEscalator::onCreated() {
  rt::MovieClip::onCreated();
  // The lane's art takes no touches, so that a finger reaches a rider behind the balustrade.
  for (const auto& child : children()) {
    child->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) c->setMouseChildren(false);
  }
  container_ = rt::makeObject<rt::Sprite>();
  // Added after the loop above, so the riders' container keeps its touches. With no art at all the
  // index falls to 0.
  addChildAt(container_, std::min(1, numChildren()));
}

void AutoEscalator::board(const std::shared_ptr<base::InteractiveObj>& person, const rt::Point& at) {
  // The hall is looked up and told before the character changes parent.
  if (auto hall = base::IHall::holding(*person)) hall->removeItem(person);
  container_->addChild(person);
  person->setX(at.x);
  person->setY(at.y);
}

void AutoEscalator::handle(const std::shared_ptr<base::InteractiveObj>& person) {
  if (!person || !container_) return;
  rt::Point at{person->x(), person->y()};
  // Converted while the character still has its old parent, so it does not jump when it enters the
  // container.
  if (auto p = person->parent()) at = p->localTo(*container_, at);
  board(person, at);
  auto ride = std::make_shared<Ride>();
  ride->person = person;
  // An extra first segment leads from the drop point to the lane's start. With no path the ride
  // stays empty and ends on the next tick.
  if (!lines.empty()) ride->lines.emplace_back(at, lines.front().pt1);
  ride->lines.insert(ride->lines.end(), lines.begin(), lines.end());
  ride->dir = dir;
  ride->targetFloor = vo::GameData::floor() + dir;
  start(ride);
}

void AutoEscalator::antiHandle(const std::shared_ptr<base::InteractiveObj>& person) {
  if (!person || !container_) return;
  board(person, antiLines.empty() ? rt::Point{person->x(), person->y()} : antiLines.front().pt1);
  auto ride = std::make_shared<Ride>();
  ride->person = person;
  ride->lines = antiLines;
  ride->autoEnd = true;
  start(ride);
}

void AutoEscalator::start(const std::shared_ptr<Ride>& ride) {
  nextSegment(*ride);
  items_.push_back(ride);
  if (!ticks_.active())
    ticks_ = core::Ticker::getInstance()->subscribe(&AutoEscalator::onTick,
                                                    std::static_pointer_cast<AutoEscalator>(shared()));
}

// Zero and non-finite lengths are dropped before the division, which they would spoil. A segment
// from (0, 0) to (30, 40) has length 50 and direction (0.6, 0.8).
bool AutoEscalator::nextSegment(Ride& ride) {
  while (!ride.lines.empty()) {
    const vo::LineVo& seg = ride.lines.front();
    const double length = seg.getLength();
    if (length > 0 && std::isfinite(length)) {
      ride.length = length;
      ride.xspeed = (seg.pt2.x - seg.pt1.x) / length;
      ride.yspeed = (seg.pt2.y - seg.pt1.y) / length;
      return true;
    }
    ride.lines.erase(ride.lines.begin());
  }
  ride.length = 0;
  ride.xspeed = ride.yspeed = 0;
  return false;
}

void AutoEscalator::onTick(core::Record& r) {
  const double dt = r.number("dt");
  const double step = vo::Constant::ESCALATOR_SPEED * dt;
  // Rides are erased from items_ by value, so the loop over this copy stays valid.
  const auto rides = items_;  // a finished ride may hand its character to a hall that changes this lane
  for (auto it = rides.rbegin(); it != rides.rend(); ++it) {
    const auto& ride = *it;
    auto& person = ride->person;
    // A character that has left the container was picked up: its ride is dropped without finish.
    bool done = person->parent() != container_;
    if (!done && !ride->lines.empty()) {
      const vo::LineVo& seg = ride->lines.front();
      const rt::Point next{person->x() + ride->xspeed * step, person->y() + ride->yspeed * step};
      // Past the end, the rest of the step is given up. With steps of 20 on a length of 50 the
      // rider stands at 20, then 40, then exactly 50. Landing precisely on the end does not count
      // as past it, so the turn waits for the next tick.
      if (rt::Point::distance(next, seg.pt1) > ride->length) {
        person->setX(seg.pt2.x);
        person->setY(seg.pt2.y);
        ride->lines.erase(ride->lines.begin());
        nextSegment(*ride);
      } else {
        person->setX(next.x);
        person->setY(next.y);
      }
    }
    // Checked after the move, so a ride ends in the same tick as its last segment.
    if (!done && ride->lines.empty()) {
      finish(ride);
      done = true;
    }
    if (done) items_.erase(std::remove(items_.begin(), items_.end(), ride), items_.end());
  }
  if (items_.empty()) ticks_.reset();
}

void AutoEscalator::finish(const std::shared_ptr<Ride>& ride) {
  auto person = ride->person;
  if (!ride->autoEnd) {
    core::Record data;
    data.set("_data", ride);
    vo::GameData::escalatorPersonListener()->broadcast(events::msg::ESCALATOR, data);
    return;
  }
  // The step is made in the lane's space, before the conversion to the floor's. Without a floor
  // two levels up, the character stays in the container at the stepped point.
  person->setX(person->x() + AUTO_STEP_X);
  person->setY(person->y() + AUTO_STEP_Y);
  auto lift = parent();
  auto floor = lift ? lift->parent() : nullptr;
  if (!floor) return;
  const rt::Point at = container_->localTo(*floor, {person->x(), person->y()});
  floor->addChild(person);
  person->setX(at.x);
  person->setY(at.y);
  // A hall takes the character in by its own putItem; a plain parent only gets its children
  // sorted.
  if (auto hall = base::IHall::holding(*person))
    hall->putItem(person, at);
  else
    base::SortChildren::sort(floor, person);
}

}  // namespace ui::f1
