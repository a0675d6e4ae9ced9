/*
 * Ties the clock, active_ and the onActive_ listener to the window's activation, so stage time and
 * stage steps stop together while painting goes on.
 */
#include "platform/desktop/GameWindow.h"

namespace platform {

GameWindow::GameWindow(rt::Stage& stage, std::shared_ptr<ForegroundClock> clock, std::function<void(bool)> onActive,
                       rt::Argb background)
    : stage_(stage),
      clock_(std::move(clock)),
      onActive_(std::move(onActive)),
      background_(background),
      painter_(renderer_, background) {}

void GameWindow::activate() {
  clock_->setRunning(true);
  active_ = true;
  if (onActive_) onActive_(true);
}

void GameWindow::deactivate() {
  // Reverse order of activate, so the listener is called with the clock running both times.
  if (onActive_) onActive_(false);
  active_ = false;
  clock_->setRunning(false);
}

void GameWindow::frame(rt::BitmapData& target) {
  if (active_) stage_.advanceFrame(clock_->now());
  // Only what changed is repainted, and nothing when nothing did.
  repainted_ = painter_.update(stage_, target);
}

}  // namespace platform
