// Screens lay themselves out from the screen model: once when they come on the display and again on every
// "RESIZE" while they are there.
#pragma once

#include <functional>
#include <memory>

#include "runtime/DisplayObject.h"

namespace ui {

// Runs `layout` when `view` comes on the display (at once when it is there) and on every resize until it leaves.
// `layout` runs only while the view lives.
void followScreenWhileShown(const std::shared_ptr<rt::DisplayObject>& view, std::function<void()> layout);
// Stops following resizes now; a later arrival on the display follows them again.
void stopFollowingScreen(const std::shared_ptr<rt::DisplayObject>& view);

// The 1920 x 1080 design letterboxed and centred: the screen model's `scale` at (`xOffset`, `yOffset`).
void letterbox(rt::DisplayObject& view);

}  // namespace ui
