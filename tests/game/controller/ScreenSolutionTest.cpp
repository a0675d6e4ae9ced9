/*
 * Checks how ScreenSolution fits a 1920x1080 design into different screens: scale, centring
 * offsets, drag lift, visible corners and the band taken by a banner. Each test calls init() with
 * the design size and then update() with the screen size, which computes the public fields and
 * notifies listeners.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "game/controller/ScreenSolution.h"

namespace {

using controller::ScreenSolution;

TEST(ScreenSolution, FactorsAndOffsetsAtScreenSizes) {
  // scaleX and scaleY are screen over design, and scale is the smaller. For 960x640 they are 0.5
  // and 0.592593; at 0.5 the design is 540 high, and half of the remaining 100 gives yOffset 50.
  struct Case {
    double w, h;
    double scale, xOffset, yOffset, scaleX, scaleY;
    bool isPad;
  };
  const Case cases[] = {
      {960, 640, 0.5, 0, 50, 0.5, 0.592593, false},
      {800, 600, 0.416667, 0, 75, 0.416667, 0.555556, true},
      {900, 450, 0.416667, 50, 0, 0.46875, 0.416667, false},
      {1000, 700, 0.520833, 0, 68.75, 0.520833, 0.648148, false},  // exactly 0.7 is not a pad
      {1920, 1080, 1, 0, 0, 1, 1, false},
  };
  for (const auto& c : cases) {
    gametest::GameHost g;
    auto s = ScreenSolution::getInstance();
    s->init(1920, 1080);
    s->update(c.w, c.h);
    const auto at = ::testing::Message() << c.w << "x" << c.h;
    EXPECT_NEAR(s->scale, c.scale, 1e-5) << at;
    EXPECT_NEAR(s->xOffset, c.xOffset, 1e-4) << at;
    EXPECT_NEAR(s->yOffset, c.yOffset, 1e-4) << at;
    EXPECT_NEAR(s->scaleX, c.scaleX, 1e-5) << at;
    EXPECT_NEAR(s->scaleY, c.scaleY, 1e-5) << at;
    EXPECT_NEAR(s->maxScale, std::max(c.scaleX, c.scaleY), 1e-5) << at;
    EXPECT_NEAR(s->minScale, std::min(c.scaleX, c.scaleY), 1e-5) << at;
    EXPECT_EQ(s->isPad, c.isPad) << at;
  }
}

// Whoever hears the first "RESIZE" after start-up already sees this screen's drag lift.
TEST(ScreenSolution, DragLiftByDpiIsSetBeforeTheFirstResizeListener) {
  struct Case {
    double dpi, dragOffsetY;
  };
  // The lift is -20 for each full 72 dpi above 72: 216 gives -20 * (216 / 72 - 1) = -40. Below 72
  // it stays 0 and does not turn positive.
  const Case cases[] = {{72, 0}, {60, 0}, {144, -20}, {216, -40}, {326, -70.5556}};
  for (const auto& c : cases) {
    gametest::GameHost g({.dpi = c.dpi});
    auto s = ScreenSolution::getInstance();
    s->init(1920, 1080);
    // Matches no expected value, so a listener that never runs fails the test.
    double seen = 1;
    auto r = std::make_shared<int>();
    s->addListener(r, [&](core::Record&) { seen = s->dragOffsetY; });
    s->update(960, 640);
    EXPECT_NEAR(seen, c.dragOffsetY, 1e-4) << c.dpi;
    EXPECT_NEAR(s->dragOffsetY, c.dragOffsetY, 1e-4) << c.dpi;
  }
}

TEST(ScreenSolution, CornersAndViewportInAContainersSpace) {
  gametest::GameHost g({.width = 900, .height = 450});
  auto s = ScreenSolution::getInstance();
  s->init(1920, 1080);
  s->update(900, 450);
  auto layer = std::make_shared<rt::Sprite>();
  layer->setX(s->xOffset);
  layer->setY(s->yOffset);
  layer->setScaleX(s->scale);
  layer->setScaleY(s->scale);
  g.host.stage().addChild(layer);

  // The layer starts at x 50 with scale 0.416667, so the screen's left edge is (0 - 50) / 0.416667
  // = -120 in its space, and the right edge is (900 - 50) / 0.416667 = 2040.
  EXPECT_NEAR(s->getTopLeft(*layer).x, -120, 1e-6);
  EXPECT_NEAR(s->getTopRight(*layer).x, 2040, 1e-6);
  EXPECT_NEAR(s->getBottomLeft(*layer).y, 1080, 1e-6);
  const rt::Rectangle v = s->getViewport(*layer);
  EXPECT_NEAR(v.x, -120, 1e-6);
  EXPECT_NEAR(v.y, 0, 1e-6);
  EXPECT_NEAR(v.width, 2160, 1e-6);
  EXPECT_NEAR(v.height, 1080, 1e-6);

  // Off the display the container's own transform still counts.
  g.host.stage().removeChild(layer);
  EXPECT_NEAR(s->getBottomRight(*layer).x, 2040, 1e-6);
}

TEST(ScreenSolution, BannerBandShiftsTheDesignDown) {
  gametest::GameHost g;
  auto s = ScreenSolution::getInstance();
  s->init(1920, 1080);
  s->update(960, 640);
  int resizes = 0;
  auto r = std::make_shared<int>();
  // Added after update(), so only the two banner calls are counted.
  s->addListener(r, [&](core::Record& rec) {
    ++resizes;
    EXPECT_EQ(rec.size(), 1u);
  });
  s->onBannerReceived(320, 50);  // stretched to 960 wide: a band of 150
  EXPECT_DOUBLE_EQ(s->yPlaceHolder, 150);
  // The design keeps its height of 540 in the remaining 490, so the centring term is -25 and
  // yOffset is 125.
  EXPECT_DOUBLE_EQ(s->yOffset, 150 + (640 - 150 - 540) / 2.0);
  auto root = std::make_shared<rt::Sprite>();
  // With true the corner starts below the band, while getViewport() still covers the whole screen
  // from 0.
  EXPECT_DOUBLE_EQ(s->getTopLeft(*root, true).y, 150);
  EXPECT_DOUBLE_EQ(s->getViewport(*root).y, 0);
  s->onBannerRemoved();
  EXPECT_DOUBLE_EQ(s->yOffset, 50);
  EXPECT_EQ(resizes, 2);
}

}  // namespace
