/*
 * Turns a tap on the lever into a command to the last cave made. No flag records the lever's side:
 * the frame it rests on decides whether the throw opens or closes.
 */
#include "game/ui/shiqian/CaveSwitcher.h"

#include <iostream>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/shiqian/Cave.h"
#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.CaveSwitcher", CaveSwitcher);

void CaveSwitcher::onCreated() {
  auto lever = getChildByNameAs<rt::MovieClip>("switcher");
  if (!lever) return;
  switcher_ = lever;
  std::weak_ptr<rt::MovieClip> weak = lever;
  // The lever keeps this script, so a strong pointer to the lever in it would form a cycle.
  auto rest = [weak] {
    if (auto l = weak.lock()) l->stop();
  };
  lever->addFrameScript(REST_DOWN, rest);
  lever->addFrameScript(REST_UP, rest);
  lever->gotoAndStop(REST_DOWN);
  click_ = MouseClick::create(lever, &CaveSwitcher::onTap, std::static_pointer_cast<CaveSwitcher>(shared()));
}

void CaveSwitcher::onTap(const rt::Point&) {
  auto lever = switcher_.lock();
  if (!lever) return;
  const int frame = lever->currentFrame();
  if (frame != REST_DOWN && frame != REST_UP) return;
  // Looked up before the sound and the throw, so the lever never moves without a cave to answer
  // it.
  auto cave = Cave::getInstance();
  if (!cave) {
    std::cerr << "[ui.shiqian.CaveSwitcher] no cave to open or close\n";
    return;
  }
  controller::sound::SoundCtrller::getInstance()->showFx("FX_SHI_QIAN_SIWTCHER");
  lever->play();
  if (frame == REST_DOWN)
    cave->open();
  else
    cave->close();
}

}  // namespace ui::shiqian
