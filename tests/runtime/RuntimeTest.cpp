// Tweens and timers run on the host's frames and clock, after the frame event, and never outlive their targets.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/DisplayTweens.h"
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
