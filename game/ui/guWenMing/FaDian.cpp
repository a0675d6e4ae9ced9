/*
 * Keeps a weak record of the gem in each socket and drives the stele's animation from it. Drops
 * and presses change infos_ first and then call checkComplete, which starts the clip from rest
 * when all four are filled, or from the lit frame when one is missing. Frame scripts stop the clip
 * at those two frames, so a change made while it runs does not restart it.
 */
#include "game/ui/guWenMing/FaDian.h"

#include <string>

#include "game/LogApp.h"
#include "game/ui/guWenMing/Diamond.h"
#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.FaDian", FaDian);
// All five names build the same class, so a gem of any name fits any socket.
RT_REGISTER_CLASS("ui.guWenMing.Diamond", Diamond);
RT_REGISTER_CLASS("ui.guWenMing.Diamond1", Diamond);
RT_REGISTER_CLASS("ui.guWenMing.Diamond2", Diamond);
RT_REGISTER_CLASS("ui.guWenMing.Diamond3", Diamond);
RT_REGISTER_CLASS("ui.guWenMing.Diamond4", Diamond);

FaDian::FaDian() {
  acceptableList = {vo::ItemType::ITEM_DIAMOND};
}

void FaDian::onCreated() {
  auto me = std::static_pointer_cast<FaDian>(shared());
  faDian_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("faDian"));
  if (faDian_) {
    std::weak_ptr<FaDian> weak = me;
    faDian_->gotoAndStop(REST_FRAME);
    // Back at rest with every socket filled again (a gem set while it ran back): it lights up once more; the drop
    // that filled the fourth socket has already been counted.
    faDian_->addFrameScript(REST_FRAME, [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->faDian_->stop();
      if (self->allFilled()) self->faDian_->play();
    });
    // Playing on from here runs to the clip's end and wraps round to the rest frame, where the
    // other script stops it.
    faDian_->addFrameScript(LIT_FRAME, [weak] {
      if (auto self = weak.lock()) self->faDian_->stop();
    });
  }
  // The index matches the names pos1 to pos4, so element 0 of the arrays stays unused.
  for (int n = 1; n <= 4; ++n) {
    sockets_[n] = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("pos" + std::to_string(n)));
    if (!sockets_[n]) continue;
    sockets_[n]->setMouseChildren(false);
    presses_[n] = MouseTouch::addEventListener<FaDian>(*sockets_[n], rt::events::MOUSE_DOWN, me,
                                                       [n](FaDian& f, rt::Event& e) { f.onSocketPress(e, n); });
  }
}

std::shared_ptr<Diamond> FaDian::gemAt(int n) const {
  // The record is weak, so a gem that no longer exists leaves its socket counted as empty.
  return n >= 1 && n <= 4 ? infos_[n].lock() : nullptr;
}

bool FaDian::allFilled() const {
  for (int n = 1; n <= 4; ++n)
    if (!gemAt(n)) return false;
  return true;
}

bool FaDian::canAcceptItem(const vo::TouchedPointItem& item) {
  auto gem = item.viewAs<Diamond>();
  if (!gem) return false;
  const rt::Point p = getLocalPt(*gem);
  // The reach here is 30, below the 32 of handleDrop, so a drop accepted at 29 or 29.9 also finds
  // a socket there.
  for (int n = 1; n <= 4; ++n)
    if (sockets_[n] && rt::Point::distance(p, {sockets_[n]->x(), sockets_[n]->y()}) < ACCEPT_DISTANCE) return true;
  return false;
}

void FaDian::handleDrop(const vo::TouchedPointItem& item) {
  auto gem = item.viewAs<Diamond>();
  if (!gem) return;
  const rt::Point p = getLocalPt(*gem);
  for (int n = 1; n <= 4; ++n) {
    auto& socket = sockets_[n];
    // The first socket in number order within reach takes the gem, even if a later one is nearer.
    if (!socket || rt::Point::distance(p, {socket->x(), socket->y()}) >= SOCKET_DISTANCE) continue;
    if (auto old = gemAt(n); old && old != gem) {
      infos_[n].reset();
      old->releaseSelf(std::dynamic_pointer_cast<base::IDropHandler>(shared()));
    }
    socket->addChild(gem);
    gem->setX(0);
    gem->setY(0);
    infos_[n] = gem;
    checkComplete();
    return;
  }
}

void FaDian::onSocketPress(rt::Event& e, int n) {
  auto gem = gemAt(n);
  if (!gem) return;
  e.stopPropagation();
  // Cleared before checkComplete, which must see the socket empty to let a lit stele run back.
  infos_[n].reset();
  gem->prepare4Drag(e);
  checkComplete();
}

void FaDian::checkComplete() {
  if (!faDian_) return;
  if (allFilled()) {
    LogApp::getInstance()->logEvent(EVENT_COMPLETE);
    // Only a resting clip is started; calling play is left to the rest frame's script when the
    // clip is still running back.
    if (faDian_->currentFrame() == REST_FRAME) faDian_->play();
  } else if (faDian_->currentFrame() == LIT_FRAME) {
    faDian_->play();
  }
}

}  // namespace ui::guWenMing
