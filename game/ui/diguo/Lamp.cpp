/*
 * Lamp1 switches the frames of its child and Lamp2, with Lamp3 after it, switches its own. Both
 * switch first and then send the state read back from the frame.
 */
#include "game/ui/diguo/Lamp.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.Lamp1", Lamp1);
RT_REGISTER_CLASS("ui.diguo.Lamp2", Lamp2);
RT_REGISTER_CLASS("ui.diguo.Lamp3", Lamp3);

namespace {
std::shared_ptr<rt::MovieClip> viewOf(rt::DisplayObjectContainer& lamp) {
  return std::dynamic_pointer_cast<rt::MovieClip>(lamp.getChildByName("view"));
}
}  // namespace

void Lamp1::onCreated() {
  BaseLamp::onCreated();
  if (auto view = viewOf(*this)) view->gotoAndStop(1);
}

void Lamp1::handleClick() {
  controller::sound::SoundCtrller::getInstance()->showFx("FX_LAMP");
  auto view = viewOf(*this);
  if (view) view->gotoAndStop(view->currentFrame() == 1 ? 2 : 1);
  // Read after the switch: a tap on frame 1 goes to frame 2 and sends true. A lamp without its
  // part sends false.
  base::sendLamp(*this, view && view->currentFrame() != 1);
}

void Lamp2::handleClick() {
  gotoAndStop(currentFrame() == 1 ? 2 : 1);
  base::sendLamp(*this, currentFrame() != 1);
}

}  // namespace ui::diguo
