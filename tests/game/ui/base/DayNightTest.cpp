// Day and night over the fixture hall: the shared state, the empire night layer with its lamp holes, the
// day/night picture pair, and pictures of the hall by day and by night.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/DayNight.h"
#include "game/ui/base/DayNightListener.h"
#include "game/ui/base/FixtureHall.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"

namespace {

using halltest::HallHost;
using ui::base::DarkLayer;
using ui::base::DayNightListener;

// The fixture hall at scroll -400 with the empire night layer above it, moved along with it as the game screen does.
struct NightScene {
  explicit NightScene(HallHost& host) : h(host) {
    hall = h.showHall();
    dark = rt::Library::instance().createAs<DarkLayer>("ui.base.DiGuoDark");
    dark->setX(hall->x());
    h.g.host.stage().addChild(dark);
    dark->update();
  }
  void scrollTo(double x) {
    hall->setX(x);
    hall->update();
    dark->setX(x);
    dark->update();
  }
  HallHost& h;
  std::shared_ptr<halltest::FixtureHall> hall;
  std::shared_ptr<DarkLayer> dark;
};

TEST(DayNightTest, TheNightLayerStartsByDayWithItsLampLightsOff) {
  HallHost h;
  NightScene s(h);
  auto lamp = s.dark->getChildByName("lamp1");
  auto window = s.dark->getChildByName("window1");
  ASSERT_TRUE(lamp && window);
  EXPECT_TRUE(DayNightListener::getInstance()->isDay());
  EXPECT_FALSE(s.dark->visible());
  EXPECT_FALSE(lamp->visible());
  EXPECT_TRUE(window->visible());
  EXPECT_EQ(lamp->blendMode(), rt::BlendMode::Erase);
  EXPECT_EQ(s.dark->blendMode(), rt::BlendMode::Layer);
  EXPECT_EQ(lamp->x(), 1100 + 400);
  DayNightListener::getInstance()->change();
  EXPECT_TRUE(s.dark->visible());
  EXPECT_TRUE(controller::sound::SoundCtrller::getInstance()->hasFx("FX_SWITCH_DAY_NIGHT"));
}

// The whole chain in the empire hall of the game screen: a tap on the hall's lamp "lamp1" switches it and sends
// "Lamp"; the game screen shows or hides the night layer's light of that name, which cuts its hole in the veil.
TEST(DayNightTest, ALampTapLightsItsHoleInTheNightVeil) {
  screentest::ScreenHost h(true, {}, "lamp-chain");
  // The fixture hall's standing lamp made a real lamp, off on frame 1 and lit on frame 2.
  auto& lib = rt::Library::instance();
  lib.loadSymbols(MUSEUM_SOURCE_DIR "/tests/game/ui/base/fixture_lamp.json");
  lib.registerClass("test.hall.Lamp", [] { return std::make_shared<ui::base::BaseLamp>(); });
  h.enter(4);
  ASSERT_EQ(h.app->storeName(), "DiGuo");
  std::shared_ptr<ui::base::BaseLamp> lamp;
  for (const auto& info : h.app->curStore()->sceneItems())
    if (info->view->name() == "lamp1") lamp = std::dynamic_pointer_cast<ui::base::BaseLamp>(info->view);
  ASSERT_TRUE(lamp && lamp->stage()) << "the lamp stands on the screen at the hall's entry";
  auto dark = std::dynamic_pointer_cast<DarkLayer>(h.app->storeNightLayer()->getChildAt(0));
  ASSERT_TRUE(dark);
  auto light = dark->getChildByName("lamp1");
  const rt::Point hole = light->localToGlobal({0, 0});
  const rt::Point beside = light->localToGlobal({-300, 200});  // on the wall, outside every light
  ASSERT_GT(lamp->getBounds(&h.stage).width, 0);
  ASSERT_TRUE(lamp->getBounds(&h.stage).containsPoint(hole)) << "the hole lies over the lamp";

  auto shoot = [&] {
    rt::BitmapData frame(1920, 1080);
    rt::Renderer::shared().renderFrame(h.stage, frame);
    return std::make_pair(frame.getPixel32(static_cast<int>(hole.x), static_cast<int>(hole.y)),
                          frame.getPixel32(static_cast<int>(beside.x), static_cast<int>(beside.y)));
  };
  // A tap on the lamp; true when it played the lamp's switch sound.
  auto tapLamp = [&] {
    h.tap(lamp->localToGlobal({0, -150}));
    const bool clicked = controller::sound::SoundCtrller::getInstance()->hasFx("FX_LAMP");
    h.g.host.step();
    return clicked;
  };
  auto listener = DayNightListener::getInstance();
  const auto dayOff = shoot();
  EXPECT_TRUE(tapLamp()) << "the lamp's switch sounds";
  ASSERT_EQ(lamp->currentFrame(), 2) << "the tap switched the lamp on";
  EXPECT_TRUE(light->visible()) << "its light follows it by day";
  const auto dayOn = shoot();
  ASSERT_NE(dayOn.first, dayOff.first) << "the lit lamp looks lit";

  struct Step {
    const char* what;
    bool switchDayNight;
    bool tap;
    bool night;
    bool lampOn;
  };
  const Step steps[] = {
      {"at night its hole shows at once", true, false, true, true},
      {"back to day", true, false, false, true},
      {"night again: still on", true, false, true, true},
      {"switched off at night: the veil covers it", false, true, true, false},
      {"switched on again", false, true, true, true},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.what);
    if (st.switchDayNight) listener->change();
    if (st.tap) {
      EXPECT_TRUE(tapLamp());
    }
    EXPECT_EQ(lamp->currentFrame(), st.lampOn ? 2 : 1);
    EXPECT_EQ(light->visible(), st.lampOn);
    EXPECT_EQ(dark->visible(), st.night);
    const auto [atHole, atWall] = shoot();
    const auto& byDay = st.lampOn ? dayOn : dayOff;
    if (!st.night || st.lampOn) {
      EXPECT_EQ(atHole, byDay.first) << "the lamp shows as by day";
    } else {
      EXPECT_LT(atHole & 0xFF, byDay.first & 0xFF) << "the veil darkens the lamp";
    }
    if (st.night) {
      EXPECT_LT(atWall & 0xFF, dayOff.second & 0xFF) << "the veil darkens the wall";
    } else {
      EXPECT_EQ(atWall, dayOff.second);
    }
  }
}

TEST(DayNightTest, TheVeilFollowsTheScreen) {
  HallHost h;
  NightScene s(h);
  auto veil = s.dark->veil();
  ASSERT_TRUE(veil);
  EXPECT_EQ(s.dark->getChildAt(0), veil);
  EXPECT_DOUBLE_EQ(veil->alpha(), 0.3);
  EXPECT_EQ(veil->getBounds(s.dark.get()), rt::Rectangle(400, 0, 1920, 1080));
  s.scrollTo(-2000);
  EXPECT_EQ(veil->getBounds(s.dark.get()), rt::Rectangle(2000, 0, 1920, 1080));

  // A wider screen draws the veil again at its new width.
  h.g.host.stage().setSize(2400, 1080);
  controller::ScreenSolution::getInstance()->update(2400, 1080);
  auto wider = s.dark->veil();
  EXPECT_EQ(wider->getBounds(s.dark.get()), rt::Rectangle(2000, 0, 2400, 1080));
  EXPECT_EQ(s.dark->getChildAt(0), wider);
  EXPECT_FALSE(veil->parent());
}

TEST(DayNightTest, HallsThatDoNotDarkenAndTheDayNightPair) {
  HallHost h;
  auto quiet = rt::Library::instance().createAs<DarkLayer>("ui.base.DarkLayer2");
  h.g.host.stage().addChild(quiet);
  DayNightListener::getInstance()->change();
  EXPECT_TRUE(quiet->visible());
  EXPECT_FALSE(quiet->veil()->visible());

  auto pair = ui::base::DayNight::create(rt::makeObject<rt::Sprite>(), rt::makeObject<rt::Sprite>());
  EXPECT_EQ(pair->nightView()->alpha(), 1);  // made at night
  DayNightListener::getInstance()->change();
  h.g.host.stepFor(150);
  EXPECT_GT(pair->nightView()->alpha(), 0);
  EXPECT_LT(pair->nightView()->alpha(), 1);
  DayNightListener::getInstance()->change();  // back to night halfway: the fade turns from where it stands
  h.g.host.stepFor(400);
  EXPECT_DOUBLE_EQ(pair->nightView()->alpha(), 1);
}

TEST(DayNightTest, PicturesOfTheFixtureHallByDayAndByNight) {
  HallHost h;
  NightScene s(h);
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  const std::filesystem::path out =
      std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "hall-shots";
  std::filesystem::create_directories(out);
  auto shoot = [&](const char* name) {
    rt::BitmapData frame(1920, 1080);
    rt::Renderer::shared().renderFrame(h.g.host.stage(), frame);
    EXPECT_TRUE(frame.writePng((out / name).string()));
    return frame.getPixel32(1100 + 400 - 400, 420);  // the first lamp's hole, on screen
  };
  const rt::Argb dayAtLamp = shoot("hall_day.png");
  DayNightListener::getInstance()->change();
  s.dark->getChildByName("lamp1")->setVisible(true);
  const rt::Argb nightAtLamp = shoot("hall_night.png");
  EXPECT_EQ(nightAtLamp, dayAtLamp);  // the hole shows the hall as by day
  rt::BitmapData frame(1920, 1080);
  rt::Renderer::shared().renderFrame(h.g.host.stage(), frame);
  rt::BitmapData dayFrame(1920, 1080);
  DayNightListener::getInstance()->change();
  rt::Renderer::shared().renderFrame(h.g.host.stage(), dayFrame);
  // beside the hole the veil darkens the wall
  EXPECT_LT(frame.getPixel32(300, 600) & 0xFF, dayFrame.getPixel32(300, 600) & 0xFF);
}

}  // namespace
