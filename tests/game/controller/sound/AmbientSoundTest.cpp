/*
 * Checks two sound services against a stage stepped frame by frame: loops tied to objects on the
 * screen, and a hint that sounds after five idle seconds. The loop tests put boxes in a hall
 * sprite, register them with a sound, then move, remove or restore the hall; the result is read
 * after a step, since visibility takes effect there. The hint tests measure time from the last
 * activity. Services are reached through getInstance(), so the cases of one table share their
 * state and undo what would disturb the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/SoundHintController.h"
#include "game/controller/sound/ViewAndSound.h"
#include "game/core/Ticker.h"
#include "game/controller/sound/SoundFixture.h"
#include "runtime/Art.h"
#include "runtime/DisplayObject.h"

namespace {

using controller::sound::SoundCtrller;
using controller::sound::SoundHintController;
using controller::sound::ViewAndSound;

// A 100 x 100 object at (x, y) of a hall that scrolls sideways on the 1920 x 1080 screen.
std::shared_ptr<rt::Sprite> box(double x, double y) {
  auto s = rt::makeObject<rt::Sprite>();
  rt::ArtPrimitive r;
  r.width = 100;
  r.height = 100;
  r.fill = 0xFF884422;
  s->setArt(std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r}));
  s->setX(x);
  s->setY(y);
  return s;
}

class AmbientSoundTest : public ::testing::Test {
 protected:
  AmbientSoundTest() {
    s.addSound("FX_FIRE", 700);
    s.addSound("FX_GYGM_CHI_LUN", 700);
    s.g.host.stage().addChild(hall);
  }
  bool playing(const std::string& key) { return ctrl->isPlaying(key); }

  // Members are built in this order, so the host has installed its sound backend before
  // getInstance() is called for the services, and the constructor body finds a finished hall to
  // put on the stage.
  soundtest::SoundHost s;
  std::shared_ptr<SoundCtrller> ctrl = SoundCtrller::getInstance();
  std::shared_ptr<ViewAndSound> ambient = ViewAndSound::getInstance();
  std::shared_ptr<rt::Sprite> hall = rt::makeObject<rt::Sprite>();
};

TEST_F(AmbientSoundTest, ObjectAddedOffScreenSoundsForOneFrameAtMost) {
  // A box is 100 px wide: at x = -99 it reaches to 1, so one pixel shows, while at -100 it ends on
  // the edge 0 and counts as off the screen.
  struct Case {
    double x, y;
    bool heard;
  };
  // Edges: the screen is [0, 1920) x [0, 1080); touching an edge is no overlap.
  for (auto c : {Case{500, 500, true}, Case{2500, 500, false}, Case{1920, 500, false}, Case{1919, 500, true},
                 Case{-100, 500, false}, Case{-99, 500, true}, Case{500, 1080, false}, Case{500, -150, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    auto fire = box(c.x, c.y);
    hall->addChild(fire);
    ambient->addItem(fire, "FX_FIRE");
    EXPECT_TRUE(playing("FX_FIRE"));  // started at once, wherever it is
    s.g.host.step();
    EXPECT_EQ(playing("FX_FIRE"), c.heard);
    // Both go before the next case, which registers the same key for another box.
    ambient->removeItem("FX_FIRE");
    hall->removeChild(fire);
  }
}

TEST_F(AmbientSoundTest, ScrollingOutAndBackRestartsTheLoopFromItsBeginning) {
  auto fire = box(1700, 500);
  hall->addChild(fire);
  ambient->addItem(fire, "FX_FIRE", "fx_hhsd_fire");
  s.g.host.step();
  const auto first = ctrl->fx("fx_hhsd_fire");
  ASSERT_TRUE(playing("fx_hhsd_fire"));

  // The box now stands at 1700 - 1900 = -200 and ends at -100, left of the edge.
  hall->setX(-1900);  // the hall scrolls left: the fire leaves the screen
  s.g.host.step();
  EXPECT_FALSE(playing("fx_hhsd_fire"));
  EXPECT_EQ(s.backend->playingCount(), 0u);

  hall->setX(0);
  s.g.host.step();
  ASSERT_TRUE(playing("fx_hhsd_fire"));
  // Another effect object with a pass count of 0 means a new start; a loop merely resumed would
  // still be the first object.
  EXPECT_NE(ctrl->fx("fx_hhsd_fire"), first);
  EXPECT_EQ(ctrl->fx("fx_hhsd_fire")->count(), 0);
  s.wait(3 * 700);
  EXPECT_TRUE(playing("fx_hhsd_fire"));  // endless
}

TEST_F(AmbientSoundTest, TwoKeysOnOneSoundAreIndependent) {
  auto near = box(300, 500), far = box(1500, 500);
  hall->addChild(near);
  hall->addChild(far);
  ambient->addItem(near, "FX_FIRE", "SHI_QI_FIRE");
  ambient->addItem(far, "FX_FIRE", "fx_hhsd_fire");
  s.g.host.step();
  EXPECT_TRUE(playing("SHI_QI_FIRE"));
  EXPECT_TRUE(playing("fx_hhsd_fire"));

  // The near box goes to 300 - 600 = -300, off the screen, and the far one to 1500 - 600 = 900,
  // still on it.
  hall->setX(-600);  // only the near fire leaves the screen
  s.g.host.step();
  EXPECT_FALSE(playing("SHI_QI_FIRE"));
  EXPECT_TRUE(playing("fx_hhsd_fire"));

  ambient->removeItemById("fx_hhsd_fire");
  hall->setX(0);
  s.g.host.step();
  // Both boxes are back in view at 300 and 1500, so the far one is silent because of its removal
  // alone.
  EXPECT_TRUE(playing("SHI_QI_FIRE"));
  EXPECT_FALSE(playing("fx_hhsd_fire"));
  EXPECT_FALSE(ambient->hasItem("fx_hhsd_fire"));
}

TEST_F(AmbientSoundTest, LeavingTheHallSilencesItAndComingBackStartsAgain) {
  auto gear = box(800, 400);
  hall->addChild(gear);
  ambient->addItem(gear, "FX_GYGM_CHI_LUN");
  s.g.host.step();
  ASSERT_TRUE(playing("FX_GYGM_CHI_LUN"));

  // Being off the stage counts as being out of sight, but the registration stays, so nobody has to
  // call addItem again when the hall returns.
  s.g.host.stage().removeChild(hall);
  s.g.host.step();
  EXPECT_FALSE(playing("FX_GYGM_CHI_LUN"));
  EXPECT_TRUE(ambient->hasItem("FX_GYGM_CHI_LUN"));

  s.g.host.stage().addChild(hall);
  s.g.host.step();
  EXPECT_TRUE(playing("FX_GYGM_CHI_LUN"));
}

TEST_F(AmbientSoundTest, LoopStoppedFromElsewhereStartsAgainWhileOnScreen) {
  auto gear = box(800, 400);
  hall->addChild(gear);
  ambient->addItem(gear, "FX_GYGM_CHI_LUN");
  s.g.host.step();
  // This stops the sound but leaves the item registered, and the next frame starts the loop again.
  // Lasting silence needs the item removed.
  ctrl->stopAllFxs();  // as on going back to the title
  s.g.host.step();
  EXPECT_TRUE(playing("FX_GYGM_CHI_LUN"));
}

class SoundHintTest : public ::testing::Test {
 protected:
  SoundHintTest() {
    s.addSound("FX_HINT", 1000);
    hint->init(s.g.host.stage());
    hint->registerHint(
        "FX_HINT", [this] { ++started; }, [this] { ++completed; });
    hint->restart();
  }
  // The frames needed for `ms` since the last activity, less one, and then one more.
  void waitUntil(double ms) { s.g.host.stepFor(ms - (s.g.host.clock().now() - hint->lastActive())); }

  soundtest::SoundHost s;
  std::shared_ptr<SoundHintController> hint = SoundHintController::getInstance();
  int started = 0, completed = 0;
};

TEST_F(SoundHintTest, IdleFiveSecondsSpeaksTheHintOnceAndReArmsAfterIt) {
  waitUntil(4900);
  EXPECT_EQ(started, 0);
  // At 24 frames a second 5000 ms is exactly 120 frames; the extra frame keeps the check off the
  // limit itself.
  waitUntil(5000 + s.frameMs());
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(SoundCtrller::getInstance()->isPlaying("FX_HINT"));
  EXPECT_FALSE(hint->watching());
  s.wait(1000 + s.frameMs());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(hint->watching());
  waitUntil(4900);
  EXPECT_EQ(started, 1);  // the next one waits a whole idle spell after the end of the first
  waitUntil(5000 + s.frameMs());
  EXPECT_EQ(started, 2);
}

TEST_F(SoundHintTest, ActivityAt4900msPostponesTheHint) {
  struct Case {
    const char* name;
    void (*act)(rt::HeadlessHost&);
  };
  const Case cases[] = {
      {"press", [](rt::HeadlessHost& h) { h.touchDown(1, 700, 300); }},
      {"move", [](rt::HeadlessHost& h) { h.touchMove(1, 720, 320); }},
  };
  s.g.host.touchDown(1, 700, 300);  // a finger already on the screen, so that a move can follow
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hint->restart();
    waitUntil(4900);
    const double touchedAt = s.g.host.clock().now();
    c.act(s.g.host);
    // A touch counts from the moment it arrives, before another frame runs. The hint is still
    // silent 119 frames later (4958 ms), and two more frames take the clock past 5000 ms.
    EXPECT_DOUBLE_EQ(hint->lastActive(), touchedAt);
    s.g.host.stepFor(5000 - s.frameMs());
    EXPECT_EQ(started, 0);
    s.g.host.stepFor(2 * s.frameMs());
    EXPECT_EQ(started, 1);
    SoundCtrller::getInstance()->stopAllFxs();
    started = 0;
  }
}

TEST_F(SoundHintTest, PausedOrClearedHintStaysSilent) {
  struct Case {
    const char* name;
    void (*stop)(SoundHintController&);
  };
  const Case cases[] = {
      {"pause", [](SoundHintController& h) { h.pause(); }},
      {"clear", [](SoundHintController& h) { h.clear(); }},
      {"app in the background", [](SoundHintController&) { core::Ticker::getInstance()->setPaused(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Registered inside the loop, so that no case depends on whether the one before kept the hint.
    hint->registerHint(
        "FX_HINT", [this] { ++started; }, [this] { ++completed; });
    hint->restart();
    c.stop(*hint);
    // This is longer than two idle spells of 5000 ms, so a hint that was merely late would show
    // up.
    s.wait(12000);
    EXPECT_EQ(started, 0);
    core::Ticker::getInstance()->setPaused(false);
  }
}

}  // namespace
