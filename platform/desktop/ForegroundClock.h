// The game's time while the window is in the foreground: it stands still while the app is in the background, as a
// phone stops an app that is not shown, so nothing jumps when it comes back.
#pragma once

#include <memory>

#include "runtime/Clock.h"

namespace platform {

class ForegroundClock : public rt::Clock {
 public:
  // `wall` is the time that goes on in the background too (tests: a manual clock).
  explicit ForegroundClock(std::shared_ptr<const rt::Clock> wall = std::make_shared<rt::MonotonicClock>())
      : wall_(std::move(wall)) {}

  double now() const override { return paused_ ? pausedAt_ : wall_->now() - away_; }
  bool running() const { return !paused_; }
  void setRunning(bool running);

 private:
  std::shared_ptr<const rt::Clock> wall_;
  double away_ = 0;
  double pausedAt_ = 0;
  bool paused_ = false;
};

}  // namespace platform
