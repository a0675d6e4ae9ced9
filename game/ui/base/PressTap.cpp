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
  press_.reset();
}

void PressTap::onPress(rt::Event& e) {
  press_ = Press{MouseTouch::getTouchID(e), MouseTouch::getStagePt(e)};
}

void PressTap::onRelease(rt::Event& e) {
  if (!press_ || MouseTouch::getTouchID(e) != press_->id) return;
  const bool near = rt::Point::distance(MouseTouch::getStagePt(e), press_->pt) < MAX_DISTANCE;
  press_.reset();
  if (near && onTap_) onTap_();
}

}  // namespace ui::base
