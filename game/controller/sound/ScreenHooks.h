// Where the ambient and hint sounds meet the frame, the screen and the input: the frame ticker, the visible screen
// in an object's own space, and presses and moves anywhere on the display root.
#pragma once

#include <functional>
#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace controller::sound {

// Calls `fn` on every "Ticker" for as long as `owner` lives; nothing while the ticker is paused.
void onEveryTick(const std::shared_ptr<const void>& owner, std::function<void()> fn);

// The whole visible screen in `view`'s space, from the screen model.
rt::Rectangle viewportOf(const rt::DisplayObject& view);

// Calls `fn` on every press and move anywhere on `stage`, by mouse or by finger, for as long as `owner` lives.
void onPressOrMove(rt::Stage& stage, const std::shared_ptr<const void>& owner, std::function<void()> fn);

}  // namespace controller::sound
