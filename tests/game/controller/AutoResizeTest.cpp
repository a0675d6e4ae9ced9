/*
 * Checks how a sprite laid out for a 1920 x 1080 design is placed and scaled on a 900 x 450
 * screen. The fixture sets up the shared ScreenSolution before any item is made. An AutoResize
 * then works from its sprite's design position, both when told to update and when the solution
 * changes while the sprite is on the stage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "game/controller/AutoResize.h"
#include "game/controller/ScreenSolution.h"

namespace {

using controller::AutoResize;
using controller::ScreenSolution;

// A 900 x 450 screen (scale 0.41667, scaleX 0.46875, scaleY 0.41667) with an unscaled layer at the origin.
struct Screen {
  gametest::GameHost g{{.width = 900, .height = 450}};
  std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
  Screen() {
    ScreenSolution::getInstance()->init(1920, 1080);
    ScreenSolution::getInstance()->update(900, 450);
    g.host.stage().addChild(layer);
  }
  std::shared_ptr<rt::Sprite> item(double x, double y) {
    auto s = std::make_shared<rt::Sprite>();
    s->setX(x);
    s->setY(y);
    return s;
  }
};

TEST(AutoResize, AnchorsOnNineHundredByFourHundredFifty) {
  struct Case {
    const char* name;
    double sx, sy;
    int xType;
    double rX;
    int yType;
    double rY;
    double x, y;
  };
  const int A = AutoResize::TYPE_AUTO, R = AutoResize::TYPE_RELATIVE;
  // A relative anchor keeps the distance to its edge times the uniform scale: 1920 - 1845 = 75
  // units give 900 - 75 * 0.41667 = 868.75. Auto uses the axis's own factor: 960 * 0.46875 = 450.
  const Case cases[] = {
      {"75 units from the right edge", 1845, 0, R, 1920, A, 0, 868.75, 0},
      {"100 units from the left edge", 100, 0, R, 0, A, 0, 41.6667, 0},
      {"80 units above the bottom edge", 0, 1000, A, 0, R, 1080, 0, 416.667},
      {"the same fraction of the screen", 960, 540, A, 0, A, 0, 450, 225},
  };
  for (const auto& c : cases) {
    Screen s;
    auto it = s.item(c.sx, c.sy);
    s.layer->addChild(it);
    auto a = AutoResize::create(it);
    a->setXPolicy(c.xType, c.rX);
    a->setYPolicy(c.yType, c.rY);
    a->update();
    EXPECT_NEAR(it->x(), c.x, 1e-3) << c.name;
    EXPECT_NEAR(it->y(), c.y, 1e-3) << c.name;
    EXPECT_NEAR(it->scaleX(), 0.416667, 1e-5) << c.name;
  }
}

TEST(AutoResize, TopBandIsAddedExceptForTheBottomAnchor) {
  struct Case {
    int yType;
    double rY;
    double band;
  };
  for (const Case c : {Case{AutoResize::TYPE_AUTO, 0, 60}, Case{AutoResize::TYPE_RELATIVE, 0, 60},
                       Case{AutoResize::TYPE_RELATIVE, 1080, 0}}) {
    Screen s;
    auto it = s.item(0, 1000);
    s.layer->addChild(it);
    auto a = AutoResize::create(it);
    a->setYPolicy(c.yType, c.rY);
    a->update();
    const double before = it->y();
    // Written straight into the field, so the item has to be updated by hand. The band is added in
    // screen units: 60, not 60 * 0.41667 = 25.
    ScreenSolution::getInstance()->yPlaceHolder = 60;
    a->update();
    EXPECT_NEAR(it->y() - before, c.band, 1e-9) << c.yType << " " << c.rY;
  }
}

TEST(AutoResize, WaitsForTheStageAndStopsForGoodWhenRemoved) {
  Screen s;
  auto holder = std::make_shared<rt::Sprite>();
  auto it = s.item(960, 540);
  holder->addChild(it);
  auto a = AutoResize::create(it);
  EXPECT_DOUBLE_EQ(it->x(), 960);  // not on the stage yet

  s.layer->addChild(holder);
  EXPECT_NEAR(it->x(), 450, 1e-9);

  ScreenSolution::getInstance()->update(1920, 1080);
  EXPECT_NEAR(it->x(), 960, 1e-9);
  EXPECT_NEAR(it->scaleX(), 1, 1e-9);

  s.layer->removeChild(holder);
  // After the removal neither a new screen size nor a return to the stage moves the sprite; a live
  // one would go back to 450.
  ScreenSolution::getInstance()->update(900, 450);
  EXPECT_NEAR(it->x(), 960, 1e-9);
  s.layer->addChild(holder);
  ScreenSolution::getInstance()->update(900, 450);
  EXPECT_NEAR(it->x(), 960, 1e-9);
  a->setSPoint(0, 0);
  EXPECT_NEAR(it->x(), 960, 1e-9);
  EXPECT_EQ(a->target(), nullptr);
}

TEST(AutoResize, BaseScaleAndScalingWithTheScreen) {
  Screen s;
  auto it = s.item(0, 0);
  it->setScaleX(2);
  it->setScaleY(2);
  s.layer->addChild(it);
  auto a = AutoResize::create(it);
  EXPECT_NEAR(it->scaleX(), 2 * 0.416667, 1e-5);
  // The new base replaces the old 2 and does not multiply it: 3 * 0.41667 = 1.25.
  a->changeBaseScale(3);
  EXPECT_NEAR(it->scaleY(), 3 * 0.416667, 1e-5);
  a->setAutoScale(false);
  ScreenSolution::getInstance()->update(1920, 1080);
  // Still 1.25; with scaling on, the full-size screen would make it 3.
  EXPECT_NEAR(it->scaleX(), 3 * 0.416667, 1e-5);
}

}  // namespace
