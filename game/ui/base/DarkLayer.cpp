/*
 * Builds the night layer once, on its first arrival on the stage, then follows the day/night state
 * and the screen size through listeners. Visibility of the whole layer follows night, while
 * showsVeil() decides only about the veil inside it.
 */
#include "game/ui/base/DarkLayer.h"

#include <string>

#include "game/controller/ScreenSolution.h"
#include "game/ui/base/DayNightListener.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/render/Shapes.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.DarkLayer", DarkLayer);
RT_REGISTER_CLASS("ui.base.DarkLayer2", DarkLayer2);
RT_REGISTER_CLASS("ui.base.DiGuoDark", DiGuoDark);

DarkLayer::DarkLayer() {
  addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event&) {
    // Without the guard a second arrival would shift the light shapes by another SHIFT_X and hide
    // lamps that are lit.
    if (!built_) build();
  });
}

void DarkLayer::build() {
  built_ = true;
  stop();
  setBlendMode(rt::BlendMode::Layer);
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& child : children()) {
    child->setVisible(child->name().rfind("lamp", 0) != 0);
    child->setX(child->x() + SHIFT_X);
    child->setBlendMode(rt::BlendMode::Erase);
  }
  // Comes after the loop, so the veil is neither shifted nor given the Erase blend.
  drawVeil();
  setVisible(!DayNightListener::getInstance()->isDay());
  auto self = std::static_pointer_cast<DarkLayer>(shared());
  DayNightListener::getInstance()->addListener(&DarkLayer::onDayNight, self);
  controller::ScreenSolution::getInstance()->addListener(&DarkLayer::onResize, self);
}

void DarkLayer::drawVeil() {
  auto screen = controller::ScreenSolution::getInstance();
  double left = screen->getTopLeft(*this).x;
  // Edges at 900 and 2820 in the layer's space give a veil 1920 wide, placed at x 900.
  double width = screen->getBottomRight(*this).x - left;
  if (veil_) removeChild(veil_);
  veil_ = rt::makeShape({rt::filledShape(rt::ArtPrimitive::Kind::Rect, {0, 0, width, VEIL_HEIGHT}, 0xFF000000)});
  veil_->setAlpha(VEIL_ALPHA);
  veil_->setX(left);
  veil_->setVisible(showsVeil());
  // The veil goes to the back, because an Erase shape cuts only what is drawn beneath it.
  addChildAt(veil_, 0);
}

void DarkLayer::update() {
  if (veil_) veil_->setX(controller::ScreenSolution::getInstance()->getTopLeft(*this).x);
}

// A message without "day" counts as day and hides the layer.
void DarkLayer::onDayNight(core::Record& info) { setVisible(!info.boolean("day", true)); }

void DarkLayer::onResize(core::Record&) { drawVeil(); }

void DiGuoDark::onCreated() {
  for (int i = 1; i <= LAMP_COUNT; ++i) {
    std::string name = "lamp" + std::to_string(i);
    if (!getChildByName(name)) rt::trace("ui.base.DiGuoDark", "missing light " + name);
  }
}

}  // namespace ui::base
