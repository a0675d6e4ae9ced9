/*
 * Routes each tap through one handler that plays the sound and then calls the virtual
 * handleClick(), so a subclass changes the reaction and keeps the sound.
 */
#include "game/ui/base/Click2Play.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/Caption.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.Click2Play", Click2Play);
RT_REGISTER_CLASS("ui.base.Click2Loop", Click2Loop);

Click2Play::Click2Play() {
  gotoAndStop(1);
  tap_.watch(*this, [this] {
    controller::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
    handleClick();
  });
}

void Click2Play::onCreated() {
  gotoAndStop(1);
  keepCaptionUpright(*this);
}

void Click2Play::handleClick() {
  if (currentFrame() == 1) gotoAndStop(2);
}

void Click2Play::restOn(std::initializer_list<int> frames) {
  for (int frame : frames) addFrameScript(frame, [this] { stop(); });
}

void Click2Play::playOn() {
  if (!isPlaying()) play();
}

void Click2Loop::handleClick() {
  // With 3 frames, taps give 2, 3, 1; a clip of one frame stays on 1.
  gotoAndStop(currentFrame() == totalFrames() ? 1 : currentFrame() + 1);
}

}  // namespace ui::base
