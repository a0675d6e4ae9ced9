#include "game/ui/base/Click2Play.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.Click2Play", Click2Play);

Click2Play::Click2Play() {
  gotoAndStop(1);
  tap_.watch(*this, [this] {
    controller::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
    handleClick();
  });
}

void Click2Play::handleClick() {
  if (currentFrame() == 1) gotoAndStop(2);
}

}  // namespace ui::base
