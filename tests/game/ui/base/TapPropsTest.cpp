// The halls' tap props and lamps through their qualified names and their art: what a tap does on each frame, the
// stricter release rule of the tap bases, the lamps' "Lamp" message and the projectors' running sound.
#include <map>

#include "game/controller/sound/ViewAndSound.h"
#include "game/ui/base/Click2Play.h"
#include "game/ui/base/ExhibitSounds.h"
#include "game/ui/base/SceneFixture.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;

class TapPropsTest : public ::testing::Test {
 protected:
  TapPropsTest() {
    exhibittest::giveSounds(
        h.g,
        {{"FX_CLICK", 100}, {"FX_HXC_OPEN", 500}, {"FX_HXC_CLOSE", 400}, {"FX_CAMERA_LIGHT", 800}, {"FX_TEL", 1000}});
  }
  std::shared_ptr<rt::MovieClip> place(const std::string& name, double x = 700, double y = 600,
                                       const std::string& instance = "") {
    auto prop = rt::Library::instance().createAs<rt::MovieClip>(name);
    if (!prop) return nullptr;
    prop->setX(x);
    prop->setY(y);
    prop->setName(instance);
    h.hall->layer->addChild(prop);
    return prop;
  }
  // A point on the prop's art: the middle of its bounds, or `local` in its own space.
  static rt::Point on(const std::shared_ptr<rt::MovieClip>& prop) {
    const rt::Rectangle b = prop->getBounds(prop->stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tap(const std::shared_ptr<rt::MovieClip>& prop, int id = 1) { tapAt(on(prop), id); }
  void tapAt(rt::Point p, int id = 1) {
    h.g.host.touchDown(id, p.x, p.y);
    h.g.host.touchUp(id, p.x, p.y);
  }
  // Whether the effect was started since the last call (each start keeps a fresh effect under its id).
  bool started(const std::string& id) {
    auto now = h.sound()->fx(id);
    const bool fresh = now && now != last_[id];
    last_[id] = now;
    return fresh;
  }
  SceneHost h;
  std::map<std::string, std::shared_ptr<controller::sound::FxSound>> last_;
};

// Props that play a stretch of their timeline per tap and halt on their rest frames; a tap while they play only
// clicks. Rest frames and the frame counts come from each prop's art.
TEST_F(TapPropsTest, PlayingPropsReactOnlyOnTheirRestFrames) {
  struct Case {
    const char* name;
    std::vector<int> rests;  // where a tap from frame 1 comes to rest, in turn; the last is frame 1 again
  };
  const Case cases[] = {
      {"ui.diguo.Flag1", {1}},
      {"ui.diguo.Flag2", {1}},
      {"ui.f1.HanXiuCao", {1}},
      {"ui.gygm.JianKong", {20, 1}},
      {"ui.guWenMing.JianKong", {20, 1}},
      {"ui.wyfx.WangYuanJing", {25, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto prop = place(c.name);
    ASSERT_TRUE(prop);
    ASSERT_GT(prop->totalFrames(), c.rests.front() + 2);
    // On its caption, which holds still while the prop turns.
    auto caption = prop->getChildByName("caption");
    ASSERT_TRUE(caption);
    const rt::Point p = caption->localToGlobal({0, 0});
    for (int rest : c.rests) {
      SCOPED_TRACE(rest);
      tapAt(p);
      EXPECT_TRUE(started("FX_CLICK"));
      h.step(3);
      const int moving = prop->currentFrame();
      EXPECT_NE(moving, rest);
      ASSERT_TRUE(prop->isPlaying());
      tapAt(p);  // while it plays: a click and nothing else
      EXPECT_TRUE(started("FX_CLICK"));
      h.step(1);
      EXPECT_EQ(prop->currentFrame(), moving % prop->totalFrames() + 1) << "the tap did not move it";
      h.step(prop->totalFrames() + 5);
      EXPECT_EQ(prop->currentFrame(), rest);
      EXPECT_FALSE(prop->isPlaying());
    }
    h.hall->layer->removeChild(prop);
  }
}

TEST_F(TapPropsTest, TheShyPlantSoundsAsItFoldsAndAsItOpens) {
  auto plant = place("ui.f1.HanXiuCao");
  ASSERT_GE(plant->totalFrames(), 37);
  tap(plant);
  h.step(1);
  EXPECT_EQ(plant->currentFrame(), 2);
  EXPECT_TRUE(started("FX_HXC_OPEN"));
  h.step(33);
  EXPECT_EQ(plant->currentFrame(), 35);
  EXPECT_FALSE(started("FX_HXC_CLOSE"));
  h.step(1);
  EXPECT_TRUE(started("FX_HXC_CLOSE"));
}

// The old camera and the telephone show their second frame on the first tap and stay there; every tap sounds.
TEST_F(TapPropsTest, TheCameraAndTheTelephoneSoundOnEveryTap) {
  for (auto [name, fx] : {std::pair{"ui.gygm.Camera", "FX_CAMERA_LIGHT"}, std::pair{"ui.gygm.Tel", "FX_TEL"}}) {
    SCOPED_TRACE(name);
    auto prop = place(name);
    ASSERT_TRUE(prop);
    for (int i = 0; i < 3; ++i) {
      tap(prop);
      EXPECT_TRUE(started("FX_CLICK"));
      EXPECT_TRUE(started(fx)) << "tap " << i + 1;
      EXPECT_EQ(prop->currentFrame(), 2);
      h.step(20);
    }
    h.hall->layer->removeChild(prop);
  }
}

// Lamps and tap props take a tap only when the finger is pressed and lifted on them, under 30 screen pixels
// apart; a release that was never pressed there does nothing.
TEST_F(TapPropsTest, APropTakesAReleaseOnlyOnItselfAfterItsOwnPress) {
  controller::ScreenSolution::getInstance()->scale = 0.5;  // screen pixels, not design units
  struct Case {
    const char* what;
    bool press;
    double dx;  // of the release, screen pixels
    bool tapped;
  };
  const Case cases[] = {
      {"press and release on it", true, 0, true},
      {"released 29 px away", true, 29, true},
      {"released 30 px away", true, 30, false},
      {"a release with no press", false, 0, false},
  };
  for (const char* name : {"ui.guWenMing.DiShangDeng", "ui.diguo.Lamp2", "ui.shiqi.DiaoDeng2", "ui.diguo.Lamp1"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      h.heard.clear();
      auto prop = place(name, 700, 600, "lamp9");
      // A wide prop, so that 30 px away is still on it.
      auto wide = std::make_shared<rt::Sprite>();
      scenetest::giveBox(*wide, -200, -200, 400, 400);
      prop->addChildAt(wide, 0);
      const rt::Point p = prop->localToGlobal({0, 0});
      if (c.press) h.g.host.touchDown(1, p.x, p.y);
      h.step(40);  // no time limit
      h.g.host.touchUp(1, p.x + c.dx, p.y);
      EXPECT_EQ(prop->currentFrame() != 1 || h.count(events::msg::LAMP) > 0, c.tapped);
      h.hall->layer->removeChild(prop);
    }
  }
}

// The empire lamps send "Lamp" {str: their name, visible: now on} on every tap; the standing lamp lights its part
// "view", the rack lamps their own frame.
TEST_F(TapPropsTest, EmpireLampsSendTheirNameAndWhetherTheyAreOn) {
  for (auto [name, instance] : {std::pair{"ui.diguo.Lamp1", "lamp1"}, std::pair{"ui.diguo.Lamp2", "lamp4"},
                                std::pair{"ui.diguo.Lamp3", "lamp5"}}) {
    SCOPED_TRACE(name);
    h.heard.clear();
    auto lamp = place(name, 700, 600, instance);
    auto light = std::string(name) == "ui.diguo.Lamp1"
                     ? std::dynamic_pointer_cast<rt::MovieClip>(lamp->getChildByName("view"))
                     : lamp;
    ASSERT_TRUE(light);
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) {
      tap(lamp);
      visible.push_back(h.heard.back().data.boolean("visible"));
      EXPECT_EQ(h.heard.back().data.text("str"), instance);
      EXPECT_EQ(light->currentFrame() != 1, visible.back());
    }
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(h.count(events::msg::LAMP), 3u);
    EXPECT_EQ(lamp->currentFrame() == 1, light != lamp) << "the standing lamp itself never changes frame";
    h.hall->layer->removeChild(lamp);
  }
}

// The sound pack of these cases: the projector's opening lasts 900 ms.
class ProjectorTest : public TapPropsTest {
 protected:
  ProjectorTest() {
    exhibittest::giveSounds(h.g, {{"FX_GWM_TY_OPEN", OPEN_MS},
                                  {"FX_GWM_TY_CLOSE", 900},
                                  {"FX_GWM_TY_RUNNING", 1500},
                                  {"FX_HHSD_TOU_YING", 1600}});
  }
  bool running(const char* loop) { return controller::sound::ViewAndSound::getInstance()->hasItem(loop); }
  static constexpr int OPEN_MS = 900;
  gametest::TraceCapture trace;
};

TEST_F(ProjectorTest, TheAncientProjectorHumsOnlyOnceItsOpeningHasEnded) {
  auto projector = place("ui.guWenMing.TouYing", 700, 200);
  ASSERT_TRUE(projector);
  ASSERT_EQ(projector->totalFrames(), 3);
  struct Step {
    const char* what;
    int waitMs;  // after the tap
    int frame;
    bool hums;
  };
  const Step steps[] = {
      {"switched on: opening", 300, 2, false},           {"switched off during the opening", OPEN_MS + 500, 3, false},
      {"on again from frame 3", OPEN_MS + 100, 2, true}, {"off once running", 100, 3, false},
      {"and on again", OPEN_MS + 100, 2, true},
  };
  int switchedOn = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    tap(projector);
    switchedOn += s.frame == 2;
    h.g.host.stepFor(s.waitMs);
    EXPECT_EQ(projector->currentFrame(), s.frame);
    EXPECT_EQ(running("FX_GWM_TY_RUNNING"), s.hums);
    EXPECT_EQ(trace.countContaining("[LOG]投影"), static_cast<std::size_t>(switchedOn)) << "once per switching-on";
  }
}

// The dinosaur projector of the prehistoric hall sounds the same opening id; whatever it does with it, the ancient
// projector's opening goes on and still starts the hum.
TEST_F(ProjectorTest, AnotherExhibitSoundingTheSameOpeningLeavesTheProjectorsAlone) {
  auto projector = place("ui.guWenMing.TouYing", 700, 200);
  tap(projector);
  h.g.host.stepFor(200);
  auto sound = h.sound();
  sound->showFx("FX_GWM_TY_OPEN");
  h.g.host.stepFor(100);
  sound->stopFx("FX_GWM_TY_OPEN");
  h.g.host.stepFor(OPEN_MS);
  EXPECT_TRUE(running("FX_GWM_TY_RUNNING"));
}

TEST_F(ProjectorTest, TheAgeOfSailProjectorHumsOnEveryFrameButItsFirst) {
  auto projector = place("ui.hhsd.TouYing", 700, 200);
  ASSERT_TRUE(projector);
  const int frames = projector->totalFrames();
  ASSERT_GE(frames, 2);
  tap(projector);
  EXPECT_EQ(projector->currentFrame(), 2);
  EXPECT_TRUE(running("FX_HHSD_TOU_YING"));
  h.step(40);  // its warming-up frame steps on by itself
  for (int frame = projector->currentFrame(); frame < frames; ++frame) {
    tap(projector);
    EXPECT_TRUE(running("FX_HHSD_TOU_YING"));
  }
  EXPECT_EQ(projector->currentFrame(), frames);
  tap(projector);
  EXPECT_EQ(projector->currentFrame(), 1);
  EXPECT_FALSE(running("FX_HHSD_TOU_YING"));
}

}  // namespace
