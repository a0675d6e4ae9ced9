/*
 * Glides the hall's lift towards a target on the ticker, then waits for an idle tray and closes
 * it. move() sets the target and subscribes, while onTick() steps and unsubscribes once neither
 * job is left. A shared_ptr must own the object before move(), which calls shared_from_this().
 */
#include "game/controller/TrayLift.h"

#include <cmath>

#include "game/core/Ticker.h"
#include "game/ui/PersonPanel.h"

namespace controller {

TrayLift::TrayLift(Place place) : place_(std::move(place)) {}

TrayLift::~TrayLift() = default;

void TrayLift::move(double direction) {
  idleWatch_ = false;
  double target = direction < 0 ? PANEL_LIFT : 0;
  liftLeft_ = target - lift_;
  liftDir_ = direction < 0 ? -1 : 1;
  lifting_ = true;
  if (!tick_.active()) tick_ = core::Ticker::getInstance()->subscribe(&TrayLift::onTick, shared_from_this());
}

void TrayLift::reset() {
  idleWatch_ = false;
  stop();
  setLift(0);
}

void TrayLift::onTick(core::Record& r) {
  double dt = r.number("dt");
  if (lifting_) {
    double step = dt * LIFT_SPEED * liftDir_;
    // The last step is cut to what is left, so the glide ends on its target: with dt 16 a step is
    // 21.12 px, and after five of them out of 113 only 7.4 remain.
    if (std::abs(step) >= std::abs(liftLeft_)) {
      setLift(lift_ + liftLeft_);
      liftLeft_ = 0;
      lifting_ = false;
      if (lift_ < -LIFT_IDLE_ABOVE) idleWatch_ = true;
    } else {
      setLift(lift_ + step);
      liftLeft_ -= step;
    }
  } else if (auto tray = tray_.lock(); idleWatch_ && tray && tray->isIdle()) {
    idleWatch_ = false;
    tray->closePanel();
  }
  if (!lifting_ && !idleWatch_) stop();
}

void TrayLift::stop() {
  lifting_ = false;
  liftLeft_ = 0;
  tick_.reset();
}

void TrayLift::setLift(double v) {
  lift_ = v;
  if (place_) place_(v);
}

}  // namespace controller
