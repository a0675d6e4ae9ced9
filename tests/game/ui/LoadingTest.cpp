#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/events/Messages.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace {

// The loading screen as the content ships it: its animation plays once and, on its frame 135, stops and tells
// the shell, once.
TEST(Loading, TheAnimationSaysLoadCompletedOnItsFrame135AndStops) {
  gametest::GameHost g({}, "loading");
  auto loading = rt::Library::instance().create("ui.Loading");
  ASSERT_TRUE(loading);
  int completed = 0;
  g.host.stage().addEventListener(events::msg::LOAD_COMPLETED, [&](rt::Event&) { ++completed; });
  g.host.stage().addChild(loading);
  auto ani = std::dynamic_pointer_cast<rt::MovieClip>(loading->asContainer()->getChildByName("ani"));
  ASSERT_TRUE(ani);

  g.host.step(134);  // the first frame shows frame 1
  EXPECT_EQ(ani->currentFrame(), 134);
  EXPECT_EQ(completed, 0);
  g.host.step();
  EXPECT_EQ(ani->currentFrame(), 135);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ani->isPlaying());
  g.host.step(48);
  EXPECT_EQ(ani->currentFrame(), 135);
  EXPECT_EQ(completed, 1);
}

}  // namespace
