// The one source of time for the runtime. The desktop host reads the monotonic clock;
// tests and the headless player drive a manual clock frame by frame.
#pragma once

#include <chrono>
#include <memory>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; never goes backwards.
  virtual double now() const = 0;
};

class MonotonicClock : public Clock {
 public:
  MonotonicClock() : start_(std::chrono::steady_clock::now()) {}
  double now() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class ManualClock : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double ms) {
    if (ms > 0) now_ += ms;
  }
  void set(double ms) {
    if (ms > now_) now_ = ms;
  }

 private:
  double now_ = 0;
};

}  // namespace rt
