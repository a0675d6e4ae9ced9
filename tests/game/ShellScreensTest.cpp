// The shell around its screens once start-up is done: resizes, the return to the title, the window losing the
// focus while the game starts, and the tap ring.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ShellSupport.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/vo/Constant.h"

namespace {

using shelltest::Shell;

// Where a design-sized screen letterboxed on a w x h stage goes: the whole 1920 x 1080 design fits, centred.
struct Letterbox {
  // Declared first because members initialise in declaration order and both corners are computed
  // from it. On 800 x 600 the width limits: min(0.4167, 0.5556) gives 0.4167, so x is 0 and y is
  // (600 - 450) / 2 = 75.
  double scale, x, y;
  Letterbox(double w, double h)
      : scale(std::min(w / 1920, h / 1080)), x((w - 1920 * scale) / 2), y((h - 1080 * scale) / 2) {}
};

// Whole pixels, as setSize takes them; Letterbox receives them as doubles, so w / 1920 is not an
// integer division that would give 0 for 1280.
struct Size {
  int w, h;
};
// Narrower than 16:9, 16:9 smaller than the design, wider than 16:9, and a tablet's 4:3.
const Size SIZES[] = {{1280, 720}, {2400, 1080}, {1440, 1080}, {1024, 768}};

TEST(ShellScreens, TheLoadingScreenLetterboxesAtEveryResizeAndTheGateStaysPut) {
  Shell s(gametest::GameOptions{.width = 800, .height = 600});
  s.start();
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return s.screens() == std::vector<std::string>{"loading"}; }));
  auto loading = s.app->container()->getChildAt(0);
  // The network gate keeps the place it took on the first size.
  auto gate = s.app->getChildAt(0);
  // Read before the first resize, since the loop compares the gate with these values and not with
  // a fresh letterbox.
  const double gateScale = gate->scaleX(), gateX = gate->x(), gateY = gate->y();
  EXPECT_DOUBLE_EQ(gateScale, Letterbox(800, 600).scale);
  {
    Letterbox at(800, 600);
    EXPECT_DOUBLE_EQ(loading->scaleX(), at.scale);
    EXPECT_DOUBLE_EQ(loading->y(), at.y);
  }
  for (const Size& size : SIZES) {
    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
    // No frame is stepped between the resize and the checks, so the new layout has to be in place
    // when setSize returns.
    s.g.host.stage().setSize(size.w, size.h);
    Letterbox at(size.w, size.h);
    EXPECT_DOUBLE_EQ(loading->scaleX(), at.scale);
    EXPECT_DOUBLE_EQ(loading->scaleY(), at.scale);
    EXPECT_DOUBLE_EQ(loading->x(), at.x);
    EXPECT_DOUBLE_EQ(loading->y(), at.y);
    EXPECT_DOUBLE_EQ(gate->scaleX(), gateScale);
    EXPECT_DOUBLE_EQ(gate->x(), gateX);
    EXPECT_DOUBLE_EQ(gate->y(), gateY);
  }
}

TEST(ShellScreens, AResizeAfterStartUpLaysTheTitleOutAgain) {
  Shell s;
  ASSERT_TRUE(s.startToTitle());
  auto title = s.title();
  for (const Size& size : SIZES) {
    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
    s.g.host.stage().setSize(size.w, size.h);
    Letterbox at(size.w, size.h);
    auto screen = controller::ScreenSolution::getInstance();
    EXPECT_DOUBLE_EQ(screen->scale, at.scale);
    EXPECT_DOUBLE_EQ(screen->curW, size.w);
    // The title takes the width factor, not the letterbox scale, and the letterbox's corner.
    EXPECT_DOUBLE_EQ(title->scaleX(), size.w / 1920.0);
    // Only 2400 x 1080 tells the two factors apart: the width factor is 1.25, while the letterbox
    // scale is 1 with its corner at x = 240. At the other three sizes they are equal.
    EXPECT_DOUBLE_EQ(title->scaleY(), size.w / 1920.0);
    EXPECT_DOUBLE_EQ(title->x(), at.x);
    EXPECT_DOUBLE_EQ(title->y(), at.y);
  }
}

TEST(ShellScreens, TheReturnToTheTitleStopsEveryEffect) {
  Shell s;
  ASSERT_TRUE(s.startToTitle());
  ASSERT_TRUE(s.playToGame());
  auto sound = controller::sound::SoundCtrller::getInstance();
  auto* device = dynamic_cast<platform::TimedSoundBackend*>(core::env().sound.get());
  ASSERT_TRUE(device);
  // An endless loop and a voice, as a hall leaves them playing.
  const std::string voice = "./audio/qa/en/q2.mp3";
  sound->showFxWithId("ambient", voice, 0);
  sound->showFx(voice);
  // The channels are noted while the effects are still registered. After the return the controller
  // no longer knows "ambient", so the device itself is asked whether each channel stopped.
  std::vector<platform::ChannelId> channels = {sound->fx("ambient")->channel(), sound->fx(voice)->channel()};
  for (auto c : channels) ASSERT_TRUE(device->isPlaying(c));

  rt::Event back(events::msg::BACK_2_MAIN, true);
  s.app->game()->dispatchEvent(back);
  // Checked before any further frame, so the effects must stop during the dispatch and not at the
  // end of the fade.
  for (auto c : channels) EXPECT_FALSE(device->isPlaying(c));
  EXPECT_FALSE(sound->hasFx("ambient"));
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return !s.app->isFading() && s.onTitle(); }));
  // musicVolume() answers -1 when nothing plays, so a value above 0 shows that the music is both
  // running and audible.
  EXPECT_GT(s.musicVolume(), 0) << "the music goes on";
}

TEST(ShellScreens, LosingTheFocusWhileTheGameStartsSilencesTheTitleThatComes) {
  Shell s;
  s.start();
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return s.screens() == std::vector<std::string>{"loading"}; }));
  s.setActive(false);  // the services run, no title yet
  auto ticker = core::Ticker::getInstance();
  EXPECT_TRUE(ticker->isPaused());
  int ticks = 0;
  // Only identifies the listener; its number is never read, and the callback counts in `ticks`.
  auto counter = std::make_shared<int>(0);
  ticker->addListener(counter, [&](core::Record&) { ++ticks; });

  // The host keeps stepping frames while the ticker is paused, so start-up still reaches the title
  // and `ticks` must stay 0.
  ASSERT_TRUE(shelltest::stepUntil(
      s.g, [&] { return s.onTitle(); }, 15000));
  auto title = s.title();
  EXPECT_EQ(title->getState(), vo::Constant::STATE_STARTED) << "it was not there to pause";
  // Exactly 0, not -1: the music is playing, but muted.
  EXPECT_DOUBLE_EQ(s.musicVolume(), 0) << "its music starts silent";
  EXPECT_EQ(ticks, 0);

  s.setActive(true);
  EXPECT_EQ(title->getState(), vo::Constant::STATE_STARTED);
  EXPECT_DOUBLE_EQ(s.musicVolume(), 0.8 * 0.8);
  // Two frames give two ticks, so the frames missed during the pause are not made up.
  s.g.host.step(2);
  EXPECT_EQ(ticks, 2);
  // This time a title exists when the focus goes, so it is paused, unlike after the first loss.
  s.setActive(false);
  EXPECT_EQ(title->getState(), vo::Constant::STATE_PAUSED);
  s.setActive(true);
  EXPECT_EQ(title->getState(), vo::Constant::STATE_STARTED);
}

TEST(ShellScreens, TheTapRingGrowsFadesAndLeaves) {
  Shell s(gametest::GameOptions{.width = 1280, .height = 720});
  ASSERT_TRUE(s.startToTitle());
  const double scale = 1280.0 / 1920;
  // Also the index of the ring, which is appended after the existing children.
  const std::size_t before = s.app->numChildren();
  events::ExEvent tap(events::msg::CLICK_EFFECT, core::Record().set("pt", rt::Point{300, 200}), true);
  s.title()->dispatchEvent(tap);
  ASSERT_EQ(s.app->numChildren(), before + 1);
  // This shared pointer keeps the ring alive after the application drops it, so its final scale
  // and alpha can still be read below.
  auto ring = s.app->getChildAt(static_cast<int>(before));
  ASSERT_TRUE(ring->symbol());
  EXPECT_EQ(ring->symbol()->name, "TPL_CLICK_EFFECT");
  EXPECT_DOUBLE_EQ(ring->x(), 300);
  EXPECT_DOUBLE_EQ(ring->y(), 200);
  EXPECT_DOUBLE_EQ(ring->scaleX(), scale);
  // The ring lies on top of the screen, so it must not catch the taps meant for what is under it.
  EXPECT_FALSE(ring->mouseEnabled());
  if (auto* c = ring->asContainer()) {
    EXPECT_FALSE(c->mouseChildren());
  }

  s.g.host.stepFor(400);
  EXPECT_GT(ring->scaleX(), scale);
  EXPECT_LT(ring->scaleX(), scale * 1.2);
  EXPECT_LT(ring->alpha(), 1);
  EXPECT_TRUE(s.app->contains(ring.get()));
  // 820 ms in all, just past the 0.8 s. The end values are a scale of 0.6667 * 1.2 = 0.8 and an
  // alpha of 0.2, so the ring is removed before it has faded out completely.
  s.g.host.stepFor(420);
  EXPECT_FALSE(s.app->contains(ring.get())) << "gone after 0.8 s";
  EXPECT_DOUBLE_EQ(ring->scaleX(), scale * 1.2);
  EXPECT_DOUBLE_EQ(ring->scaleY(), scale * 1.2);
  EXPECT_DOUBLE_EQ(ring->alpha(), 0.2);
}

}  // namespace
