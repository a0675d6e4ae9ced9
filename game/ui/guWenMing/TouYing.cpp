#include "game/ui/guWenMing/TouYing.h"

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/ViewAndSound.h"
#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.TouYing", TouYing);

void TouYing::handleClick() {
  using controller::sound::SoundCtrller;
  using controller::sound::ViewAndSound;
  auto sound = SoundCtrller::getInstance();
  if (currentFrame() != 2) {
    // The opening sound is this projector's own: another exhibit sounding the same id neither cuts it off nor
    // takes its completion.
    sound->showOwnedFx(shared(), OPEN_FX, [weak = std::weak_ptr<rt::DisplayObject>(shared())] {
      if (auto self = weak.lock()) ViewAndSound::getInstance()->addItem(self, RUNNING_FX);
    });
    LogApp::getInstance()->logEvent("投影");
    gotoAndStop(2);
    return;
  }
  sound->stopOwnedFx(this, OPEN_FX);
  sound->showFx(CLOSE_FX);
  ViewAndSound::getInstance()->removeItem(RUNNING_FX);
  gotoAndStop(3);
}

}  // namespace ui::guWenMing
