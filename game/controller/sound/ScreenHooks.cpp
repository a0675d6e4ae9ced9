#include "game/controller/sound/ScreenHooks.h"

#include <algorithm>

#include "game/core/Env.h"
#include "runtime/Event.h"

namespace controller::sound {

void onEveryFrame(const std::weak_ptr<const void>& owner, std::function<void()> fn) {
  auto stage = core::env().stage;
  if (!stage) return;
  stage->addEventListener(rt::events::ENTER_FRAME, [owner, fn = std::move(fn)](rt::Event&) {
    if (!owner.expired()) fn();
  });
}

rt::Rectangle viewportOf(const rt::DisplayObject& view) {
  auto* stage = view.stage();
  if (!stage) return {};
  const rt::Point a = view.globalToLocal({0, 0});
  const rt::Point b = view.globalToLocal({double(stage->stageWidth()), double(stage->stageHeight())});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void onPressOrMove(rt::Stage& stage, const std::shared_ptr<const void>& owner, std::function<void()> fn) {
  const bool touch = core::env().device.multitouch;
  std::weak_ptr<const void> weak = owner;
  auto call = [weak, fn = std::move(fn)](rt::Event&) {
    if (!weak.expired()) fn();
  };
  // Both phases: a press on an object reaches the root while it goes down even when the object stops it from
  // bubbling, and a press on the bare root reaches it only at its target. Counting one press twice is harmless.
  for (const char* type : {touch ? rt::events::TOUCH_BEGIN : rt::events::MOUSE_DOWN,
                           touch ? rt::events::TOUCH_MOVE : rt::events::MOUSE_MOVE}) {
    stage.addEventListener(type, call, true);
    stage.addEventListener(type, call, false);
  }
}

}  // namespace controller::sound
