#include <gtest/gtest.h>

#include "game/EffectClips.h"
#include "game/GameFixture.h"
#include "game/events/Messages.h"
#include "runtime/Library.h"

namespace {

// Each one-shot clip as the content pack ships it, put into an effect layer and played from its first frame.
TEST(EffectClips, EachClipEndsItselfOnItsEndFrame) {
  struct Case {
    const char* name;
    int endFrame;          // 0: the content's last frame
    bool leavesItsParent;  // otherwise it tells its owner and stays
  };
  const Case cases[] = {
      {"TPL_DUAN_ZAO_ANI", 18, true},
      {"SmokePuffAni", 7, true},
      {"BalloonBomb", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gametest::GameHost g({}, "effects");
    auto layer = rt::makeObject<rt::Sprite>();
    g.host.stage().addChild(layer);
    auto clip = rt::Library::instance().createAs<rt::MovieClip>(c.name);
    ASSERT_TRUE(clip);
    const int end = c.endFrame ? c.endFrame : clip->totalFrames();
    ASSERT_GE(clip->totalFrames(), end) << "the content has the frames the code counts on";
    int bombs = 0;
    clip->addEventListener(events::msg::BOMB_COMPLETE, [&](rt::Event&) { ++bombs; });
    int bubbled = 0;
    layer->addEventListener(events::msg::BOMB_COMPLETE, [&](rt::Event&) { ++bubbled; });
    layer->addChild(clip);

    g.host.step(end - 1);  // the first frame shows frame 1
    EXPECT_EQ(clip->currentFrame(), end - 1);
    EXPECT_TRUE(layer->contains(clip.get()));
    g.host.step(1);
    EXPECT_EQ(clip->currentFrame(), end);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(layer->contains(clip.get()), !c.leavesItsParent);
    EXPECT_EQ(bombs, c.leavesItsParent ? 0 : 1);
    EXPECT_EQ(bubbled, 0) << "the end of a burst does not rise";
    g.host.step(24);
    EXPECT_EQ(bombs, c.leavesItsParent ? 0 : 1);
  }
}

}  // namespace
