#include "game/ui/shiqian/KongLongTouYing.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.KongLongTouYing", KongLongTouYing);

namespace {
constexpr const char* FX_OPEN = "FX_GWM_TY_OPEN";
constexpr const char* FX_CLOSE = "FX_GWM_TY_CLOSE";
}  // namespace

void KongLongTouYing::onCreated() {
  // Scripts of this clip run while it is alive only, so capturing `this` is safe.
  addFrameScript(OFF, [this] { stop(); });
  addFrameScript(PICTURE_CHANGE, [this] { showNextPicture(); });
  addFrameScript(PROJECTING, [this] { stop(); });
  gotoAndStop(OFF);
  // The picture holds still until a switching-on picks one.
  if (auto ty = getChildByNameAs<rt::MovieClip>("ty")) ty->gotoAndStop(1);
  auto me = std::static_pointer_cast<KongLongTouYing>(shared());
  click_ = MouseClick::create(me, &KongLongTouYing::onTap, me);
}

void KongLongTouYing::showNextPicture() {
  if (auto ty = getChildByNameAs<rt::MovieClip>("ty")) ty->gotoAndStop(klId_);
  klId_ = 3 - klId_;
}

void KongLongTouYing::onTap(const rt::Point&) {
  auto sound = controller::sound::SoundCtrller::getInstance();
  if (currentFrame() == OFF) {
    play();
    sound->stopFx(FX_CLOSE);
    sound->showFx(FX_OPEN);
  } else if (currentFrame() == PROJECTING) {
    sound->stopFx(FX_OPEN);
    sound->showFx(FX_CLOSE);
    play();
  }
}

}  // namespace ui::shiqian
