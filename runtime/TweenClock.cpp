/*
 * Switches between the injected clock and the time frozen by begin, which end keeps as the floor
 * for the next frame.
 */
#include "runtime/TweenClock.h"

#include <algorithm>

#include "runtime/Trace.h"

namespace rt {

void StepClock::set(std::shared_ptr<const Clock> clock) {
  if (clock_ && clock_ != clock) {
    trace(traceName_, "clock already set; the new one is ignored");
    return;
  }
  clock_ = std::move(clock);
}

void StepClock::reset() {
  clock_.reset();
  stepMs_ = 0;
  lastMs_ = 0;
}

double StepClock::now() const {
  if (stepping_) return stepMs_;
  return clock_ ? clock_->now() : lastMs_;
}

bool StepClock::begin(double nowMs) {
  if (stepping_) {
    trace(traceName_, "advance called from inside a step; ignored");
    return false;
  }
  stepping_ = true;
  // After a frame at 100, begin(90) runs at 100, so frame time does not go back.
  stepMs_ = std::max(nowMs, lastMs_);
  return true;
}

void StepClock::end() {
  stepping_ = false;
  lastMs_ = stepMs_;
}

}  // namespace rt
