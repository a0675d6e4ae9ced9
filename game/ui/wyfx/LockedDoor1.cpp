/*
 * A "Check" from a dial makes the door ask all three dials afresh, so they may be set in any
 * order. The first time all are complete, it latches unlocked_ and plays the clip until the script
 * on the last frame stops it.
 */
#include "game/ui/wyfx/LockedDoor1.h"

#include <string>

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/wyfx/DoorLocker.h"
#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.LockedDoor1", LockedDoor1);

void LockedDoor1::onCreated() {
  gotoAndStop(SHUT_FRAME);
  // Weak, because the clip itself holds this script and a strong pointer would keep the door
  // alive.
  std::weak_ptr<LockedDoor1> weak = std::static_pointer_cast<LockedDoor1>(shared());
  addFrameScript(totalFrames(), [weak] {
    if (auto self = weak.lock()) self->stop();
  });
  addEventListener<LockedDoor1>(DoorLocker::CHECK, std::static_pointer_cast<LockedDoor1>(shared()),
                                [](LockedDoor1& d, rt::Event& e) { d.onCheck(e); });
}

std::shared_ptr<DoorLocker> LockedDoor1::dial(int n) const {
  return std::dynamic_pointer_cast<DoorLocker>(getChildByName("s" + std::to_string(n)));
}

bool LockedDoor1::allRight() const {
  for (int n = 1; n <= 3; ++n) {
    auto d = dial(n);
    // An absent dial counts as wrong, so the door then stays shut.
    if (!d || !d->isComplete()) return false;
  }
  return true;
}

void LockedDoor1::onCheck(rt::Event& e) {
  e.stopPropagation();
  // A dial still settling when the door began to open may report all right again: the door opens only once.
  if (unlocked_ || !allRight()) return;
  unlocked_ = true;
  setMouseChildren(false);
  controller::sound::SoundCtrller::getInstance()->showFx(OPEN_FX);
  LogApp::getInstance()->logEvent(EVENT_OPEN);
  play();
}

}  // namespace ui::wyfx
