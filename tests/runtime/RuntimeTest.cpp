// Tweens and timers run on the host's frames and clock, after the frame event, and never outlive their targets.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/DisplayTweens.h"
#include "runtime/Runtime.h"
#include "runtime/Timer.h"
#include "runtime/Tween.h"
#include "runtime/host/HeadlessHost.h"

namespace {

TEST(FrameTime, TweenOfADisplayObjectFollowsTheHostsFramesAfterTheFrameEvent) {
  rt::HeadlessHost host(200, 100);
  auto box = rt::makeObject<rt::Sprite>();
  host.stage().addChild(box);
  std::vector<double> seenAtFrameEvent;
  box->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { seenAtFrameEvent.push_back(box->x()); });
  rt::TweenEngine::getInstance().to(box, 1.0, {{rt::prop::X, 120}, {rt::prop::ALPHA, 0}}, {.ease = rt::Ease::linear()});
  host.step(12);
  EXPECT_NEAR(box->x(), 60, 1e-9);
  EXPECT_NEAR(box->alpha(), 0.5, 1e-9);
  host.step(12);
  EXPECT_DOUBLE_EQ(box->x(), 120);
  ASSERT_EQ(seenAtFrameEvent.size(), 24u);
  // The frame event of frame n sees the value the tween wrote in frame n - 1.
  EXPECT_NEAR(seenAtFrameEvent[12], 60, 1e-9);
}

TEST(FrameTime, ANewHostStartsWithoutTheTweensAndTimersOfTheLastOne) {
  int fired = 0;
  {
    rt::HeadlessHost first(10, 10);
    auto box = rt::makeObject<rt::Sprite>();
    rt::TweenEngine::getInstance().to(box, 1.0, {{rt::prop::X, 50}});
    auto timer = rt::Timer::create(100, 1);
    timer->onTimer([&] { ++fired; }, box);
    timer->start();
    first.step();
  }
  rt::HeadlessHost second(10, 10);
  EXPECT_EQ(rt::TweenEngine::getInstance().count(), 0u);
  second.step(10);
  EXPECT_EQ(fired, 0);
}

TEST(FrameTime, TweenOfAnObjectThatWentIsDroppedWithoutACall) {
  rt::HeadlessHost host(10, 10);
  int updates = 0;
  {
    auto box = rt::makeObject<rt::Sprite>();
    rt::TweenEngine::getInstance().to(box, 1.0, {{rt::prop::Y, 10}}, {.onUpdate = [&] { ++updates; }});
    host.step(2);
  }
  const int before = updates;
  host.step(5);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(rt::TweenEngine::getInstance().count(), 0u);
}

}  // namespace

namespace {

// What one host's runtime moved: a tween's target, a timer's ticks, an enter-frame listener's calls.
struct Moved {
  std::shared_ptr<rt::Sprite> box = rt::makeObject<rt::Sprite>();
  std::shared_ptr<rt::Timer> timer = rt::Timer::create(1, 0);
  int ticks = 0;
  int frames = 0;

  // Puts the three on the current runtime.
  void start() {
    rt::TweenEngine::getInstance().to(box, 10.0, {{rt::prop::X, 1000}}, {.ease = rt::Ease::linear()});
    timer->onTimer([this] { ++ticks; });
    timer->start();
    box->addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) { ++frames; });
  }
  // After `n` frames of its own host: the tween goes 1000 px in 240 frames, the timer ticks every frame.
  void expectFrames(int n) const {
    EXPECT_EQ(frames, n);
    EXPECT_EQ(ticks, n);
    EXPECT_NEAR(box->x(), n * 1000.0 / 240, 1e-9);
  }
};

TEST(Runtime, TwoHostsAliveAtOnceEachStepOnlyTheirOwnTweensTimersAndEnterFrame) {
  rt::HeadlessHost first(10, 10);
  rt::HeadlessHost second(10, 10);
  Moved a, b;
  {
    rt::Runtime::Scope use(&first.runtime());
    a.start();
  }
  b.start();  // the newest host's runtime is the current one
  EXPECT_EQ(first.runtime().tweens().count(), 1u);
  EXPECT_EQ(second.runtime().tweens().count(), 1u);

  first.step(3);
  a.expectFrames(3);
  b.expectFrames(0);
  second.step(2);
  b.expectFrames(2);
  a.expectFrames(3);
}

TEST(Runtime, WhatAFrameStartsStaysWithTheHostOfThatFrame) {
  rt::HeadlessHost first(10, 10);
  rt::HeadlessHost second(10, 10);
  auto box = rt::makeObject<rt::Sprite>();
  rt::TimerScheduler* scheduledOn = nullptr;
  {
    rt::Runtime::Scope use(&first.runtime());
    rt::TweenEngine::getInstance().delayedCall(0, [&] {
      rt::TweenEngine::getInstance().to(box, 1.0, {{rt::prop::Y, 10}});
      scheduledOn = &rt::TimerScheduler::getInstance();
    });
  }
  first.step();
  EXPECT_EQ(scheduledOn, &first.runtime().timers());
  EXPECT_EQ(first.runtime().tweens().count(), 1u);
  EXPECT_EQ(second.runtime().tweens().count(), 0u);
}

struct CountingScheduler : rt::FrameScheduler {
  int steps = 0;
  void advance(double) override { ++steps; }
};

TEST(FrameSubscription, TheSchedulerIsSteppedWhileItsSubscriptionLivesWhereverItMoves) {
  rt::HeadlessHost host(10, 10);
  CountingScheduler counter;
  rt::FrameSubscription kept;
  {
    rt::FrameSubscription first = host.stage().addFrameScheduler(counter);
    host.step();
    kept = std::move(first);
  }  // the moved-from one ends nothing
  host.step();
  EXPECT_EQ(counter.steps, 2);
  EXPECT_TRUE(kept.active());
  kept = rt::FrameSubscription();
  host.step();
  EXPECT_EQ(counter.steps, 2);
  EXPECT_FALSE(kept.active());
}

TEST(FrameSubscription, OutlivesItsStage) {
  CountingScheduler counter;
  rt::FrameSubscription subscription;
  {
    rt::HeadlessHost host(10, 10);
    subscription = host.stage().addFrameScheduler(counter);
    host.step();
  }
  EXPECT_FALSE(subscription.active());
  subscription.reset();
  EXPECT_EQ(counter.steps, 1);
}

}  // namespace
