// The dinosaur projector of the prehistoric hall: each switching-on shows the other picture, it projects at frame
// 24 and switches off back to frame 1; taps while it switches do nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/shiqi/ExhibitHall.h"
#include "game/ui/shiqian/KongLongTouYing.h"

namespace {

using ui::shiqian::KongLongTouYing;

constexpr const char* OPEN_FX = "FX_GWM_TY_OPEN";
constexpr const char* CLOSE_FX = "FX_GWM_TY_CLOSE";

// Steps frame by frame until the projector shows `frame`, at most `limit` frames.
bool runTo(exhibittest::HallHost& h, const KongLongTouYing& p, int frame, int limit = 60) {
  // The frame is checked before each step, so a projector already on it takes no step. The limit
  // keeps a projector that has stopped elsewhere from looping forever.
  for (int i = 0; i < limit && p.currentFrame() != frame; ++i) h.frames(1);
  // The loop also ends at the limit, so the frame is compared once more.
  return p.currentFrame() == frame;
}

TEST(KongLongTouYingTest, EachSwitchingOnShowsTheOtherPicture) {
  exhibittest::HallHost h(1, "dino-projector");
  auto projector = h.find<KongLongTouYing>();
  ASSERT_TRUE(projector) << "placed by the hall's art";
  h.bringIntoView(projector);
  auto ty = projector->getChildByNameAs<rt::MovieClip>("ty");
  ASSERT_TRUE(ty);
  EXPECT_EQ(projector->currentFrame(), KongLongTouYing::OFF);
  EXPECT_FALSE(projector->isPlaying());
  const rt::Point lens{60, 35};

  // Carries the picture from round to round, since each switching-on must still show the earlier
  // one until the change.
  int shown = ty->currentFrame();
  // Three rounds show the change in both directions, from 2 to 1 and from 1 to 2.
  for (int picture : {2, 1, 2}) {
    SCOPED_TRACE(picture);
    h.tapOn(projector, lens);
    EXPECT_TRUE(projector->isPlaying()) << "switching on";
    EXPECT_TRUE(h.sound()->isPlaying(OPEN_FX));
    EXPECT_FALSE(h.sound()->isPlaying(CLOSE_FX));

    h.frames(3);
    // A tap that started the sound again would put another sound object under the same id, so
    // comparing the objects shows that the tap was ignored.
    const auto open = h.sound()->fx(OPEN_FX);
    h.tapOn(projector, lens);
    EXPECT_TRUE(h.sound()->fx(OPEN_FX) == open) << "a tap while it switches on does nothing";
    EXPECT_FALSE(h.sound()->isPlaying(CLOSE_FX));

    // Stopping one frame short of the change pins it to a single frame: the old picture here, the
    // new one after one more step.
    ASSERT_TRUE(runTo(h, *projector, KongLongTouYing::PICTURE_CHANGE - 1));
    EXPECT_EQ(ty->currentFrame(), shown) << "the picture before the change";
    h.frames(1);
    EXPECT_EQ(ty->currentFrame(), picture);
    shown = picture;
    // This is more frames than are left to the projecting frame, so the projector has to stop
    // there by itself.
    h.frames(KongLongTouYing::PROJECTING);
    EXPECT_EQ(projector->currentFrame(), KongLongTouYing::PROJECTING);
    EXPECT_FALSE(projector->isPlaying()) << "projecting";

    h.tapOn(projector, lens);
    EXPECT_FALSE(h.sound()->isPlaying(OPEN_FX));
    EXPECT_TRUE(h.sound()->isPlaying(CLOSE_FX));
    EXPECT_TRUE(projector->isPlaying()) << "switching off";
    h.frames(3);
    const auto close = h.sound()->fx(CLOSE_FX);
    h.tapOn(projector, lens);
    EXPECT_TRUE(h.sound()->fx(CLOSE_FX) == close) << "a tap while it switches off does nothing";
    ASSERT_TRUE(runTo(h, *projector, KongLongTouYing::OFF));
    // The extra frames show that it stays on the first frame and does not run on into another
    // switching-on.
    h.frames(5);
    EXPECT_EQ(projector->currentFrame(), KongLongTouYing::OFF);
    EXPECT_FALSE(projector->isPlaying()) << "off again";
    EXPECT_EQ(ty->currentFrame(), picture) << "switching off keeps the picture";
  }
}

}  // namespace
