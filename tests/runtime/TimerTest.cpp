/*
 * Drives the timer scheduler by hand on a manual clock, at 24 frames a second, and checks on which
 * frame each call comes. A test makes timers, starts them, and moves time on with framesTo, which
 * sets the clock and then advances the scheduler once per frame. The scheduler is a single shared
 * instance, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Timer.h"

namespace {

// Multiplying before dividing keeps whole seconds exact: frame 24 is 1000 ms.
double ms(int n) {
  return n * 1000.0 / 24;
}

struct Receiver {
  std::vector<std::string> log;
};

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers.reset();
    timers.setClock(clock);
  }
  void TearDown() override { timers.reset(); }

  // Visits every frame in between instead of jumping, so a tick lands on the frame it would in a
  // real run. The clock is set before advance, because a timer started inside a call takes its
  // start from it. The target must not be below the current frame.
  void framesTo(int last) {
    for (int n = frameNo + 1; n <= last; ++n) {
      clock->set(ms(n));
      timers.advance(clock->now());
    }
    frameNo = last;
  }

  std::shared_ptr<rt::ManualClock> clock = std::make_shared<rt::ManualClock>();
  rt::TimerScheduler& timers = rt::TimerScheduler::getInstance();
  int frameNo = 0;
};

TEST_F(TimerTest, TicksAtTheFirstFrameOnOrAfterEachDelay) {
  auto r = std::make_shared<Receiver>();
  auto timer = rt::Timer::create(100, 3);
  timer->onTimer([&] { r->log.push_back("timer " + std::to_string(timer->currentCount())); }, r);
  timer->onTimerComplete([&] { r->log.push_back("complete"); }, r);
  timer->start();
  struct Row {
    int frame;  // at frame ms: 2 = 83, 3 = 125, 4 = 167, 5 = 208, 7 = 292, 8 = 333
    std::size_t calls;
  };
  // Ticks are due at 100, 200 and 300 ms, so they come at frames 3, 5 and 8. Counting from the
  // late tick at 125 ms would move the second to frame 6. Frame 8 adds two calls, the last tick
  // and the completion.
  const Row rows[] = {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 4}, {30, 4}};
  for (const Row& row : rows) {
    framesTo(row.frame);
    EXPECT_EQ(r->log.size(), row.calls) << "frame " << row.frame;
  }
  EXPECT_EQ(r->log, (std::vector<std::string>{"timer 1", "timer 2", "timer 3", "complete"}));
  EXPECT_FALSE(timer->running());
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItAndStartWaitsAFullDelay) {
  int ticks = 0;
  auto timer = rt::Timer::create(100);
  timer->onTimer([&] { ++ticks; });
  timer->start();
  framesTo(3);  // tick at 125 ms
  timer->stop();
  framesTo(10);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer->currentCount(), 1);
  timer->start();  // at 417 ms: next tick due at 517 ms, frame 13
  framesTo(12);
  EXPECT_EQ(ticks, 1);
  framesTo(13);
  EXPECT_EQ(ticks, 2);
  timer->reset();
  EXPECT_EQ(timer->currentCount(), 0);
  EXPECT_FALSE(timer->running());
  framesTo(30);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, StartedTimerFiresWithNobodyElseHoldingIt) {
  auto r = std::make_shared<Receiver>();
  {
    auto oneShot = rt::Timer::create(5000, 1);
    oneShot->onTimer([&] { r->log.push_back("timer"); }, r);
    oneShot->start();
  }
  // The delay ends exactly at frame 120, so frame 119 must still be silent.
  framesTo(119);  // 4958 ms
  EXPECT_TRUE(r->log.empty());
  framesTo(121);
  EXPECT_EQ(r->log, std::vector<std::string>{"timer"});
}

TEST_F(TimerTest, GoneReceiverIsNeverCalledAndLeavesOthersAlone) {
  auto gone = std::make_shared<Receiver>();
  auto stays = std::make_shared<Receiver>();
  int goneCalls = 0;
  auto shared = rt::Timer::create(100, 2);
  shared->onTimer([&] { ++goneCalls; }, gone);
  shared->onTimer([&] { stays->log.push_back("timer"); }, stays);
  shared->onTimerComplete([&] { ++goneCalls; }, gone);
  shared->start();
  auto alone = rt::Timer::create(100);
  alone->onTimer([&] { ++goneCalls; }, gone);
  alone->start();
  // The receiver is held weakly: this destroys it, and its calls drop out while the other receiver
  // of the shared timer still gets both ticks.
  gone.reset();
  framesTo(10);
  EXPECT_EQ(goneCalls, 0);
  EXPECT_EQ(stays->log, (std::vector<std::string>{"timer", "timer"}));
  EXPECT_FALSE(alone->running()) << "a timer left with no call stops";
}

TEST_F(TimerTest, CallsMayStopStartOrDropTimersDuringATick) {
  std::vector<std::string> log;
  auto second = rt::Timer::create(100);
  second->onTimer([&] { log.push_back("second"); });
  auto first = rt::Timer::create(100, 1);
  first->onTimer([&] {
    log.push_back("first");
    second->stop();
    // A zero delay is due at once, so this timer fires within the same advance. The scheduler
    // keeps it alive after the local pointer goes.
    auto late = rt::Timer::create(0, 1);
    late->onTimer([&] { log.push_back("late"); });
    late->start();
  });
  first->start();
  second->start();
  framesTo(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
  first.reset();
  second.reset();  // the scheduler no longer holds the stopped one: it is freed here
  framesTo(10);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
