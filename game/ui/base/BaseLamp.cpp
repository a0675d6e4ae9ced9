/*
 * Turns a tap into a frame flip and, for some lamps, an event. The current frame is the only
 * record of on or off, so the event reads it after the flip.
 */
#include "game/ui/base/BaseLamp.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/Caption.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.BaseLamp", BaseLamp);

BaseLamp::BaseLamp() {
  gotoAndStop(1);
  tap_.watch(*this, [this] { handleClick(); });
}

void BaseLamp::onCreated() {
  gotoAndStop(1);
  keepCaptionUpright(*this);
  if (auto part = getChildByName("lamp")) {
    part->setMouseEnabled(false);
    setHitArea(part);
  }
}

void BaseLamp::handleClick() {
  controller::sound::SoundCtrller::getInstance()->showFx("FX_LAMP");
  gotoAndStop(currentFrame() == 1 ? 2 : 1);
  // rfind from position 0 can match only at the start: "lamp2" is announced, "oldlamp" flips
  // silently.
  if (name().rfind("lamp", 0) == 0) sendLamp(*this, currentFrame() == 2);
}

void sendLamp(rt::DisplayObject& lamp, bool visible) {
  core::Record data;
  data.set("str", lamp.name()).set("visible", visible);
  events::ExEvent evt(events::msg::LAMP, data, true);
  lamp.dispatchEvent(evt);
}

}  // namespace ui::base
