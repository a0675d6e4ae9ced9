/*
 * Sends touches and mouse presses through a headless stage to check which of them MouseTouch
 * passes on and when MouseClick counts a tap. Input prepares the device, the touch adapter and the
 * screen scale; Tapper adds a view, a click on it and a list of the taps heard. The cases of a
 * table each build a fresh Input or Tapper, so no press or listener carries over from one case to
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/MouseClick.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/vo/GameData.h"

namespace {

// The art is one rectangle starting at the sprite's own origin, so x and y alone place it, and a
// local point is the stage point minus (x, y).
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Sprite>();
  rt::ArtPrimitive r;
  r.x = 0;
  r.y = 0;
  r.width = w;
  r.height = h;
  r.fill = 0xFF808080;
  s->setArt(std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r}));
  s->setX(x);
  s->setY(y);
  return s;
}

// A headless game whose device reports `os` and touch support `touch`, with the adapter initialised.
struct Input {
  gametest::GameHost g;
  Input(const std::string& os, bool touch, int width = 1920, int height = 1080)
      : g({.width = width, .height = height, .multitouch = touch}) {
    // Set before MouseTouch::init(), so that the mode is chosen for this case's system and not for
    // the real one.
    core::env().device.os = os;
    MouseTouch::init();
    controller::ScreenSolution::getInstance()->init(1920, 1080);
    // The design size stays 1920 x 1080 while the screen may differ: at 960 x 540 the scale is 0.5
    // and one screen pixel is two design units.
    controller::ScreenSolution::getInstance()->update(width, height);
    vo::GameData::stage() = g.host.stagePtr();
  }
};

TEST(MouseTouch, ModeByOperatingSystemAndTouchSupport) {
  struct Case {
    const char* os;
    bool touch;
    bool native;
  };
  // Touch support alone does not give native mode: Windows with touch stays in mouse mode, and so
  // does Linux without it.
  const Case cases[] = {{"Linux 6.1.0", true, true},
                        {"Linux 6.1.0", false, false},
                        {"Windows 10", true, false},
                        {"iPhone OS 16.4", true, true}};
  for (const auto& c : cases) {
    // The capture must exist before Input, whose constructor runs the set-up that writes the line
    // counted below.
    gametest::TraceCapture trace;
    Input in(c.os, c.touch);
    EXPECT_EQ(MouseTouch::isNative(), c.native) << c.os << " " << c.touch;
    EXPECT_EQ(trace.countContaining("[MouseTouch] MultiTouch 启用"), c.native ? 1u : 0u) << c.os;
    EXPECT_EQ(MouseTouch::reflectObj().at(rt::events::MOUSE_DOWN), rt::events::TOUCH_BEGIN);
  }
}

// What a handler registered for a press hears: in touch mode each finger with its own id and the mouse as -9999;
// in mouse mode the mouse alone.
TEST(MouseTouch, PressesHeardAndTheirTouchIds) {
  struct Case {
    const char* os;
    bool touch;
    std::vector<int> ids;
  };
  const Case cases[] = {{"Linux 6.1.0", true, {3, 7, -9999}}, {"Windows 10", true, {-9999}}};
  for (const auto& c : cases) {
    Input in(c.os, c.touch);
    auto b = box(100, 100, 200, 200);
    in.g.host.stage().addChild(b);
    std::vector<int> ids;
    std::vector<rt::Point> local;
    auto reg = MouseTouch::addEventListener(*b, rt::events::MOUSE_DOWN, [&](rt::Event& e) {
      ids.push_back(MouseTouch::getTouchID(e));
      local.push_back(MouseTouch::getLocalPt(e, *b));
    });
    // All three presses land inside the box. The mouse comes last, so local.back() is its point in
    // both modes: 170 - 100 = 70 and 140 - 100 = 40.
    in.g.host.touchDown(3, 150, 120);
    in.g.host.touchDown(7, 160, 130);
    in.g.host.mouseDown(170, 140);
    EXPECT_EQ(ids, c.ids) << c.os;
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(local.back(), (rt::Point{70, 40}));

    MouseTouch::removeEventListener(*b, reg);
    // Finger 3 and the mouse are lifted first, so the presses that follow are new ones and would
    // be heard if the listener were still there.
    in.g.host.touchUp(3, 150, 120);
    in.g.host.mouseUp(170, 140);
    in.g.host.touchDown(3, 150, 120);
    in.g.host.mouseDown(170, 140);
    EXPECT_EQ(ids.size(), c.ids.size()) << c.os;
  }
}

// A view on a screen of scale 0.5 (960 x 540) whose taps are counted.
struct Tapper {
  Input in{"Linux 6.1.0", true, 960, 540};
  std::shared_ptr<rt::Sprite> view = box(100, 100, 200, 200);
  std::vector<rt::Point> taps;
  std::shared_ptr<MouseClick> click;
  Tapper() {
    in.g.host.stage().addChild(view);
    // The callback holds this, so a Tapper must stay where it was built; a copy's click would
    // still add to the first one's taps.
    click = MouseClick::create(view, [this](const rt::Point& pt) { taps.push_back(pt); });
  }
  void wait(double ms) { in.g.host.clock().advance(ms); }
};

TEST(MouseClick, TimeAndDistanceLimitsInDesignUnits) {
  struct Case {
    const char* name;
    double x0;  // the view spans 100 to 300
    double ms;
    double dx;  // screen pixels; design units are twice as many
    bool tap;
  };
  // Both limits are exclusive: 199 ms and 28 units still tap, 200 ms and 30 units do not. In the
  // last case the finger moves 14.5 px, or 29 units, and lifts at 309.5, past the view's edge at
  // 300.
  const Case cases[] = {
      {"150 ms, 20 px = 40 units", 150, 150, 20, false},
      {"150 ms, 14 px = 28 units", 150, 150, 14, true},
      {"15 px = exactly 30 units", 150, 50, 15, false},
      {"exactly 200 ms", 150, 200, 0, false},
      {"199 ms", 150, 199, 0, true},
      {"slides off the view and lifts outside it", 295, 100, 14.5, true},
  };
  for (const auto& c : cases) {
    Tapper t;
    const double x0 = c.x0;
    t.in.g.host.touchDown(1, x0, 150);
    t.wait(c.ms);
    t.in.g.host.touchUp(1, x0 + c.dx, 150);
    ASSERT_EQ(t.taps.size(), c.tap ? 1u : 0u) << c.name;
    if (c.tap) {
      // The tap reports where the finger lifted, in stage pixels: 150 + 14 = 164 for the 28 unit
      // case.
      EXPECT_EQ(t.taps[0], (rt::Point{x0 + c.dx, 150})) << c.name;
    }
  }
}

TEST(MouseClick, SecondFingerReplacesTheFirst) {
  Tapper t;
  t.in.g.host.touchDown(1, 150, 150);
  t.in.g.host.touchDown(2, 160, 160);
  // Finger 2 has taken over the press, so lifting finger 1 neither taps nor ends it. Finger 2 then
  // moves 2 px, 4 units, and taps.
  t.in.g.host.touchUp(1, 150, 150);
  EXPECT_TRUE(t.taps.empty());
  t.in.g.host.touchUp(2, 162, 160);
  ASSERT_EQ(t.taps.size(), 1u);
  EXPECT_EQ(t.taps[0], (rt::Point{162, 160}));
}

TEST(MouseClick, MouseTapsInTouchModeAndAFingerReplacesIt) {
  Tapper t;
  t.in.g.host.mouseDown(150, 150);
  t.in.g.host.mouseUp(151, 150);
  EXPECT_EQ(t.taps.size(), 1u);
  t.in.g.host.mouseDown(150, 150);
  t.in.g.host.touchDown(4, 200, 200);
  // The finger took the press from the mouse, so this release leaves the count at 1.
  t.in.g.host.mouseUp(150, 150);
  EXPECT_EQ(t.taps.size(), 1u);
  t.in.g.host.touchUp(4, 200, 200);
  EXPECT_EQ(t.taps.size(), 2u);
}

TEST(MouseClick, NothingIsHeardAfterDestroyOrOnceTheViewHasGone) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas capture nothing and get the Tapper as their argument.
    void (*end)(Tapper&);
  };
  const Case cases[] = {
      {"destroyed while pressed", [](Tapper& t) { t.click->destroy(); }},
      {"view removed and released while pressed",
       [](Tapper& t) {
         // The stage gives up its child before the click and the view are released, so the test
         // keeps no reference to either while the press is still open.
         t.in.g.host.stage().removeChild(t.view);
         t.click.reset();
         t.view.reset();
       }},
  };
  for (const auto& c : cases) {
    Tapper t;
    t.in.g.host.touchDown(1, 150, 150);
    t.in.g.host.mouseDown(150, 150);
    c.end(t);
    auto& stage = t.in.g.host.stage();
    // A press can end outside the view, so its release is awaited on the stage; those listeners
    // have to go too.
    EXPECT_FALSE(stage.hasEventListener(rt::events::TOUCH_END)) << c.name;
    EXPECT_FALSE(stage.hasEventListener(rt::events::MOUSE_UP)) << c.name;
    t.in.g.host.touchUp(1, 150, 150);
    t.in.g.host.mouseUp(150, 150);
    EXPECT_TRUE(t.taps.empty()) << c.name;
    // Still set only in the destroy case; the other one has reset it.
    if (t.view) {
      EXPECT_FALSE(t.view->hasEventListener(rt::events::TOUCH_BEGIN)) << c.name;
    }
  }
}

}  // namespace
