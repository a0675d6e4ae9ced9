/*
 * Feeds made-up SDL events to a DesktopHost and compares the calls it makes on its client with an
 * expected list, order included. Events are pushed after open() and before run(), so they wait in
 * SDL's queue until the loop reads them. The client asks the host to quit in its first frame,
 * which makes run() return and leaves that frame as the last entry.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/DesktopHost.h"

using platform::DesktopHost;
using platform::WindowClient;

namespace {

// Writes down what the window hands on, and closes the window after the first frame.
class Recorder : public WindowClient {
 public:
  explicit Recorder(DesktopHost& host) : host_(host) {}
  void resize(int w, int h) override { log.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
  void pointerDown(int id, double x, double y) override { log.push_back("down " + point(id, x, y)); }
  void pointerMove(int id, double x, double y) override { log.push_back("move " + point(id, x, y)); }
  void pointerUp(int id, double x, double y) override { log.push_back("up " + point(id, x, y)); }
  void activate() override { log.push_back("activate"); }
  void deactivate() override { log.push_back("deactivate"); }
  void frame(rt::BitmapData& target) override {
    log.push_back("frame " + std::to_string(target.width()) + "x" + std::to_string(target.height()));
    host_.quit();
  }
  std::vector<std::string> log;

 private:
  // Cuts the coordinates to whole pixels, so the expected lists hold no fractions.
  static std::string point(int id, double x, double y) {
    return std::to_string(id) + " " + std::to_string(int(x)) + "," + std::to_string(int(y));
  }
  // Not owned: the host must outlive the recorder, so each test declares the host first.
  DesktopHost& host_;
};

platform::WindowOptions sized(int w, int h) {
  platform::WindowOptions o;
  o.width = w;
  o.height = h;
  return o;
}

// SDL gives finger positions as fractions of the window: 0.25, 0.5 in a 320x200 window arrives as
// 80,100.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

// Motion and button events lie in different members of the SDL_Event union, so the type decides
// which one is filled.
void pushMouse(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

}  // namespace

// Runs on SDL's off-screen video driver, so it needs no display.
class DesktopHostTest : public ::testing::Test {
 protected:
  // Must be set before open() brings up the video driver; the 1 overwrites a value already in the
  // environment.
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(DesktopHostTest, HandsOnFingersWithSmallReusedIdsAndTheMouseWithoutTouchCopies) {
  DesktopHost host(sized(320, 200));
  ASSERT_TRUE(host.open());
  Recorder rec(host);
  pushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
  pushMouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 160, 100);  // a copy of the finger: not passed on
  pushFinger(SDL_FINGERMOTION, 9001, 0.75f, 0.5f);
  pushFinger(SDL_FINGERUP, 9001, 0.75f, 0.5f);
  pushFinger(SDL_FINGERMOTION, 9001, 0.1f, 0.1f);  // a lifted finger moves no more
  pushFinger(SDL_FINGERDOWN, 5, 0.0f, 0.0f);       // takes the id the first finger left
  pushMouse(SDL_MOUSEMOTION, 0, 10, 20);
  pushMouse(SDL_MOUSEBUTTONDOWN, 0, 10, 20);
  pushMouse(SDL_MOUSEBUTTONUP, 0, 11, 21);
  EXPECT_EQ(host.run(rec), 0);
  // Finger 9001 gets id 1 and 77 gets id 2; lifting 9001 frees 1 for finger 5, while the mouse is
  // always 0. Ten events are pushed and eight are passed on.
  const std::vector<std::string> expected = {
      "resize 320x200", "down 1 160,100", "down 2 80,100", "move 1 240,100", "up 1 240,100",
      "down 1 0,0",     "move 0 10,20",   "down 0 10,20",  "up 0 11,21",     "frame 320x200",
  };
  EXPECT_EQ(rec.log, expected);
}

TEST_F(DesktopHostTest, FocusLossAndMinimisingDeactivateOnceAndRegainingActivates) {
  DesktopHost host(sized(64, 48));
  ASSERT_TRUE(host.open());
  Recorder rec(host);
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(host.run(rec), 0);
  // Four window events give two calls: minimising after the focus loss adds no second deactivate,
  // and restoring plus regaining focus gives a single activate.
  const std::vector<std::string> expected = {"resize 64x48", "deactivate", "activate", "frame 64x48"};
  EXPECT_EQ(rec.log, expected);
}
