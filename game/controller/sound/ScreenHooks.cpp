#include "game/controller/sound/ScreenHooks.h"

#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "runtime/Event.h"

namespace controller::sound {

void onEveryTick(const std::shared_ptr<const void>& owner, std::function<void()> fn) {
  core::Ticker::getInstance()->addListener(owner, [fn = std::move(fn)](core::Record&) { fn(); });
}

rt::Rectangle viewportOf(const rt::DisplayObject& view) {
  return ScreenSolution::getInstance()->getViewport(view);
}

void onPressOrMove(rt::Stage& stage, const std::shared_ptr<const void>& owner, std::function<void()> fn) {
  std::weak_ptr<const void> weak = owner;
  auto call = [weak, fn = std::move(fn)](rt::Event&) {
    if (!weak.expired()) fn();
  };
  // Fingers and the mouse alike. Both phases: a press on an object reaches the root on its way down even when the
  // object keeps it from bubbling, and a press on the bare root reaches it only at its target. One press counted
  // twice is harmless.
  for (const char* type :
       {rt::events::MOUSE_DOWN, rt::events::MOUSE_MOVE, rt::events::TOUCH_BEGIN, rt::events::TOUCH_MOVE}) {
    stage.addEventListener(type, call, true);
    stage.addEventListener(type, call, false);
  }
}

}  // namespace controller::sound
