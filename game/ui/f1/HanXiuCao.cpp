/*
 * The sounds hang on frames 2 and 36, so they follow the playback rather than the tap. Playing
 * starts only from frame 1, so a tap cannot restart a running fold.
 */
#include "game/ui/f1/HanXiuCao.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"

namespace ui::f1 {

RT_REGISTER_CLASS("ui.f1.HanXiuCao", HanXiuCao);

HanXiuCao::HanXiuCao() {
  restOn({1});
  addFrameScript(2, [] { controller::sound::SoundCtrller::getInstance()->showFx("FX_HXC_OPEN"); });
  addFrameScript(CLOSE_FRAME, [] { controller::sound::SoundCtrller::getInstance()->showFx("FX_HXC_CLOSE"); });
}

void HanXiuCao::handleClick() {
  if (currentFrame() == 1) playOn();
}

}  // namespace ui::f1
