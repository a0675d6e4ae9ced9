// The empire hall on the game screen: its five lamps (two standing in the hall, three on the weapon rack) each
// switch the night layer's light of their own name.
#include <set>

#include "game/GameApp.h"
#include "game/GameScreenFixture.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/Store.h"

namespace {

TEST(EmpireLampsTest, EachOfTheFiveLampsSwitchesTheNightLightOfItsOwnName) {
  screentest::ScreenHost h(false, {}, "empire-lamps");
  h.enter(4);
  ASSERT_EQ(h.app->storeName(), "DiGuo");
  auto hall = h.app->curStore();
  auto dark = std::dynamic_pointer_cast<ui::base::DarkLayer>(h.app->storeNightLayer()->getChildAt(0));
  ASSERT_TRUE(dark);

  std::map<std::string, std::shared_ptr<rt::DisplayObject>> lamps;
  for (const auto& info : hall->sceneItems()) {
    const auto& view = info->view;
    if (view->name() == "lamp1" || view->name() == "lamp2") lamps[view->name()] = view;
    if (ui::base::qualifiedName(*view) == "ui.diguo.WeaponContainer")
      for (const char* part : {"lamp3", "lamp4", "lamp5"})
        if (auto lamp = view->asContainer()->getChildByName(part)) lamps[part] = lamp;
  }
  ASSERT_EQ(lamps.size(), 5u);

  // Brings the lamp to the middle of the screen, as a scroll would, and taps its light.
  auto tapLamp = [&](const std::shared_ptr<rt::DisplayObject>& lamp) {
    const double x = 960 - lamp->localToGlobal({0, 0}).x + hall->x();
    hall->setX(x);
    hall->update();
    dark->setX(x);
    dark->update();
    h.g.host.step();
    h.tap(lamp->localToGlobal({0, -30}));
    h.g.host.step();
  };
  std::set<std::string> lit;
  auto litLights = [&] {
    std::set<std::string> shown;
    for (const auto& [name, lamp] : lamps)
      if (auto light = dark->getChildByName(name); light && light->visible()) shown.insert(name);
    return shown;
  };
  EXPECT_TRUE(litLights().empty()) << "every lamp starts off, and so does every light";
  for (const auto& [name, lamp] : lamps) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(dark->getChildByName(name)) << "the night layer has a light of this name";
    tapLamp(lamp);
    lit.insert(name);
    EXPECT_EQ(litLights(), lit);
  }
  tapLamp(lamps["lamp4"]);
  lit.erase("lamp4");
  EXPECT_EQ(litLights(), lit) << "switched off, only its own light goes";
}

// A record that mirrors or turns an exhibit leaves its caption upright and readable, in its place.
TEST(EmpireLampsTest, AMirroredOrTurnedPropKeepsItsCaptionUpright) {
  screentest::ScreenHost h(false, {}, "caption-upright");
  auto prop = rt::Library::instance().createAs<rt::MovieClip>("ui.shiqi.HuoBa");
  ASSERT_TRUE(prop);
  auto caption = prop->getChildByName("caption");
  ASSERT_TRUE(caption);
  const rt::Point placed{caption->x(), caption->y()};
  // The third stone-age torch's record: mirrored and turned by about 19 degrees.
  prop->setMatrix({-0.9441070556640625, 0.329620361328125, 0.329620361328125, 0.9441070556640625, 600, 400});
  h.stage.addChild(prop);
  const rt::Matrix m = caption->concatenatedMatrix();
  EXPECT_NEAR(m.b, 0, 1e-9);
  EXPECT_NEAR(m.c, 0, 1e-9);
  EXPECT_GT(m.a, 0);
  EXPECT_NEAR(m.a, m.d, 1e-9);
  EXPECT_EQ(caption->x(), placed.x);
  EXPECT_EQ(caption->y(), placed.y);
}

}  // namespace
