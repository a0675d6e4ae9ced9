#include "platform/desktop/ForegroundClock.h"

namespace platform {

void ForegroundClock::setRunning(bool running) {
  if (running == !paused_) return;
  if (running)
    away_ = wall_->now() - pausedAt_;  // now() goes on from where it stood
  else
    pausedAt_ = wall_->now() - away_;
  paused_ = !running;
}

}  // namespace platform
