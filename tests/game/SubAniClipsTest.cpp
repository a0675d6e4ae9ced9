// The inner animations that the props' art holds in one frame: tapped, a prop goes to that frame, the clip plays,
// and at its end hands the prop back to frame 1 or on to its next frame, by itself.
#include "game/ui/base/ExhibitSounds.h"
#include "game/ui/base/SceneFixture.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;

class SubAniClipsTest : public ::testing::Test {
 protected:
  SubAniClipsTest() { exhibittest::giveSounds(h.g, {{"FX_WYFX_PASSCODE", 120}}); }
  std::shared_ptr<rt::MovieClip> place(const std::string& name) {
    auto prop = rt::Library::instance().createAs<rt::MovieClip>(name);
    if (!prop) return nullptr;
    prop->setX(700);
    prop->setY(600);
    h.hall->layer->addChild(prop);
    return prop;
  }
  void tap(const std::shared_ptr<rt::MovieClip>& prop) {
    const rt::Rectangle b = prop->getBounds(&h.stage);
    const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    h.g.host.touchDown(1, p.x, p.y);
    h.g.host.touchUp(1, p.x, p.y);
  }
  SceneHost h;
};

TEST_F(SubAniClipsTest, EachClipBringsItsPropBackOrOnWhenItEnds) {
  struct Case {
    const char* prop;
    const char* clip;
    int clipFrames;
    int restsOn;  // the prop's frame once the clip has handed it back
  };
  const Case cases[] = {
      {"ui.shiqian.Plant1", "ReturnAni30", 30, 1},      {"ui.shiqi.Plant", "ReturnAni53", 53, 1},
      {"ui.shiqi.Plant2", "ReturnAni63", 63, 1},        {"ui.wyfx.MiMaSuo", "PasscodeAni", 71, 1},
      {"ui.guWenMing.DiShangDeng", "StepAni10", 10, 3}, {"ui.shiqi.HuoBa", "StepAni11", 11, 3},
      {"ui.hhsd.TouYing", "StepAni20", 20, 3},          {"ui.aiji.Lamp1", "StepAni50", 50, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prop);
    auto prop = place(c.prop);
    ASSERT_TRUE(prop);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      tap(prop);
      ASSERT_EQ(prop->currentFrame(), 2);
      std::shared_ptr<rt::DisplayObject> clip;
      for (const auto& child : prop->children())
        if (rt::Library::instance().symbol(c.clip) == child->symbol()) clip = child;
      ASSERT_TRUE(clip) << "frame 2 holds " << c.clip;
      // Shown first on its frame 1, the clip reaches its last frame c.clipFrames - 1 frames later.
      h.step(c.clipFrames - 1);
      EXPECT_EQ(prop->currentFrame(), 2) << "one frame before the clip's end";
      h.step(1);
      EXPECT_EQ(prop->currentFrame(), c.restsOn);
      EXPECT_FALSE(prop->isPlaying());
      EXPECT_EQ(clip->parent(), nullptr) << "the clip left with the frame that held it";
      h.step(10);
      EXPECT_EQ(prop->currentFrame(), c.restsOn) << "at rest";
      if (c.restsOn != 1) tap(prop);  // a stepping prop goes from its last frame back to frame 1
      ASSERT_EQ(prop->currentFrame(), 1);
    }
    h.hall->layer->removeChild(prop);
  }
}

TEST_F(SubAniClipsTest, TheCodeLockBeepsFourTimesEachTimeItIsTapped) {
  auto lock = place("ui.wyfx.MiMaSuo");
  ASSERT_TRUE(lock);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    tap(lock);
    int beeps = 0;
    std::shared_ptr<controller::sound::FxSound> last;
    for (int i = 0; i < 90; ++i) {
      h.step();
      auto now = h.sound()->fx("FX_WYFX_PASSCODE");
      if (now && now != last) ++beeps;
      last = now;
    }
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(lock->currentFrame(), 1);
  }
}

}  // namespace
