// Timers in the classic style: a delay in milliseconds and a repeat count (0: without end), started, stopped and
// reset by their owner; "timer" calls at each tick, "timerComplete" calls after the last. Stepped once a frame by
// the TimerScheduler on the injected clock.
//
// A running timer is kept by the scheduler (a started timer fires even when nobody else holds it); its receivers
// are held weakly: a call whose receiver has gone is never made and is swept, and a running timer left with no
// call at all stops. A tick is due `delay` ms after the one before it (after start() for the first). Each frame
// fires a timer at most once; when the frames fell behind by a whole delay, the next tick is due `delay` ms after
// the late one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Scheduler.h"
#include "runtime/TweenClock.h"

namespace rt {

class TimerScheduler;

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);

  // With a receiver, the call is held against it weakly; without one it lasts as long as the timer.
  void onTimer(std::function<void()> fn, const std::shared_ptr<const void>& receiver = nullptr);
  void onTimerComplete(std::function<void()> fn, const std::shared_ptr<const void>& receiver = nullptr);

  // Starts counting a full delay from now; does nothing while running.
  void start();
  // Stops ticking and keeps the count.
  void stop();
  // Stops ticking and sets the count back to 0.
  void reset();

  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delayMs_; }
  int repeatCount() const { return repeatCount_; }

 private:
  friend class TimerScheduler;
  struct Call {
    std::function<void()> fn;
    std::weak_ptr<const void> receiver;
    bool hasReceiver;
  };
  Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {}
  // Runs the calls whose receivers live.
  static void fire(const std::vector<Call>& calls);
  void sweepCalls();
  void tick(double nowMs);

  double delayMs_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  bool scheduled_ = false;
  TimerScheduler* scheduler_ = nullptr;  // the one that keeps it while scheduled
  double dueMs_ = 0;
  std::vector<Call> timerCalls_;
  std::vector<Call> completeCalls_;
};

class Runtime;

class TimerScheduler : public FrameScheduler {
 public:
  // The current runtime's timers (see Runtime.h).
  static TimerScheduler& getInstance();
  ~TimerScheduler() override { reset(); }
  TimerScheduler(const TimerScheduler&) = delete;
  TimerScheduler& operator=(const TimerScheduler&) = delete;

  // Forgets every timer (they stop, keeping their counts) and the clock.
  void reset();
  // Set once by the host (tests: a ManualClock). A second clock is refused with a trace line.
  void setClock(std::shared_ptr<const Clock> clock);
  void advance(double nowMs) override;

 private:
  friend class Timer;
  friend class Runtime;
  TimerScheduler() : clock_("rt.TimerScheduler") {}
  double now() const;
  void add(std::shared_ptr<Timer> timer);
  void sweep();

  StepClock clock_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace rt
