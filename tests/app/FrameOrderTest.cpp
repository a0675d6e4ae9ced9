// Both hosts step one frame in one order: a tween that a platform service starts begins on the next frame, in the
// window as headless. The window's foreground clock stands still while the app is in the background.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/ForegroundClock.h"
#include "platform/desktop/GameWindow.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"
#include "runtime/host/HeadlessHost.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 24;
constexpr rt::Argb BLACK = 0xFF000000;

// A platform service (a reply, a sound end) that on frame 2 starts a tween; the frames are counted by the frame
// event, which comes before the tweens.
class TweeningService : public rt::FrameScheduler {
 public:
  explicit TweeningService(rt::Stage& stage) : frames_(stage.addFrameScheduler(*this)) {
    stage.addChild(box_);
    box_->addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) { ++frame_; });
  }
  void advance(double) override {
    if (frame_ != 2) return;
    rt::TweenEngine::getInstance().to(box_, 1.0, {{rt::prop::X, 10}}, {.onStart = [this] { begunOn = frame_; }});
  }
  int begunOn = 0;

 private:
  std::shared_ptr<rt::Sprite> box_ = rt::makeObject<rt::Sprite>();
  int frame_ = 0;
  rt::FrameSubscription frames_;
};

TEST(FrameOrder, ATweenThatAServiceStartsBeginsOnTheNextFrameHeadless) {
  rt::HeadlessHost host(64, 48);
  TweeningService service(host.stage());
  host.step(4);
  EXPECT_EQ(service.begunOn, 3);
}

// Runs the window's game loop on a wall clock that goes one frame on per window frame, and closes after `frames`.
class CountedWindow : public platform::WindowClient {
 public:
  CountedWindow(platform::DesktopHost& host, platform::GameWindow& game, rt::ManualClock& wall, int frames)
      : host_(host), game_(game), wall_(wall), left_(frames) {}
  void resize(int w, int h) override { game_.resize(w, h); }
  void pointerDown(int id, double x, double y) override { game_.pointerDown(id, x, y); }
  void pointerMove(int id, double x, double y) override { game_.pointerMove(id, x, y); }
  void pointerUp(int id, double x, double y) override { game_.pointerUp(id, x, y); }
  void activate() override { game_.activate(); }
  void deactivate() override { game_.deactivate(); }
  void frame(rt::BitmapData& target) override {
    wall_.advance(FRAME_MS);
    game_.frame(target);
    if (--left_ == 0) host_.quit();
  }

 private:
  platform::DesktopHost& host_;
  platform::GameWindow& game_;
  rt::ManualClock& wall_;
  int left_;
};

TEST(FrameOrder, ATweenThatAServiceStartsBeginsOnTheNextFrameInTheWindow) {
  // SDL's dummy driver opens no window anywhere; its off-screen GL driver leaves the GL loader's allocations behind.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::WindowOptions options;
  options.width = 64;
  options.height = 48;
  options.frameRate = 240;  // the wall clock is the test's own; the loop need not wait
  platform::DesktopHost window(options);
  ASSERT_TRUE(window.open());
  auto wall = std::make_shared<rt::ManualClock>();
  auto clock = std::make_shared<platform::ForegroundClock>(wall);
  auto stage = rt::makeObject<rt::Stage>(64, 48);
  stage->setRuntime(std::make_shared<rt::Runtime>(clock));
  TweeningService service(*stage);
  platform::GameWindow game(*stage, clock, {}, BLACK);
  CountedWindow counted(window, game, *wall, 4);
  EXPECT_EQ(window.run(counted), 0);
  EXPECT_EQ(service.begunOn, 3);
}

TEST(ForegroundClock, StandsStillInTheBackgroundAndGoesOnFromWhereItStood) {
  auto wall = std::make_shared<rt::ManualClock>();
  platform::ForegroundClock clock(wall);
  wall->advance(100);
  EXPECT_EQ(clock.now(), 100);
  clock.setRunning(false);
  wall->advance(500);
  EXPECT_EQ(clock.now(), 100);
  clock.setRunning(false);  // a second pause keeps the first pause's time
  wall->advance(500);
  EXPECT_EQ(clock.now(), 100);
  clock.setRunning(true);
  EXPECT_EQ(clock.now(), 100);
  wall->advance(50);
  EXPECT_EQ(clock.now(), 150);
  clock.setRunning(true);  // already running: nothing is lost
  EXPECT_EQ(clock.now(), 150);
}

TEST(ForegroundClock, TheWindowsFramesStopInTheBackgroundAndATweenResumesWithoutAJump) {
  auto wall = std::make_shared<rt::ManualClock>();
  auto clock = std::make_shared<platform::ForegroundClock>(wall);
  auto stage = rt::makeObject<rt::Stage>(64, 48);
  stage->setRuntime(std::make_shared<rt::Runtime>(clock));
  std::vector<bool> heard;
  platform::GameWindow game(
      *stage, clock, [&](bool active) { heard.push_back(active); }, BLACK);
  auto box = rt::makeObject<rt::Sprite>();
  rt::TweenEngine::getInstance().to(box, 1.0, {{rt::prop::X, 100}}, {.ease = rt::Ease::linear()});
  rt::BitmapData picture(64, 48, BLACK);
  auto frame = [&] {
    wall->advance(250);
    game.frame(picture);
  };
  frame();
  EXPECT_DOUBLE_EQ(box->x(), 25);
  game.deactivate();
  frame();
  frame();
  EXPECT_DOUBLE_EQ(box->x(), 25) << "no frames in the background";
  game.activate();
  frame();
  EXPECT_DOUBLE_EQ(box->x(), 50) << "the time away is not counted";
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
