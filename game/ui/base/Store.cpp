/*
 * Sets a hall's scroll window and lowers the music around its spoken introduction.
 */
#include "game/ui/base/Store.h"

#include "game/controller/sound/SoundCtrller.h"

namespace ui::base {

void Store::afterInitData() { setScrollRect(rt::Rectangle(0, 0, viewWidth, WINDOW_HEIGHT)); }

void Store::onStart() {
  if (introHeard_ || introSd.empty()) return;
  introHeard_ = true;
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->setBgVolume(INTRO_MUSIC);
  // The callback captures nothing from the hall and fetches the controller itself, so it can run
  // after the hall has gone.
  sound->showFx(introSd, 1, [] { controller::sound::SoundCtrller::getInstance()->setBgVolume(NORMAL_MUSIC); });
}

void Store::onQuit() {
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->setBgVolume(NORMAL_MUSIC);
  if (!introSd.empty()) sound->stopFx(introSd);
}

}  // namespace ui::base
