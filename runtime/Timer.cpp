/*
 * Runs repeating delays on a scheduler's frame time and makes the registered calls when one falls
 * due. start() sets the first due time and hands the timer to a scheduler, whose advance() then
 * ticks it. Being running and being scheduled are separate states: a timer stopped during a pass
 * stays listed until the sweep that follows it.
 */
#include "runtime/Timer.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace rt {

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

// The flag is stored because an empty weak pointer also counts as expired; without it, a call
// given no receiver would be swept.
void Timer::onTimer(std::function<void()> fn, const std::shared_ptr<const void>& receiver) {
  timerCalls_.push_back({std::move(fn), receiver, receiver != nullptr});
}

void Timer::onTimerComplete(std::function<void()> fn, const std::shared_ptr<const void>& receiver) {
  completeCalls_.push_back({std::move(fn), receiver, receiver != nullptr});
}

void Timer::start() {
  if (running_) return;
  // A timer still kept by a scheduler stays with it; otherwise it joins the current runtime's.
  TimerScheduler& scheduler = scheduled_ ? *scheduler_ : TimerScheduler::getInstance();
  running_ = true;
  dueMs_ = scheduler.now() + std::max(delayMs_, 0.0);
  // A timer stopped and restarted within one pass is still listed; adding it again would tick it
  // twice a frame.
  if (!scheduled_) scheduler.add(shared_from_this());
}

void Timer::stop() {
  running_ = false;
  if (scheduled_) scheduler_->sweep();
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::sweepCalls() {
  auto gone = [](const Call& c) { return c.hasReceiver && c.receiver.expired(); };
  std::erase_if(timerCalls_, gone);
  std::erase_if(completeCalls_, gone);
}

void Timer::fire(const std::vector<Call>& calls) {
  // Over a copy: calls added or a timer dropped by a call cannot disturb the walk; a receiver is kept alive while
  // its call runs.
  const std::vector<Call> now = calls;
  for (const Call& call : now) {
    std::shared_ptr<const void> receiver = call.receiver.lock();
    if (call.hasReceiver && !receiver) continue;
    call.fn();
  }
}

void Timer::tick(double nowMs) {
  sweepCalls();
  if (timerCalls_.empty() && completeCalls_.empty()) {
    running_ = false;
    return;
  }
  if (nowMs < dueMs_) return;
  ++count_;
  const double delay = std::max(delayMs_, 0.0);
  dueMs_ += delay;
  // With a delay of 100 and a tick due at 200, a frame at 350 fires once; 300 has passed too, so
  // the next is due at 450.
  if (dueMs_ <= nowMs) dueMs_ = nowMs + delay;
  const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
  // Cleared before the calls, so that one of them can start() the timer again and have that stand.
  if (last) running_ = false;
  fire(timerCalls_);
  if (last) fire(completeCalls_);
}

TimerScheduler& TimerScheduler::getInstance() {
  return Runtime::current().timers();
}

void TimerScheduler::reset() {
  for (auto& timer : timers_) {
    // Others may still hold these timers, so each must lose its pointer to this scheduler before
    // the list goes.
    timer->running_ = false;
    timer->scheduled_ = false;
    timer->scheduler_ = nullptr;
  }
  timers_.clear();
  clock_.reset();
}

void TimerScheduler::setClock(std::shared_ptr<const Clock> clock) {
  clock_.set(std::move(clock));
}

double TimerScheduler::now() const {
  return clock_.now();
}

void TimerScheduler::add(std::shared_ptr<Timer> timer) {
  timer->scheduled_ = true;
  timer->scheduler_ = this;
  timers_.push_back(std::move(timer));
}

void TimerScheduler::advance(double nowMs) {
  if (!clock_.begin(nowMs)) return;
  const double stepMs = clock_.now();
  // By index: timers started by a call are appended and looked at in this same pass.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    std::shared_ptr<Timer> timer = timers_[i];
    if (timer->running_) timer->tick(stepMs);
  }
  clock_.end();
  sweep();
}

void TimerScheduler::sweep() {
  // Erasing during a pass would shift the indexes advance() is walking.
  if (clock_.stepping()) return;
  std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) {
    if (t->running_) return false;
    t->scheduled_ = false;
    t->scheduler_ = nullptr;
    return true;
  });
}

}  // namespace rt
