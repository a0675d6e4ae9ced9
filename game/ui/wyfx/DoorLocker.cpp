/*
 * Turns a finger's path around the knob into rotation and brings the knob to rest on a quarter
 * turn. A press on the knob fills touchInfo_ and hangs move, release and deactivate listeners on
 * the stage; the release or the deactivation takes them off again and starts a turn through
 * tapOn() or settle(). Both turns share the settle_ handle and end in check(), which sets the lamp
 * and sends CHECK. touchInfo_ is set exactly while a finger holds the knob.
 */
#include "game/ui/wyfx/DoorLocker.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Time.h"
#include "game/events/ExEvent.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace ui::wyfx {

// Four library symbols share this class; the wanted quarter comes from the instance name, not from
// the symbol.
RT_REGISTER_CLASS("ui.wyfx.DoorLocker", DoorLocker);
RT_REGISTER_CLASS("ui.wyfx.DoorLocker1", DoorLocker);
RT_REGISTER_CLASS("ui.wyfx.DoorLocker2", DoorLocker);
RT_REGISTER_CLASS("ui.wyfx.DoorLocker3", DoorLocker);

namespace {

constexpr const char* TRACE = "ui.wyfx.DoorLocker";
constexpr double DEG = 180 / std::numbers::pi;

// The nearest multiple of `step`, halves upward. A half reached through a finger's angles comes with rounding
// noise of a few ulps, so it is still taken as a half.
double nearest(double v, double step) {
  // With step 90, 134 gives 90 and 135 gives 180; 134.99999999999997 still gives 180 thanks to the
  // small addend.
  return std::floor(v / step + 0.5 + 1e-9) * step;
}

// The knob's clockwise turn folded into 0 ... 360.
double folded(double rotation) {
  // -90 becomes 270 and 450 becomes 90. The single added turn covers rotations down to -360; fmod
  // keeps the sign of anything lower.
  return std::fmod(rotation + 360, 360);
}

}  // namespace

DoorLocker::~DoorLocker() {
  // A dial destroyed under a finger must still take its listeners off the stage.
  stopFollowing();
}

void DoorLocker::onCreated() {
  stop();
  btnView_ = getChildByName("btn");
  signalView_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("s"));
  if (signalView_) signalView_->gotoAndStop(WRONG_FRAME);
  if (!btnView_) {
    rt::trace(TRACE, "the dial " + name() + " has no knob, it cannot be turned");
    return;
  }
  auto me = std::static_pointer_cast<DoorLocker>(shared());
  knobDown_ = MouseTouch::addEventListener<DoorLocker>(*btnView_, rt::events::MOUSE_DOWN, me,
                                                       [](DoorLocker& d, rt::Event& e) { d.onKnobDown(e); });
}

bool DoorLocker::isComplete() const {
  return signalView_ && signalView_->currentFrame() == RIGHT_FRAME;
}

int DoorLocker::ans() const {
  const std::string& n = name();
  // Only the last character counts, so "s12" would want 2. The cast is needed because isdigit is
  // undefined for negative char values. The -1 can never equal quarter(), so such a dial never
  // shows right.
  if (n.empty() || !std::isdigit(static_cast<unsigned char>(n.back()))) return -1;
  return n.back() - '0';
}

int DoorLocker::quarter() const {
  // A knob at -90 folds to 270 and gives 3. Just short of a full turn the answer is 4, not 0: 350
  // / 90 rounds to 4.
  return btnView_ ? static_cast<int>(nearest(folded(btnView_->rotation()), 90) / 90) : 0;
}

double DoorLocker::angleAt(const rt::Point& p) const {
  // Measured around the knob's own x and y, in the dial's space. With y pointing down the angle
  // grows clockwise, as the rotation does, so differences can be added to it directly.
  return std::atan2(p.y - btnView_->y(), p.x - btnView_->x());
}

void DoorLocker::onKnobDown(rt::Event& e) {
  // Returns before stopPropagation(), so a second finger's press travels on to the parents.
  if (touchInfo_) return;
  e.stopPropagation();
  // The finger holds the knob where it is: a settling turn would pull it away under the finger.
  settle_.kill(false);
  auto* st = stage();
  if (!st) return;
  const rt::Point pt = MouseTouch::getLocalPt(e, *this);
  touchInfo_ = TouchInfo{MouseTouch::getTouchID(e), pt, core::nowMs(), angleAt(pt)};
  auto me = std::static_pointer_cast<DoorLocker>(shared());
  // On the stage rather than the knob, so the turn goes on when the finger slides off the knob.
  rootMove_ = MouseTouch::addEventListener<DoorLocker>(*st, rt::events::MOUSE_MOVE, me,
                                                       [](DoorLocker& d, rt::Event& ev) { d.onRootMove(ev); });
  rootUp_ = MouseTouch::addEventListener<DoorLocker>(*st, rt::events::MOUSE_UP, me,
                                                     [](DoorLocker& d, rt::Event& ev) { d.onRootUp(ev); });
  deactivate_ = st->addEventListener<DoorLocker>(rt::events::DEACTIVATE, me,
                                                 [](DoorLocker& d, rt::Event& ev) { d.onDeactivate(ev); });
  // Remembered because the dial may have left the stage by the time the listeners must be removed.
  root_ = st->shared();
}

void DoorLocker::onRootMove(rt::Event& e) {
  if (!touchInfo_ || MouseTouch::getTouchID(e) != touchInfo_->id) return;
  const double angle = angleAt(MouseTouch::getLocalPt(e, *this));
  // atan2 jumps where its range ends: a finger going from 179 to -179 degrees gives -358, which
  // the correction below turns into the real step of +2.
  double diff = angle - touchInfo_->angle;
  if (diff > std::numbers::pi)
    diff -= 2 * std::numbers::pi;
  else if (diff < -std::numbers::pi)
    diff += 2 * std::numbers::pi;
  // Adding only the change since the last move keeps the knob from jumping to the finger when it
  // is first touched.
  btnView_->setRotation(btnView_->rotation() + diff * DEG);
  touchInfo_->angle = angle;
}

void DoorLocker::onRootUp(rt::Event& e) {
  if (!touchInfo_ || MouseTouch::getTouchID(e) != touchInfo_->id) return;
  const rt::Point up = MouseTouch::getLocalPt(e, *this);
  // Both limits are strict: 29 px after 149 ms is a tap, while 30 px or 150 ms makes it a turn.
  const bool tap = rt::Point::distance(up, touchInfo_->pt) < TAP_DISTANCE && core::nowMs() - touchInfo_->stamp < TAP_MS;
  stopFollowing();
  touchInfo_.reset();
  if (tap)
    tapOn();
  else
    settle();
}

void DoorLocker::onDeactivate(rt::Event&) {
  if (!touchInfo_) return;
  // The finger is gone with the game: whatever it did is a turn, never a tap.
  stopFollowing();
  touchInfo_.reset();
  settle();
}

void DoorLocker::stopFollowing() {
  auto root = root_.lock();
  // Clearing root_ makes a repeated call harmless, which matters because the destructor calls this
  // whether or not a finger was down.
  root_.reset();
  if (!root) return;
  MouseTouch::removeEventListener(*root, rootMove_);
  MouseTouch::removeEventListener(*root, rootUp_);
  root->removeEventListener(rt::events::DEACTIVATE, deactivate_);
  rootMove_ = {};
  rootUp_ = {};
  deactivate_ = 0;
}

void DoorLocker::tapOn() {
  controller::sound::SoundCtrller::getInstance()->showFx(TURN_FX);
  std::weak_ptr<DoorLocker> weak = std::static_pointer_cast<DoorLocker>(shared());
  // Rounding after adding 90 also suits a knob caught in mid-turn: from 90 it goes to 180, from
  // 130 to 180, and from 140 to 270.
  settle_ = rt::TweenEngine::getInstance().to(btnView_, SETTLE_SECONDS,
                                              {{rt::prop::ROTATION, nearest(btnView_->rotation() + 90, 90)}},
                                              {.ease = rt::Ease::linear(), .onComplete = [weak] {
                                                 if (auto self = weak.lock()) self->check();
                                               }});
}

void DoorLocker::settle() {
  // Starting from the folded value gives the short way to rest: -80 starts at 280 and ends at 270,
  // and 350 goes on to 360 instead of back to 0.
  const double r = folded(btnView_->rotation());
  tweenInfo_->rotation = r;
  std::weak_ptr<DoorLocker> weak = std::static_pointer_cast<DoorLocker>(shared());
  // The engine moves the number in tweenInfo_, and onUpdate copies it to the knob. The weak
  // pointers let a dial vanish during the turn.
  settle_ = rt::TweenEngine::getInstance().to(tweenInfo_, SETTLE_SECONDS,
                                              {{rt::field<&TweenInfo::rotation>(), nearest(r, 90)}},
                                              {.ease = rt::Ease::linear(),
                                               .onUpdate =
                                                   [weak] {
                                                     if (auto self = weak.lock())
                                                       self->btnView_->setRotation(self->tweenInfo_->rotation);
                                                   },
                                               .onComplete =
                                                   [weak] {
                                                     if (auto self = weak.lock()) self->check();
                                                   }});
}

void DoorLocker::check() {
  // The lamp changes before the event goes out, so a listener asking isComplete() gets the new
  // answer. CHECK is sent for a wrong quarter too.
  if (signalView_) signalView_->gotoAndStop(quarter() == ans() ? RIGHT_FRAME : WRONG_FRAME);
  events::ExEvent e(CHECK, {}, true);
  dispatchEvent(e);
}

}  // namespace ui::wyfx
