/*
 * Gives two desk props a tap sound on top of the base class's click handling.
 */
#include "game/ui/gygm/Camera.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.Camera", Camera);
RT_REGISTER_CLASS("ui.gygm.Tel", Tel);

void SoundingProp::handleClick() {
  Click2Play::handleClick();
  // Tested after the base call, so the tap that brings up frame 2 already sounds.
  if (currentFrame() == 2) controller::sound::SoundCtrller::getInstance()->showFx(fx_);
}

}  // namespace ui::gygm
