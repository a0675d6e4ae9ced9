/*
 * Couples a padlocked outer chest with the inner chest it guards. While the padlock is visible, a
 * press only plays the hint bubble, and the inner chest gets no touches. A key dropped near enough
 * passes canAcceptItem(), and handleDrop() hides the padlock, gives the inner chest its touches
 * back and starts its timeline. From then on the inner chest runs itself: its frame scripts show
 * and hide the treasures and stop it at either end, and its taps and drops depend on the frame it
 * rests on.
 */
#include "game/ui/hhsd/TreasureBoxWithLocker.h"

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/Caption.h"
#include "game/ui/base/IHall.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.TBox", TBox);
RT_REGISTER_CLASS("ui.hhsd.TreasureBoxWithLocker", TreasureBoxWithLocker);
RT_REGISTER_CLASS("ui.hhsd.Key2", Key2);

namespace {

const base::ShelfNumbers INNER_CHEST{
    .accepts = {{.left = -91, .right = 97, .lowAbove = -84, .topBelow = -16}},
    .surface = TBox::FLOOR,
    .holder = base::ShelfNumbers::Holder::EDITOR_CLIP,
};

}  // namespace

// ---- the inner chest --------------------------------------------------------------------------------------------

TBox::TBox() : HolderChest(INNER_CHEST) {}

void TBox::onCreated() {
  HolderChest::onCreated();
  // The chest keeps these scripts itself, so they hold it weakly to avoid a cycle that would never
  // be freed.
  std::weak_ptr<TBox> weak = std::static_pointer_cast<TBox>(shared());
  // Closing plays on from frame 18 past the end and round to this frame, so the treasures stay in
  // sight until the chest is fully shut.
  addFrameScript(SHUT, [weak] {
    if (auto me = weak.lock()) {
      me->stop();
      if (auto h = me->holder()) h->setVisible(false);
    }
  });
  addFrameScript(TREASURES, [weak] {
    if (auto me = weak.lock()) me->showTreasures();
  });
  addFrameScript(OPEN, [weak] {
    if (auto me = weak.lock()) me->stop();
  });
  gotoAndStop(SHUT);
  if (auto h = holder(); h && h.get() != this) h->setVisible(false);
  tap_ = MouseClick::create(shared(), &TBox::onTap, std::static_pointer_cast<TBox>(shared()));
}

void TBox::showTreasures() {
  auto h = holder();
  if (h) h->setVisible(true);
  if (auto glitter = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lights())) {
    // This is decided as each opening reaches frame 14, by what the holder contains at that
    // moment.
    glitter->setVisible(h && h.get() != this && h->numChildren() > 0);
    // The glitter lies over the treasures: a finger reaching for one must find it.
    glitter->setMouseEnabled(false);
    glitter->setMouseChildren(false);
  }
}

void TBox::onTap(const rt::Point&) {
  // A tap during the movement is dropped, so the chest cannot be stopped or restarted halfway.
  if (isPlaying()) return;
  // Shut, or open at rest on the frame the timeline stops on.
  if (currentFrame() == SHUT || currentFrame() == OPEN) play();
}

bool TBox::canAcceptItem(const vo::TouchedPointItem& item) {
  return isOpen() && PlacementShelf::canAcceptItem(item);
}

rt::Point TBox::settle(const base::InteractiveObj& view, const rt::Point& p, const rt::Rectangle& r) const {
  const rt::Point fall = PlacementShelf::settle(view, p, r);
  // The shelf's own fall comes first; the lift applies only when there is none. For example, a top
  // edge at -15 with no fall gives a move of -6, up to -21.
  if (fall.y != 0) return fall;
  if (r.top() > TOP_LOWEST) return {0, TOP_LOWEST - r.top()};
  return {0, 0};
}

// ---- the padlocked chest ----------------------------------------------------------------------------------------

TreasureBoxWithLocker::TreasureBoxWithLocker() {
  // The kind of object is named here because canAcceptItem() below checks only the lock and the
  // distance.
  acceptableList = {vo::ItemType::KEY};
}

void TreasureBoxWithLocker::onCreated() {
  stop();
  base::keepCaptionUpright(*this);
  locker_ = getChildByName("locker");
  if (auto box = getChildByNameAs<TBox>("box")) {
    box_ = box;
    // The inner chest's tap handler knows nothing of the padlock, so a touch reaching it now would
    // open it without the key.
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
  } else {
    rt::trace("ui.hhsd.TreasureBoxWithLocker", "the chest's art has no inner chest \"box\"");
  }
  if (auto b = getChildByNameAs<rt::MovieClip>("bubble")) {
    bubble_ = b;
    std::weak_ptr<rt::MovieClip> weak = b;
    b->addFrameScript(b->totalFrames(), [weak] {
      if (auto bubble = weak.lock()) bubble->stop();
    });
    // The bubble rests on its last frame, where the script above also stops it after each run from
    // frame 1.
    b->gotoAndStop(b->totalFrames());
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
  }
  if (isLocked())
    press_ = MouseTouch::addEventListener<TreasureBoxWithLocker>(
        *this, rt::events::MOUSE_DOWN, std::static_pointer_cast<TreasureBoxWithLocker>(shared()),
        [](TreasureBoxWithLocker& c, rt::Event& e) { c.onPress(e); });
}

// The padlock's visibility is the only record of the locked state, so hiding or showing it changes
// what the chest accepts.
bool TreasureBoxWithLocker::isLocked() const {
  auto lock = locker_.lock();
  return lock && lock->visible();
}

void TreasureBoxWithLocker::onPress(rt::Event& e) {
  e.stopPropagation();
  // A further press starts the hint again from frame 1, even if it is still playing.
  if (auto b = bubble()) b->gotoAndPlay(1);
}

bool TreasureBoxWithLocker::canAcceptItem(const vo::TouchedPointItem& item) {
  auto key = item.viewAs<base::InteractiveObj>();
  // The limit itself is excluded: a key at (120, 150) is about 192 away and fits, while one at
  // (120, 160) is exactly 200 away and does not.
  return key && isLocked() && rt::Point::distance(getLocalPt(*key), {0, 0}) < KEY_REACH;
}

void TreasureBoxWithLocker::handleDrop(const vo::TouchedPointItem& item) {
  auto key = item.viewAs<base::InteractiveObj>();
  if (!key || !isLocked()) return;
  // The key is used up: it takes no touch again, and the hall forgets it.
  key->setMouseEnabled(false);
  key->setMouseChildren(false);
  if (auto hall = base::IHall::holding(*key)) hall->removeItem(key);
  if (auto p = key->parent()) p->removeChild(key);
  // From here isLocked() is false, so a second key is refused.
  if (auto lock = locker_.lock()) lock->setVisible(false);
  controller::sound::SoundCtrller::getInstance()->showFx(UNLOCK_FX);
  LogApp::getInstance()->logEvent(OPENED_LOG);
  if (auto box = this->box()) {
    box->setMouseEnabled(true);
    box->setMouseChildren(true);
    // The inner chest still rests on frame 1, so this plays it through the treasures' frame to its
    // stop on 18.
    box->play();
  }
  // The press handler stops each touch and shows the hint, neither of which is wanted once the
  // chest is open.
  MouseTouch::removeEventListener(*this, press_);
  press_ = {};
  if (auto b = bubble()) b->gotoAndStop(b->totalFrames());
}

}  // namespace ui::hhsd
