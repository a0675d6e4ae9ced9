#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/SlideCtrller.h"
#include "game/core/Ticker.h"

namespace {

// A list 200 px tall and 4000 px wide (so that it stays under the finger wherever it scrolls) in a frame 100 px
// from the stage's left edge, scrolled sideways between `minVal` and `maxVal`, with frames of 40 ms.
struct Scroller {
  gametest::GameHost g;
  std::shared_ptr<rt::Sprite> frame = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> list = std::make_shared<rt::Sprite>();
  std::shared_ptr<controller::SlideCtrller> slide;

  Scroller(double minVal, double maxVal, double initVal = 0) {
    MouseTouch::init();
    core::Ticker::getInstance()->init(g.host.stagePtr());
    rt::ArtPrimitive r;
    r.x = -2000;
    r.y = 0;
    r.width = 4000;
    r.height = 200;
    r.fill = 0xFF808080;
    list->setArt(std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r}));
    list->setX(initVal);
    frame->setX(100);
    frame->addChild(list);
    g.host.stage().addChild(frame);
    slide = controller::SlideCtrller::make(list, controller::SlideCtrller::Axis::X, initVal, minVal, maxVal);
  }
  void frameAfter(double ms) {
    g.host.clock().advance(ms);
    g.host.stage().advanceFrame(g.host.clock().now());
  }
  // Presses at stage x `x`, then moves by `step` px before each of `frames` frames of 40 ms, then lifts there.
  double drag(double x, double step, int frames) {
    g.host.mouseDown(x, 100);
    for (int i = 0; i < frames; ++i) {
      x += step;
      g.host.mouseMove(x, 100);
      frameAfter(40);
    }
    g.host.mouseUp(x, 100);
    return x;
  }
  // Frames of 40 ms until the list stands still for one; the frames in which it moved.
  int framesMoving() {
    int moving = 0;
    for (int i = 0; i < 100; ++i) {
      double before = list->x();
      frameAfter(40);
      if (list->x() == before) break;
      ++moving;
    }
    return moving;
  }
};

TEST(SlideCtrller, AFlingGlidesOnLosingThirtyPercentATick) {
  Scroller s(-1000, 1000);
  s.drag(500, -40, 5);  // 1 px per ms toward the left
  EXPECT_DOUBLE_EQ(s.list->x(), -200);
  EXPECT_DOUBLE_EQ(s.slide->scrollSpeed(), 1);
  EXPECT_TRUE(s.slide->isGliding());
  EXPECT_EQ(s.framesMoving(), 13);
  EXPECT_NEAR(s.list->x(), -200 - 40 * (1 - std::pow(0.7, 13)) / 0.3, 1e-9);  // about 132 px on
  EXPECT_FALSE(s.slide->isGliding());
}

TEST(SlideCtrller, PastABoundTheListFollowsAtHalfSpeedAndSpringsBack) {
  Scroller s(-500, 0);
  s.drag(500, 20, 5);
  EXPECT_DOUBLE_EQ(s.list->x(), 50);
  EXPECT_FALSE(s.slide->isGliding());
  for (int ms = 0; ms < 200; ms += 40) s.frameAfter(40);
  EXPECT_GT(s.list->x(), 0);
  EXPECT_LT(s.list->x(), 50);
  for (int ms = 200; ms < 320; ms += 40) s.frameAfter(40);
  EXPECT_DOUBLE_EQ(s.list->x(), 0);
}

TEST(SlideCtrller, AGlideStopsExactlyOnTheBoundItWouldCross) {
  struct Case {
    double step;
    double bound;
  };
  for (const Case c : {Case{-40, -100}, Case{40, 100}}) {
    Scroller s(-100, 100);
    s.drag(500, c.step, 2);
    EXPECT_DOUBLE_EQ(s.list->x(), 2 * c.step) << c.bound;
    s.frameAfter(40);
    EXPECT_DOUBLE_EQ(s.list->x(), c.bound);
    EXPECT_FALSE(s.slide->isGliding()) << c.bound;
    s.frameAfter(40);
    EXPECT_DOUBLE_EQ(s.list->x(), c.bound);
  }
}

TEST(SlideCtrller, SlideToStopsAGlide) {
  Scroller s(-1000, 1000);
  s.drag(500, -40, 5);
  s.frameAfter(40);
  s.frameAfter(40);
  s.slide->slideTo(300);
  EXPECT_FALSE(s.slide->isGliding());
  for (int i = 0; i < 20; ++i) s.frameAfter(40);
  EXPECT_DOUBLE_EQ(s.list->x(), 300);
}

TEST(SlideCtrller, TheListStopsFollowingOnceThePressingFingerLiftsAnywhere) {
  Scroller s(-1000, 1000);
  s.g.host.touchDown(1, 500, 100);
  s.g.host.touchMove(1, 460, 100);
  s.frameAfter(40);
  // Another finger coming and going changes nothing.
  s.g.host.touchDown(2, 700, 500);
  s.g.host.touchUp(2, 700, 500);
  EXPECT_TRUE(s.slide->isDragging());
  s.frameAfter(40);  // standing still: no glide after the lift
  // Lifted below the list, off the press target.
  s.g.host.touchUp(1, 460, 500);
  EXPECT_FALSE(s.slide->isDragging());
  double stood = s.list->x();
  EXPECT_DOUBLE_EQ(stood, -40);
  s.g.host.mouseMove(100, 600);
  for (int i = 0; i < 3; ++i) s.frameAfter(40);
  EXPECT_DOUBLE_EQ(s.list->x(), stood);
}

TEST(SlideCtrller, AStepWithNoElapsedTimeIsSkipped) {
  Scroller s(-1000, 1000);
  s.g.host.mouseDown(500, 100);
  s.g.host.mouseMove(460, 100);
  s.frameAfter(0);
  EXPECT_DOUBLE_EQ(s.list->x(), 0);
  EXPECT_DOUBLE_EQ(s.slide->scrollSpeed(), 0);
  s.frameAfter(40);  // the movement is taken up by the next step that has time
  EXPECT_DOUBLE_EQ(s.list->x(), -40);
  EXPECT_DOUBLE_EQ(s.slide->scrollSpeed(), 1);
  s.g.host.mouseUp(460, 100);
  s.frameAfter(0);
  s.frameAfter(40);
  EXPECT_TRUE(std::isfinite(s.list->x()));
  EXPECT_DOUBLE_EQ(s.list->x(), -80);
}

struct Heard : controller::SlideCtrller::Client {
  std::vector<std::pair<rt::Point, rt::Point>> touches;
  void handleSlideTouch(const rt::Point& touched, const rt::Point& released) override {
    touches.emplace_back(touched, released);
  }
};

TEST(SlideCtrller, TheClientHearsEachLiftWithBothPointsInTheFramesSpace) {
  Scroller s(-1000, 1000);
  auto heard = std::make_shared<Heard>();
  s.slide->client = heard;
  s.drag(500, -30, 2);
  ASSERT_EQ(heard->touches.size(), 1u);
  EXPECT_DOUBLE_EQ(heard->touches[0].first.x, 400);
  EXPECT_DOUBLE_EQ(heard->touches[0].second.x, 340);
  EXPECT_DOUBLE_EQ(heard->touches[0].second.y, 100);
}

}  // namespace
