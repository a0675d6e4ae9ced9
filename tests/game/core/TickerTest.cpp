/*
 * Checks the length and factor the frame ticker broadcasts, how it treats a pause, and its silence
 * before init(). The tests move the host's clock by hand and then advance the stage, so each dt is
 * known exactly. TickerHost listens to the ticker and stores what each tick carried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/GameFixture.h"
#include "game/core/Ticker.h"

namespace {

struct Tick {
  unsigned dt;
  double factor;
};

// The ticker on the headless stage, recording every "Ticker" it broadcasts.
struct TickerHost {
  gametest::GameHost g;
  std::shared_ptr<int> receiver = std::make_shared<int>();
  std::vector<Tick> ticks;

  TickerHost() {
    // Moved before init() so that the first dt has to count from init(): a first frame after 125
    // ms is expected to report 125, without these 1000.
    g.host.clock().advance(1000);
    core::Ticker::getInstance()->init(g.host.stagePtr());
    core::Ticker::getInstance()->addListener(receiver, [this](core::Record& r) {
      ticks.push_back({static_cast<unsigned>(r.number("dt")), r.number("factor")});
      EXPECT_EQ(r.text("message"), "Ticker");
    });
  }
  // A frame that comes `ms` after the previous one.
  void frameAfter(double ms) {
    g.host.clock().advance(ms);
    g.host.stage().advanceFrame(g.host.clock().now());
  }
};

TEST(Ticker, FactorIsTheFrameLengthAtTwentyFourFramesASecond) {
  struct Case {
    double ms;
    unsigned dt;
    double factor;
  };
  // The factor is dt * 24 / 1000, so 125 ms gives 3 and 500 ms gives 12. A frame of no length
  // still ticks, with both values 0.
  const Case cases[] = {{125, 125, 3.0}, {250, 250, 6.0}, {500, 500, 12.0}, {0, 0, 0.0}};
  for (const auto& c : cases) {
    TickerHost t;
    t.frameAfter(c.ms);
    ASSERT_EQ(t.ticks.size(), 1u) << c.ms;
    EXPECT_EQ(t.ticks[0].dt, c.dt) << c.ms;
    EXPECT_DOUBLE_EQ(t.ticks[0].factor, c.factor) << c.ms;
  }
}

TEST(Ticker, ResumingNeverCarriesThePause) {
  struct Case {
    const char* name;
    bool framesWhilePaused;
  };
  for (const Case c : {Case{"frames arrive while paused", true}, Case{"no frame arrives while paused", false}}) {
    TickerHost t;
    t.frameAfter(40);
    core::Ticker::getInstance()->setPaused(true);
    // Both ways the clock moves 10000 ms during the pause: 250 frames of 40 ms, or one jump with
    // no frame.
    if (c.framesWhilePaused)
      for (int i = 0; i < 250; ++i) t.frameAfter(40);
    else
      t.g.host.clock().advance(10000);
    EXPECT_EQ(t.ticks.size(), 1u) << c.name;
    core::Ticker::getInstance()->setPaused(false);
    t.frameAfter(40);
    ASSERT_EQ(t.ticks.size(), 2u) << c.name;
    // A ticker that counted the pause would report 10040 here.
    EXPECT_EQ(t.ticks[1].dt, 40u) << c.name;
  }
}

TEST(Ticker, SilentBeforeInitAndOneRecordSharedPerFrame) {
  gametest::GameHost g;
  auto ticker = core::Ticker::getInstance();
  // Holds addresses for comparison; the records are not read after the callback.
  std::vector<core::Record*> seen;
  auto a = std::make_shared<int>(), b = std::make_shared<int>();
  ticker->addListener(a, [&](core::Record& r) { seen.push_back(&r); });
  ticker->addListener(b, [&](core::Record& r) { seen.push_back(&r); });
  g.host.step(3);
  EXPECT_TRUE(seen.empty());
  ticker->init(g.host.stagePtr());
  g.host.step();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
