// The tap rule of lamps and tap props: a press on the object records its touch id and screen point; a release on
// the object with the same touch id less than 30 screen pixels away is a tap, whatever the time between. Once a
// release of that finger has been seen the press is forgotten, so a later release with a reused touch id never
// taps.
#pragma once

#include <functional>

#include "game/MouseTouch.h"
#include "game/TapRule.h"
#include "runtime/DisplayObject.h"

namespace ui::base {

class PressTap {
 public:
  static constexpr double MAX_DISTANCE = 30;

  // Listens for presses and releases on `view` (listeners on the view itself; they die with it).
  void watch(rt::DisplayObject& view, std::function<void()> onTap);
  void unwatch(rt::DisplayObject& view);
  bool hasPress() const { return rule_.pressed(); }

 private:
  void onPress(rt::Event& e);
  void onRelease(rt::Event& e);

  std::function<void()> onTap_;
  TapRule rule_{{.maxDistance = MAX_DISTANCE, .designUnits = false}};
  MouseTouch::Registration down_;
  MouseTouch::Registration up_;
};

}  // namespace ui::base
