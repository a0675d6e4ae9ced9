/*
 * Steps a body toward its queued targets on ENTER_FRAME. moveTo and rotateTo queue targets and
 * register the listener if none is running; onFrame turns the elapsed milliseconds into one call
 * of work per target and erases those reached. The y targets share ySpeed_, which carries over
 * from frame to frame. After halt, targets can still be queued, but no listener is registered for
 * them.
 */
#include "game/ui/base/Motion.h"

#include <algorithm>
#include <cmath>

#include "game/core/Time.h"
#include "game/vo/Constant.h"

namespace ui::base {

using Prop = vo::PropVo::Prop;

Motion::Motion(rt::DisplayObject& body, std::function<bool()> breaks)
    : body_(body), breaks_(std::move(breaks)), lastStamp_(static_cast<long long>(core::nowMs())) {}

Motion::~Motion() {
  stop();
}

void Motion::moveTo(double tx, double ty, Callback completeCall) {
  completeCall_ = std::move(completeCall);
  targets_.push_back({Prop::X, tx, 0});
  // The planned drop is stored now because work compares it with BREAK_DISTANCE at landing: from y
  // 100 to 400 it is 300, so breaks_ is asked; to 250 it is 150, so it is not.
  targets_.push_back({Prop::Y, ty, ty - body_.y()});
  if (ty < body_.y()) ySpeed_ = 0;
  start();
}

void Motion::rotateTo(double angle) {
  targets_.push_back({Prop::ROTATION, angle, 0});
  start();
}

void Motion::stopMove() {
  std::erase_if(targets_, [](const vo::PropVo& p) { return p.isPosition(); });
}

void Motion::halt() {
  halted_ = true;
  stop();
  targets_.clear();
  completeCall_ = {};
}

bool Motion::isStatic() const {
  return std::none_of(targets_.begin(), targets_.end(), [](const vo::PropVo& p) { return p.isPosition(); });
}

void Motion::start() {
  if (frameListener_ || halted_) return;
  // The stamp is renewed so that time spent idle does not count as one huge first step.
  lastStamp_ = static_cast<long long>(core::nowMs());
  frameListener_ = body_.addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

void Motion::stop() {
  if (!frameListener_) return;
  body_.removeEventListener(rt::events::ENTER_FRAME, frameListener_);
  frameListener_ = 0;
}

bool Motion::work(const vo::PropVo& p, double dt) {
  switch (p.prop) {
    case Prop::Y: {
      ySpeed_ += vo::Constant::GSPEED * gravity * dt;
      const double cap = vo::Constant::MAX_YSPEED * gravity;
      ySpeed_ = gravity > 0 ? std::min(ySpeed_, cap) : std::max(ySpeed_, cap);
      body_.setY(body_.y() + ySpeed_ * dt);
      if (gravity == 1 && body_.y() > p.value && p.distance > BREAK_DISTANCE && breaks_ && breaks_()) return true;
      if ((gravity == 1 && body_.y() >= p.value) || (gravity == -1 && body_.y() <= p.value)) {
        body_.setY(p.value);
        // The speed turns round and halves: a fall landing at 0.8 leaves at -0.4 and ends, one
        // landing at 1.2 leaves at -0.6 and bounces on.
        ySpeed_ = -ySpeed_ * BOUNCE_KEEP;
        return std::abs(ySpeed_) < BOUNCE_MIN_SPEED;
      }
      return false;
    }
    case Prop::X: {
      // A glide ends when the next step would carry the body past its target; a step that lands on the target
      // exactly still leaves it pending, so it ends on the frame after.
      const double step = vo::Constant::XSPEED * dt;
      const double gap = p.value - body_.x();
      if (step > std::abs(gap)) {
        body_.setX(p.value);
        return true;
      }
      body_.setX(body_.x() + (gap < 0 ? -step : step));
      return false;
    }
    case Prop::ROTATION: {
      // The difference is folded to at most half a turn: from 350 to 10 it is -340, which becomes
      // 20.
      double diff = std::fmod(p.value - body_.rotation(), 360.0);
      if (diff > 180) diff -= 360;
      if (diff < -180) diff += 360;
      const double turn = ROTATE_SPEED * dt;
      if (turn >= std::abs(diff)) {
        body_.setRotation(p.value);
        return true;
      }
      body_.setRotation(body_.rotation() + (diff < 0 ? -turn : turn));
      return false;
    }
  }
  return true;
}

void Motion::onFrame() {
  const long long now = static_cast<long long>(core::nowMs());
  const double dt = static_cast<double>(now - lastStamp_);
  lastStamp_ = now;
  // A second frame within the same millisecond is skipped; otherwise a body set on its target by a
  // bounce would count as landing again and lose half its speed.
  if (dt == 0) return;
  std::size_t i = 0;
  while (i < targets_.size()) {
    const vo::PropVo p = targets_[i];
    if (work(p, dt))
      targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  if (targets_.empty() && completeCall_) {
    // Taken and cleared first: the callback may start a new move with a callback of its own.
    Callback done = std::move(completeCall_);
    completeCall_ = {};
    done();
  }
  if (targets_.empty() && !completeCall_) stop();
}

}  // namespace ui::base
