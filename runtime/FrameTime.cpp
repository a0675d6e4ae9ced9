/*
 * Hooks the shared tween engine and timer scheduler to a stage's frames and one clock; unbinding
 * only takes them off the stage.
 */
#include "runtime/FrameTime.h"

#include "runtime/Timer.h"
#include "runtime/Tween.h"

namespace rt {

void bindTimeServices(Stage& stage, std::shared_ptr<const Clock> clock) {
  auto& tweens = TweenEngine::getInstance();
  auto& timers = TimerScheduler::getInstance();
  tweens.reset();
  timers.reset();
  tweens.setClock(clock);
  // Moved only here, after the tweens took theirs: a moved-from pointer is empty.
  timers.setClock(std::move(clock));
  // Tweens step before timers, both after the frame event.
  stage.addFrameScheduler(tweens);
  stage.addFrameScheduler(timers);
}

void unbindTimeServices(Stage& stage) {
  stage.removeFrameScheduler(TweenEngine::getInstance());
  stage.removeFrameScheduler(TimerScheduler::getInstance());
}

}  // namespace rt
