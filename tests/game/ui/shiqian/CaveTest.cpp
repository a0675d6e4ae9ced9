// The cave and its lever in the prehistoric hall: the lever rests on its frames 1 and 12, a tap there throws it and
// opens or closes the cave's door, and taps while it moves do nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/shiqi/ExhibitHall.h"
#include "game/ui/shiqian/Cave.h"
#include "game/ui/shiqian/CaveSwitcher.h"
#include "runtime/Library.h"

namespace {

using ui::shiqian::Cave;
using ui::shiqian::CaveSwitcher;

constexpr const char* LEVER_FX = "FX_SHI_QIAN_SIWTCHER";

TEST(CaveTest, TheLeverThrownFromARestFrameOpensOrClosesTheCave) {
  exhibittest::HallHost h(1, "cave-lever");
  auto cave = h.find<Cave>();
  auto switcher = h.find<CaveSwitcher>();
  ASSERT_TRUE(cave);
  ASSERT_TRUE(switcher);
  EXPECT_EQ(Cave::getInstance(), cave) << "the hall's cave is the run's cave";
  auto lever = switcher->lever();
  ASSERT_TRUE(lever);
  ASSERT_GE(lever->totalFrames(), 13) << "a throw there and a throw back";
  h.bringIntoView(switcher);
  EXPECT_EQ(cave->doorFrame(), Cave::DOOR_START);

  struct Step {
    const char* what;
    int wait;       // frames since the step before
    int restFrame;  // where the lever rests before the tap; 0: it is still moving
    bool sounds;    // the tap starts the lever's sound
    int doorAfter;  // the cave's door after the tap
  };
  const Step steps[] = {
      {"a tap on the lever at rest opens the cave", 0, CaveSwitcher::REST_DOWN, true, Cave::DOOR_OPEN},
      {"a tap while it is thrown does nothing", 4, 0, false, Cave::DOOR_OPEN},
      {"thrown, it rests at 12, where a tap closes the cave", 30, CaveSwitcher::REST_UP, true, Cave::DOOR_CLOSED},
      {"a tap while it goes back does nothing", 3, 0, false, Cave::DOOR_CLOSED},
      {"back at rest on 1, a tap opens the closed cave again", 30, CaveSwitcher::REST_DOWN, true, Cave::DOOR_OPEN},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    h.frames(s.wait);
    if (s.restFrame) {
      EXPECT_EQ(lever->currentFrame(), s.restFrame);
      EXPECT_FALSE(lever->isPlaying());
    } else {
      EXPECT_TRUE(lever->isPlaying());
    }
    const auto before = h.sound()->fx(LEVER_FX);
    h.tapOn(lever, {0, -20});
    const auto after = h.sound()->fx(LEVER_FX);
    EXPECT_EQ(after && after != before && h.sound()->isPlaying(LEVER_FX), s.sounds);
    EXPECT_EQ(cave->doorFrame(), s.doorAfter);
    if (s.sounds) {
      EXPECT_TRUE(lever->isPlaying());
    }
  }
}

TEST(CaveTest, WithNoCaveInTheRunTheLeverDoesNothing) {
  screentest::ScreenHost h(true, {}, "no-cave");  // the fixture hall has no cave
  EXPECT_FALSE(Cave::getInstance());
  auto switcher = rt::Library::instance().createAs<CaveSwitcher>("ui.shiqian.CaveSwitcher");
  ASSERT_TRUE(switcher);
  switcher->setX(600);
  switcher->setY(400);
  h.stage.addChild(switcher);
  h.g.host.step();
  h.tap(switcher->lever()->localToGlobal({0, -20}));
  h.g.host.step(20);
  EXPECT_EQ(switcher->lever()->currentFrame(), CaveSwitcher::REST_DOWN);
  EXPECT_FALSE(switcher->lever()->isPlaying());
  EXPECT_FALSE(h.app->curStore());
  EXPECT_FALSE(controller::sound::SoundCtrller::getInstance()->hasFx(LEVER_FX));

  {
    auto cave = rt::Library::instance().createAs<Cave>("ui.shiqian.Cave");
    EXPECT_EQ(Cave::getInstance(), cave);
  }
  EXPECT_FALSE(Cave::getInstance()) << "a cave that has gone is not answered";
}

}  // namespace
