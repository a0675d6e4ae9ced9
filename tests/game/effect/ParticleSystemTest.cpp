/*
 * Drives a particle system frame by frame on a headless stage and checks its births, its
 * particles' changes over life, its bounds and its end. Emitter joins host, ticker and system:
 * frameAfter() moves the clock, then advances the stage, and the ticker passes the frame on to the
 * system. The first test runs on the defaults and so checks ranges; tests that need exact values
 * take the variances out through straight(). A stopped system lives on until its last particle
 * ends and then leaves its parent, unless stop(true) cuts it short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/GameFixture.h"
#include "game/core/Ticker.h"
#include "game/effect/ParticleSystem.h"

namespace {

// Handed to ParticleSystem::make() as the function that supplies a particle's picture. The square
// runs from -4 to 4 on both axes, so it stays centred on its position when scaled.
std::shared_ptr<rt::DisplayObject> dot() {
  auto s = std::make_shared<rt::Sprite>();
  rt::ArtPrimitive r;
  r.x = -4;
  r.y = -4;
  r.width = 8;
  r.height = 8;
  r.fill = 0xFFFFA020;
  s->setArt(std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r}));
  return s;
}

// An emitter of small dots on the headless stage, stepped by the game's ticker.
struct Emitter {
  gametest::GameHost g;
  std::shared_ptr<effect::ParticleSystem> system;

  explicit Emitter(const nlohmann::json& config = nlohmann::json::object()) {
    // The ticker broadcasts nothing before init(), so without this the frames would not move the
    // system.
    core::Ticker::getInstance()->init(g.host.stagePtr());
    system = effect::ParticleSystem::make(dot, config);
    system->setX(640);
    system->setY(360);
    g.host.stage().addChild(system);
  }
  void frameAfter(double ms) {
    g.host.clock().advance(ms);
    g.host.stage().advanceFrame(g.host.clock().now());
  }
};

// One particle that flies straight at `angle` degrees with no gravity and no spread.
nlohmann::json straight(double y, double angle) {
  return {{"emitter", {{"x", 0}, {"y", y}}},
          {"emitterVariance", {{"x", 0}, {"y", 0}}},
          {"emitAngle", angle},
          {"emitAngleVariance", 0},
          {"gravity", {{"y", 0}}},
          {"startParticles", 1},
          {"maxParticles", 2},
          {"lifespanVariance", 0}};
}

TEST(ParticleSystem, DefaultsMakeTenThenOneEverySeventyFiveToOneHundredTwentyFiveMsUpToFifty) {
  Emitter e;
  e.system->start();
  EXPECT_EQ(e.system->liveCount(), 10u);
  std::vector<double> births;
  std::size_t most = 0, before = 10;
  for (double t = 5; t <= 7000; t += 5) {
    e.frameAfter(5);
    std::size_t n = e.system->liveCount();
    most = std::max(most, n);
    // A birth shows as the live count rising by exactly one between two frames; a particle ending
    // in the same frame would hide it.
    if (t < 4600 && n == before + 1) births.push_back(t);  // before the first of the ten can end
    before = n;
  }
  EXPECT_EQ(most, 50u);
  EXPECT_EQ(e.system->numChildren(), 50);  // the pool, never grown
  ASSERT_GT(births.size(), 20u);
  // The first new particle comes with the first frame; the random gap applies from there on.
  EXPECT_EQ(births[0], 5);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < births.size(); ++i) gaps.push_back(births[i] - births[i - 1]);
  auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
  EXPECT_GE(*shortest, 75);
  EXPECT_LE(*longest, 125);
  EXPECT_LT(*shortest, *longest);  // the gap is drawn afresh each time
}

TEST(ParticleSystem, AConfigurationIsLaidOverTheDefaults) {
  gametest::TraceCapture trace;
  Emitter e({{"startParticles", 50}, {"maxParticles", 50}, {"sparkle", 3}, {"startRed", 1}, {"emitter", {{"y", 5}}}});
  EXPECT_EQ(trace.countContaining("[effect.ParticleSystem] WARNING:无法识别的参数 [ sparkle ]"), 1u);
  // The one warning is for sparkle: startRed is a known parameter and passes without one.
  EXPECT_EQ(trace.countContaining("WARNING"), 1u);
  EXPECT_EQ(e.system->config()["sparkle"], 3);
  // Nested objects are merged key by key: giving y alone leaves the default x in place.
  EXPECT_EQ(e.system->config()["emitter"]["x"], 0);
  EXPECT_EQ(e.system->config()["emitter"]["y"], 5);
  EXPECT_EQ(e.system->config()["emitterVariance"]["x"], 10);
  e.system->start();
  // 50 were asked for and maxParticles allows 50, yet start() makes no more than 30 at once.
  EXPECT_EQ(e.system->liveCount(), 30u);
}

TEST(ParticleSystem, ScaleAndAlphaChangeOneStepATickOverTheLife) {
  nlohmann::json c = straight(0, -90);
  c.update({{"startScale", 1}, {"endScale", 2}, {"lifespan", 1000}, {"startAlpha", 0.5}, {"endAlpha", 1}});
  Emitter e(c);
  e.system->start();
  auto first = e.system->particles()[0].view();
  e.frameAfter(50);
  // One tick of 50 ms is a twentieth of the 1000 ms life, so the scale goes from 1 to 1 + (2 - 1)
  // / 20 = 1.05. After ten ticks half the life is over: scale 1.5, alpha 0.5 + 0.5 / 2 = 0.75.
  EXPECT_NEAR(first->scaleX(), 1.05, 1e-9);
  for (int i = 1; i < 10; ++i) e.frameAfter(50);
  EXPECT_NEAR(first->scaleX(), 1.5, 1e-9);
  EXPECT_NEAR(first->scaleY(), 1.5, 1e-9);
  EXPECT_NEAR(first->alpha(), 0.75, 1e-9);
}

TEST(ParticleSystem, AParticleEndsAtABoundOnlyWhileMovingOutward) {
  struct Case {
    double y;
    double angle;
    int endsInFrame;  // 0: still flying after ten
  };
  // y grows downward, so 90 degrees flies down and -90 up. The first particle goes from 290 out
  // past 300 and ends; the second starts beyond the bound at 400 but heads back in, so it must
  // live on.
  for (const Case c : {Case{290, 90, 3}, Case{400, -90, 0}}) {
    nlohmann::json config = straight(c.y, c.angle);
    // Given as text on purpose of the case: the bound has to work as a string too.
    config["maxY"] = "300";
    Emitter e(config);
    e.system->start();
    e.system->stop();  // no more particles: the one alone says when the system ends
    int ended = 0;
    for (int i = 1; i <= 10 && !ended; ++i) {
      e.frameAfter(40);
      if (e.system->hasEnded()) ended = i;
    }
    EXPECT_EQ(ended, c.endsInFrame) << c.y;
  }
}

TEST(ParticleSystem, FadingOutNeverGoesBelowTransparentAndNoLifeEndsAtOnce) {
  struct Case {
    double lifespan;
    double fadeOut;
    std::vector<double> alphas;  // after each frame of 40 ms, until the system ends
  };
  // With a life of 40 ms and a fade of 100 ms, each 40 ms frame after the first takes 0.4 off: 1,
  // 0.6, 0.2, then 0 where plain subtraction would give -0.2. A life of zero or less ends in the
  // first frame, so no alpha is recorded.
  const Case cases[] = {{40, 100, {1, 0.6, 0.2, 0}}, {0, 0, {}}, {-50, 0, {}}};
  for (const auto& c : cases) {
    nlohmann::json config = straight(0, -90);
    config.update({{"lifespan", c.lifespan}, {"fadeOut", c.fadeOut}, {"startAlpha", 1}, {"endScale", 2}});
    Emitter e(config);
    e.system->start();
    e.system->stop();
    auto sprite = e.system->particles()[0].view();
    std::vector<double> alphas;
    for (int i = 0; i < 10 && !e.system->hasEnded(); ++i) {
      e.frameAfter(40);
      // The scale has to go from its start to 2 over the life; dividing by a life of 0 would show
      // here as infinity or NaN.
      EXPECT_TRUE(std::isfinite(sprite->scaleX())) << c.lifespan;
      if (!e.system->hasEnded()) alphas.push_back(sprite->alpha());
    }
    EXPECT_TRUE(e.system->hasEnded()) << c.lifespan;
    ASSERT_EQ(alphas.size(), c.alphas.size()) << c.lifespan;
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.alphas[i], 1e-9) << c.lifespan << " " << i;
  }
}

TEST(ParticleSystem, StopLetsTheLiveOnesFinishAndStopTrueEndsAtOnceForGood) {
  {
    // A fixed life of 300 ms outlasts the first two 40 ms frames, so the count can hold still
    // after stop(), and is well over after the ten frames that follow.
    Emitter e({{"lifespan", 300}, {"lifespanVariance", 0}});
    e.system->start();
    e.frameAfter(40);
    std::size_t live = e.system->liveCount();
    e.system->stop();
    e.frameAfter(40);
    EXPECT_EQ(e.system->liveCount(), live);  // none made, none ended yet
    EXPECT_NE(e.system->parent(), nullptr);
    for (int i = 0; i < 10; ++i) e.frameAfter(40);
    EXPECT_EQ(e.system->parent(), nullptr);
    EXPECT_EQ(e.system->numChildren(), 0);
  }
  {
    Emitter e;
    e.system->start();
    e.frameAfter(40);
    e.system->stop(true);
    EXPECT_EQ(e.system->parent(), nullptr);
    EXPECT_EQ(e.system->numChildren(), 0);
    // A system ended by stop(true) cannot be restarted: this call must make no particles.
    e.system->start();
    e.frameAfter(40);
    EXPECT_EQ(e.system->liveCount(), 0u);
    EXPECT_TRUE(e.system->isStopped());
  }
}

}  // namespace
