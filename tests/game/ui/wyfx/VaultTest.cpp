// The renaissance hall's gem vault on the game screen, played with fingers: the door's three dials (taps, turns,
// settling on a quarter, the lamps), the door opening, the key at the gate and the five shelves inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/wyfx/DoorLocker.h"
#include "game/ui/wyfx/Jail.h"
#include "game/ui/wyfx/Key1.h"
#include "game/ui/wyfx/LockedDoor1.h"
#include "platform/Sound.h"
#include "runtime/Stage.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::wyfx::DoorLocker;
using ui::wyfx::Jail;
using ui::wyfx::Key1;
using ui::wyfx::LockedDoor1;

constexpr int RENAISSANCE = 5;
constexpr double FRAME_MS = 1000.0 / 24;

// How far a knob's rotation is from quarter q, the short way round.
double offQuarter(double rotation, int q) {
  const double d = std::fmod(rotation - q * 90 + 720, 360);
  return std::min(d, 360 - d);
}

struct Vault : ExhibitScreen {
  explicit Vault(bool sounds = true) : ExhibitScreen("vault") {
    if (sounds) exhibittest::loadShippedSounds();
    enter(RENAISSANCE);
    clearCharacters();
    jail = exhibitAs<Jail>("ui.wyfx.Jail");
    centre(jail);
    door = jail->door();
  }
  std::shared_ptr<DoorLocker> dial(int n) { return door->dial(n); }
  // Somewhere inside the vault: on a shelf, in a holder, or held by its door.
  bool inVault(const std::shared_ptr<rt::DisplayObject>& obj) const {
    for (auto p = obj->parent(); p; p = p->parent())
      if (p.get() == jail.get()) return true;
    return false;
  }
  // A point of dial n's own space on the screen.
  rt::Point onDial(int n, const rt::Point& p) { return dial(n)->localToGlobal(p); }
  rt::Point knobAt(int n, double angleDeg, double radius) {
    auto knob = dial(n)->knob();
    const double a = angleDeg * std::numbers::pi / 180;
    return onDial(n, {knob->x() + radius * std::cos(a), knob->y() + radius * std::sin(a)});
  }
  // A finger put on dial n's knob straight above its middle and carried `degrees` round it clockwise, in steps of
  // at most 30 degrees, then held still long enough not to be a tap and lifted; the knob left to settle.
  void turn(int n, double degrees, int finger = 20) {
    rt::Point p = knobAt(n, -90, 30);
    h.g.host.touchDown(finger, p.x, p.y);
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 30));
    for (int i = 1; i <= steps; ++i) {
      p = knobAt(n, -90 + degrees * i / steps, 30);
      h.g.host.touchMove(finger, p.x, p.y);
      h.g.host.step();
    }
    h.g.host.step(4);
    h.g.host.touchUp(finger, p.x, p.y);
    h.g.host.step(12);
  }
  void tap(int n, int finger = 30) {
    const rt::Point p = knobAt(n, -90, 20);
    h.g.host.touchDown(finger, p.x, p.y);
    h.g.host.touchUp(finger, p.x, p.y);
    h.g.host.step(12);
  }
  void setDials() {
    for (int n = 1; n <= 3; ++n)
      for (int t = 0; t < n; ++t) tap(n);
  }
  void openDoor() {
    setDials();
    h.g.host.step(60);
    ASSERT_TRUE(door->isOpen());
  }
  // The key of the hall's table, laid on the floor in front of the vault.
  std::shared_ptr<Key1> key() {
    auto k = exhibitAs<Key1>("ui.wyfx.Key1");
    return k ? onFloor(k) : anotherKey();
  }
  std::shared_ptr<Key1> anotherKey() { return onFloor(rt::Library::instance().createAs<Key1>("ui.wyfx.Key1")); }
  std::shared_ptr<Key1> onFloor(const std::shared_ptr<Key1>& k) {
    auto layer = h.app->curStore()->itemsLayer();
    const rt::Point at = layer->globalToLocal({500, 1040});
    k->setX(at.x);
    k->setY(at.y);
    layer->addChild(k);
    return k;
  }
  void openGate() {
    openDoor();
    dropAt(key(), *jail, {Jail::LOCK_X, Jail::LOCK_Y});
    h.g.host.stepFor(1500);
    ASSERT_TRUE(jail->isGateOpen());
  }
  bool playing(const char* id) { return controller::sound::SoundCtrller::getInstance()->isPlaying(id); }

  exhibittest::Analytics analytics;
  std::shared_ptr<Jail> jail;
  std::shared_ptr<LockedDoor1> door;
};

// A tap is a finger lifted under 30 px from where it went down and under 150 ms later: the knob turns on a
// quarter with a click. Anything else is a turn, which here moved the knob nowhere.
TEST(DoorLockerTest, ATapIsUnder30PxAndUnder150Ms) {
  struct Case {
    const char* what;
    double moved;  // px (dial space), straight out from the knob's middle, so the finger's angle stays the same
    int frames;    // held for
    bool tap;
  };
  const Case cases[] = {
      {"lifted at once", 0, 0, true},
      {"29 px out, after 125 ms", 29, 3, true},
      {"30 px out", 30, 0, false},
      {"held 167 ms", 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vault s;
    const rt::Point down = s.knobAt(2, -90, 10);
    const rt::Point up = s.knobAt(2, -90, 10 + c.moved);
    controller::sound::SoundCtrller::getInstance()->stopAllFxs();
    s.h.g.host.touchDown(1, down.x, down.y);
    s.h.g.host.step(c.frames);
    s.h.g.host.touchMove(1, up.x, up.y);
    s.h.g.host.touchUp(1, up.x, up.y);
    EXPECT_EQ(s.playing(DoorLocker::TURN_FX), c.tap);
    s.h.g.host.step(12);
    EXPECT_EQ(s.dial(2)->quarter(), c.tap ? 1 : 0);
    EXPECT_NEAR(s.dial(2)->knob()->rotation(), c.tap ? 90 : 0, 1e-9);
  }
}

// A turn settles on the nearest quarter, halves forward: 44 degrees past a quarter go back, 45 go on. Each dial
// is right only on its own quarter; the drawn position and a whole turn are wrong for all three.
TEST(DoorLockerTest, ATurnSnapsToTheNearestQuarterAndOnlyItsOwnQuarterLightsTheLamp) {
  struct Case {
    double degrees;  // clockwise
    int quarter;
  };
  const Case cases[] = {
      {44, 0}, {45, 1}, {134, 1}, {135, 2}, {-44, 0}, {-46, 3}, {250, 3}, {360, 0}, {-360, 0}, {314, 3}, {315, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Vault s;
    for (int n = 1; n <= 3; ++n) {
      s.turn(n, c.degrees, 20 + n);
      EXPECT_EQ(s.dial(n)->quarter() % 4, c.quarter) << "dial " << n;
      EXPECT_NEAR(offQuarter(s.dial(n)->knob()->rotation(), c.quarter), 0, 1e-6) << "dial " << n;
      EXPECT_EQ(s.dial(n)->isComplete(), c.quarter == n) << "dial " << n;
    }
  }
}

// Settling from a turn and a tap's quarter both take 0.3 s; a finger that grabs the knob on the way holds it where
// it stands, and the turn it makes settles from there.
TEST(DoorLockerTest, AFingerThatGrabsASettlingKnobHoldsItThere) {
  Vault s;
  auto d = s.dial(1);
  const rt::Point p = s.knobAt(1, -90, 20);
  s.h.g.host.touchDown(1, p.x, p.y);
  s.h.g.host.touchUp(1, p.x, p.y);
  s.h.g.host.step(3);
  ASSERT_TRUE(d->isSettling());
  const double partWay = d->knob()->rotation();
  ASSERT_GT(partWay, 0);
  ASSERT_LT(partWay, 90);
  s.h.g.host.touchDown(2, p.x, p.y);
  s.h.g.host.step(12);
  EXPECT_FALSE(d->isSettling());
  EXPECT_DOUBLE_EQ(d->knob()->rotation(), partWay) << "held under the finger";
  s.h.g.host.touchUp(2, p.x, p.y);
  s.h.g.host.step(12);
  EXPECT_EQ(d->quarter(), partWay < 45 ? 0 : 1) << "settled from where it was held";
  EXPECT_FALSE(d->isTurning());
}

// A second finger on a dial being turned does nothing; fingers on two dials turn both at once. A cancelled touch
// or the game going to the background ends the turn: the knob settles and takes the next finger.
TEST(DoorLockerTest, OneFingerADialAndACancelledTouchEndsTheTurn) {
  Vault s;
  const rt::Point a = s.knobAt(1, -90, 30);
  const rt::Point b = s.knobAt(2, -90, 30);
  s.h.g.host.touchDown(1, a.x, a.y);
  s.h.g.host.touchDown(2, b.x, b.y);
  const rt::Point a2 = s.knobAt(1, 0, 30);
  const rt::Point b2 = s.knobAt(2, 0, 30);
  s.h.g.host.touchMove(1, a2.x, a2.y);
  s.h.g.host.touchMove(2, b2.x, b2.y);
  s.h.g.host.step();
  EXPECT_NEAR(s.dial(1)->knob()->rotation(), 90, 1e-6);
  EXPECT_NEAR(s.dial(2)->knob()->rotation(), 90, 1e-6);
  // A second finger on dial 1, carried round it and lifted at once.
  const rt::Point second = s.knobAt(1, -90, 30);
  const rt::Point round = s.knobAt(1, 90, 30);
  s.h.g.host.touchDown(3, second.x, second.y);
  s.h.g.host.touchMove(3, round.x, round.y);
  s.h.g.host.touchUp(3, round.x, round.y);
  EXPECT_NEAR(s.dial(1)->knob()->rotation(), 90, 1e-6);
  EXPECT_TRUE(s.dial(1)->isTurning()) << "the second finger's release is not the first one's";
  s.h.g.host.step(5);

  s.h.stage.pointerCancel(1);
  s.h.stage.deactivate();
  s.h.g.host.step(12);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_FALSE(s.dial(n)->isTurning()) << n;
    EXPECT_EQ(s.dial(n)->quarter(), 1) << n;
  }
  EXPECT_TRUE(s.dial(1)->isComplete());
  s.tap(1);
  EXPECT_EQ(s.dial(1)->quarter(), 2) << "the next finger turns it";
}

// The dials may be set in any order and turned past their quarter and back; the door opens on the first check
// that finds all three right, once, and the dials are fixed from then on.
TEST(LockedDoor1Test, TheDoorOpensOnTheFirstAllRightCheckAndCountsOnce) {
  Vault s;
  s.tap(3);
  s.tap(3);
  s.tap(2);
  s.tap(2);
  s.tap(2);  // dial 2 one past its quarter
  s.tap(1);
  EXPECT_EQ(s.door->currentFrame(), LockedDoor1::SHUT_FRAME);
  EXPECT_EQ(s.analytics.count(LockedDoor1::EVENT_OPEN), 0u);
  s.turn(2, -90);  // back onto its quarter
  EXPECT_EQ(s.door->currentFrame(), LockedDoor1::SHUT_FRAME) << "dial 3 is still short";
  s.tap(3, 40);
  EXPECT_TRUE(s.door->isUnlocked());
  EXPECT_EQ(s.analytics.count(LockedDoor1::EVENT_OPEN), 1u);
  EXPECT_TRUE(s.playing(LockedDoor1::OPEN_FX));
  s.h.g.host.step(60);
  EXPECT_EQ(s.door->currentFrame(), LockedDoor1::OPEN_FRAME);
  EXPECT_FALSE(s.door->isPlaying());

  s.tap(1, 41);
  EXPECT_EQ(s.dial(1)->quarter(), 1) << "fixed";
  EXPECT_EQ(s.analytics.count(LockedDoor1::EVENT_OPEN), 1u);
}

// A dial that settles right while the door already opens reports all right again: the door neither counts nor
// sounds again, and goes on to rest open.
TEST(LockedDoor1Test, AnotherAllRightCheckWhileItOpensChangesNothing) {
  Vault s;
  s.tap(1);
  s.tap(2);
  s.tap(2);
  s.tap(3);
  s.tap(3);
  const rt::Point held = s.knobAt(1, -90, 30);
  s.h.g.host.touchDown(5, held.x, held.y);  // dial 1 held, not moved: it stays right
  s.tap(3);
  ASSERT_TRUE(s.door->isUnlocked());
  s.h.g.host.step(2);
  const int frame = s.door->currentFrame();
  controller::sound::SoundCtrller::getInstance()->stopAllFxs();
  s.h.g.host.touchUp(5, held.x, held.y);
  s.h.g.host.step(12);
  ASSERT_TRUE(s.dial(1)->isComplete()) << "its check found all three right";
  EXPECT_EQ(s.analytics.count(LockedDoor1::EVENT_OPEN), 1u);
  EXPECT_FALSE(s.playing(LockedDoor1::OPEN_FX));
  EXPECT_GT(s.door->currentFrame(), frame + 10) << "not sent back to its start";
  s.h.g.host.step(60);
  EXPECT_TRUE(s.door->isOpen());
}

// Until the door rests open the vault refuses even the key; then the key is taken only closer than 100 px to the
// lock, and nothing else is.
TEST(JailTest, TheKeyIsTakenOnlyByTheOpenDoorsLockUnder100Px) {
  struct Case {
    const char* what;
    int doorFrames;  // -1: the door left shut
    double dx, dy;   // from the lock
    bool taken;
  };
  const Case cases[] = {
      {"door shut", -1, 0, 0, false},
      {"door opening", 20, 0, 0, false},
      {"door open, on the lock", 60, 0, 0, true},
      {"99 px left of it", 60, -99, 0, true},
      {"100 px left of it", 60, -100, 0, false},
      {"100 px above it", 60, 0, -100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vault s;
    if (c.doorFrames >= 0) {
      s.setDials();
      s.h.g.host.step(c.doorFrames);
    }
    auto k = s.key();
    ASSERT_TRUE(k);
    s.dropAt(k, *s.jail, {Jail::LOCK_X + c.dx, Jail::LOCK_Y + c.dy}, 2);
    EXPECT_EQ(s.jail->isKeyUsed(), c.taken);
    EXPECT_EQ(s.analytics.count(Jail::EVENT_UNLOCK), c.taken ? 1u : 0u);
    if (c.taken) {
      EXPECT_FALSE(k->parent()) << "used up";
      EXPECT_TRUE(controller::sound::SoundCtrller::getInstance()->isOwnedPlaying(s.jail.get(), Jail::UNLOCK_FX));
    } else {
      EXPECT_FALSE(s.inVault(k)) << "left to the hall (its floor, or a stand in front)";
    }
  }
  Vault s;
  s.openDoor();
  auto crate = s.crate();
  s.dropAt(crate, *s.jail, {Jail::LOCK_X, Jail::LOCK_Y});
  EXPECT_TRUE(s.h.placedInHall(crate)) << "only a key opens the gate";
  EXPECT_FALSE(s.jail->isGateOpen());
}

// A used key is gone for good, and while it turns in the lock a second key is refused.
TEST(JailTest, AKeyIsUsedUpAndASecondOneRefused) {
  Vault s;
  s.openDoor();
  auto first = s.key();
  s.dropAt(first, *s.jail, {Jail::LOCK_X, Jail::LOCK_Y}, 1);
  ASSERT_TRUE(s.jail->isKeyUsed());
  ASSERT_FALSE(s.jail->isGateOpen()) << "still turning";
  auto second = s.anotherKey();
  s.dropAt(second, *s.jail, {Jail::LOCK_X, Jail::LOCK_Y}, 1);
  EXPECT_TRUE(s.h.placedInHall(second));
  EXPECT_EQ(s.analytics.count(Jail::EVENT_UNLOCK), 1u);
  s.h.g.host.stepFor(5000);
  EXPECT_TRUE(s.jail->isGateOpen());
  EXPECT_FALSE(first->parent()) << "never brought back";
  EXPECT_FALSE(s.h.placedInHall(first));
}

// The gate opens once the unlock sound is over, however it ends: heard to its end, stopped with every effect (as
// on the way back to the title), cut off by another exhibit's unlock, or never found. Then it rises to rest open.
TEST(JailTest, TheUsedKeyOpensTheGateHoweverTheUnlockSoundEnds) {
  enum class End { HEARD, STOPPED, OTHER_UNLOCK, MISSING };
  struct Case {
    const char* what;
    End end;
  };
  const Case cases[] = {
      {"heard to its end", End::HEARD},
      {"every effect stopped", End::STOPPED},
      {"another exhibit's unlock", End::OTHER_UNLOCK},
      {"no such sound", End::MISSING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vault s(c.end != End::MISSING);
    const double length = core::env().sound->lengthMs(Jail::UNLOCK_FX).value_or(0);
    ASSERT_EQ(length > 0, c.end != End::MISSING);
    s.openDoor();
    s.dropAt(s.key(), *s.jail, {Jail::LOCK_X, Jail::LOCK_Y}, 0);
    auto sound = controller::sound::SoundCtrller::getInstance();
    if (c.end == End::STOPPED) sound->stopAllFxs();
    if (c.end == End::OTHER_UNLOCK) sound->showFx(Jail::UNLOCK_FX);
    if (length > 0) {
      s.h.g.host.stepFor(length / 2);
      EXPECT_FALSE(s.jail->isGateOpen()) << "not before the sound's length";
      s.h.g.host.stepFor(length / 2 + 2 * FRAME_MS);
    } else {
      s.h.g.host.step(2);
    }
    EXPECT_TRUE(s.jail->isGateOpen());
    if (c.end != End::MISSING) {
      EXPECT_TRUE(s.playing(Jail::GATE_FX));
    }
    s.h.g.host.stepFor(2000);
    EXPECT_EQ(s.jail->gate()->currentFrame(), s.jail->gate()->totalFrames()) << "rests open";
    EXPECT_FALSE(s.jail->gate()->isPlaying());
  }
}

// While the gate is shut a press on it shows the bubble asking for the key, and the hall does not scroll.
TEST(JailTest, APressOnTheShutGateShowsTheKeyBubble) {
  Vault s;
  s.openDoor();
  auto bubble = s.jail->bubble();
  ASSERT_EQ(bubble->currentFrame(), bubble->totalFrames());
  const double hallX = s.h.hallX();
  const rt::Point bars = s.jail->localToGlobal({250, -250});
  s.h.g.host.touchDown(1, bars.x, bars.y);
  s.h.g.host.touchMove(1, bars.x - 200, bars.y);
  s.h.g.host.step();
  EXPECT_LT(bubble->currentFrame(), bubble->totalFrames());
  EXPECT_TRUE(bubble->isPlaying());
  s.h.g.host.touchUp(1, bars.x - 200, bars.y);
  EXPECT_EQ(s.h.hallX(), hallX);
  s.h.g.host.step(60);
  EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames()) << "rests hidden again";
}

// Inside the open vault an object goes onto the first shelf, in order, whose line lies below its point at its x,
// into that shelf's layer, and falls onto the line; over no shelf it stays where it was let go, in front of all.
TEST(JailTest, AnObjectGoesOntoTheFirstShelfBelowItsPoint) {
  struct Case {
    const char* what;
    rt::Point p;  // the crate's bottom middle, in vault space
    double bottomOffset;
    int holder;  // -1: refused
    double restY;
  };
  const Case cases[] = {
      {"above the top shelf", {0, -330}, 0, 0, -310},
      {"on the top shelf's line: the next one", {0, -310}, 0, 1, -215},
      {"right of the second shelf's end: the third", {200, -250}, 0, 2, -120},
      {"over the sloping fourth", {150, -60}, 0, 3, -20},
      {"over the floor shelf", {-200, 100}, 0, 4, 160},
      {"below the floor shelf", {0, 200}, 0, 5, 200},
      {"bottom plus offset already below the line", {0, -320}, 30, 0, -320},
      {"on the sill", {0, 310}, 0, -1, 0},
      {"left edge on the wall", {-280, 0}, 0, -1, 0},
      {"left edge inside", {-279, 0}, 0, 4, 160},
      {"right edge on the wall", {270, 0}, 0, -1, 0},
  };
  Vault s;
  s.openGate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto crate = s.crate();
    crate->bottomOffset = c.bottomOffset;
    s.dropAt(crate, *s.jail, c.p);
    if (c.holder < 0) {
      EXPECT_FALSE(s.inVault(crate)) << "left to the hall (its floor, or a stand in front)";
      continue;
    }
    ASSERT_EQ(crate->parent(), s.jail->holder(c.holder));
    const rt::Point at = ExhibitScreen::pointIn(*crate, *s.jail);
    EXPECT_NEAR(at.x, c.p.x, 1e-6) << "no sideways move";
    EXPECT_NEAR(at.y, c.restY, 1e-3);
    EXPECT_EQ(crate->parent()->getChildAt(crate->parent()->numChildren() - 1), crate) << "on top of its layer";
  }
  auto someone = s.character(7);
  s.dropAt(someone, *s.jail, {150, -150});
  EXPECT_TRUE(s.h.placedInHall(someone)) << "characters never go in";
}

// The holders are stacked back to front: the top shelf's layer behind c1 to c4, and the layer of what lies on no
// shelf in front of them all.
TEST(JailTest, TheShelvesLayersGoFromBackToFront) {
  Vault s;
  auto room = s.jail->room();
  int last = -1;
  for (int i = 0; i <= Jail::SHELVES; ++i) {
    auto holder = s.jail->holder(i);
    ASSERT_TRUE(holder) << i;
    ASSERT_EQ(holder->parent(), room) << i;
    const int index = room->getChildIndex(holder.get());
    EXPECT_GT(index, last) << i;
    last = index;
    if (i >= 1 && i <= 4) {
      EXPECT_EQ(holder, room->getChildByName("c" + std::to_string(i)));
    }
  }
  EXPECT_EQ(last, room->numChildren() - 1);
  for (int k = 1; k <= Jail::SHELVES; ++k)
    EXPECT_FALSE(room->getChildByName("line" + std::to_string(k))->visible()) << "marker " << k << " hidden";
}

}  // namespace
