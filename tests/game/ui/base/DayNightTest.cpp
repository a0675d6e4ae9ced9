// Day and night over the fixture hall: the shared state, the empire night layer with its lamp holes, the
// day/night picture pair, and pictures of the hall by day and by night.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/FixtureHall.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/DayNight.h"
#include "game/ui/base/DayNightListener.h"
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

TEST(DayNightTest, RoundTripWithLamps) {
  HallHost h;
  NightScene s(h);
  auto listener = DayNightListener::getInstance();
  auto lamp = s.dark->getChildByName("lamp1");
  auto window = s.dark->getChildByName("window1");
  ASSERT_TRUE(lamp && window);
  EXPECT_TRUE(listener->isDay());
  EXPECT_FALSE(s.dark->visible());
  EXPECT_FALSE(lamp->visible());
  EXPECT_TRUE(window->visible());
  EXPECT_EQ(lamp->blendMode(), rt::BlendMode::Erase);
  EXPECT_EQ(s.dark->blendMode(), rt::BlendMode::Layer);
  EXPECT_EQ(lamp->x(), 1100 + 400);

  struct Step {
    const char* what;
    bool switchDayNight;
    bool lampOn;
    bool layerShown;
  };
  const Step steps[] = {
      {"a lamp switched on by day shows nothing", false, true, false},
      {"at night its hole shows at once", true, true, true},
      {"back to day", true, true, false},
      {"night again: still on", true, true, true},
      {"switched off at night", false, false, true},
  };
  bool day = true;
  for (const auto& st : steps) {
    if (st.switchDayNight) {
      listener->change();
      day = !day;
    }
    lamp->setVisible(st.lampOn);  // the game screen's answer to "Lamp"
    EXPECT_EQ(listener->isDay(), day) << st.what;
    EXPECT_EQ(s.dark->visible(), st.layerShown) << st.what;
    EXPECT_EQ(lamp->visible(), st.lampOn) << st.what;
  }
  EXPECT_TRUE(controller::sound::SoundCtrller::getInstance()->hasFx("FX_SWITCH_DAY_NIGHT"));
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
