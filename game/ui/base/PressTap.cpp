/*
 * Pairs a press and a release on one view into a tap; the registrations are kept so that unwatch()
 * can take both listeners off again.
 */
#include "game/ui/base/PressTap.h"

namespace ui::base {

void PressTap::watch(rt::DisplayObject& view, std::function<void()> onTap) {
  onTap_ = std::move(onTap);
  down_ = MouseTouch::addEventListener(view, rt::events::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); });
  up_ = MouseTouch::addEventListener(view, rt::events::MOUSE_UP, [this](rt::Event& e) { onRelease(e); });
}

void PressTap::unwatch(rt::DisplayObject& view) {
  MouseTouch::removeEventListener(view, down_);
  MouseTouch::removeEventListener(view, up_);
  down_ = {};
  up_ = {};
  rule_.forget();
}

void PressTap::onPress(rt::Event& e) {
  rule_.press(e);
}

void PressTap::onRelease(rt::Event& e) {
  if (!rule_.sameFinger(e)) return;
  const bool near = !rule_.tooFar(e);
  // The distance is read before this, since forgetting drops the press it is measured from.
  rule_.forget();
  if (near && onTap_) onTap_();
}

}  // namespace ui::base
