// The floor that a frame's cost is set against: a memset and a memcpy of a whole frame's bytes, timed in the
// same run as the frame, so that the ratios compare across machines. Each frame benchmark reports its costs
// through report(): NAME_ms beside NAME_per_memset and NAME_per_memcpy.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace benchfloor {

template <class F>
double millisecondsPerRun(int runs, F&& f) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Milliseconds per run of `timed` alone, with `untimed` run before each (the logic step before a paint).
template <class U, class T>
double millisecondsOfPart(int runs, U&& untimed, T&& timed) {
  double ms = 0;
  for (int i = 0; i < runs; ++i) {
    untimed();
    auto start = std::chrono::steady_clock::now();
    timed();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return ms / runs;
}

class FrameFloor {
 public:
  FrameFloor(int width, int height) : a_(std::size_t(width) * height * 4, 1), b_(a_.size(), 2) {
    auto set = [&] {
      std::memset(a_.data(), 0, a_.size());
      benchmark::DoNotOptimize(a_.data());
      benchmark::ClobberMemory();
    };
    auto copy = [&] {
      std::memcpy(a_.data(), b_.data(), a_.size());
      benchmark::DoNotOptimize(a_.data());
      benchmark::ClobberMemory();
    };
    set();
    copy();
    memsetMs_ = millisecondsPerRun(60, set);
    memcpyMs_ = millisecondsPerRun(60, copy);
  }
  double memsetMs() const { return memsetMs_; }
  double memcpyMs() const { return memcpyMs_; }

  void report(benchmark::State& state, const std::string& name, double ms) const {
    state.counters[name + "_ms"] = ms;
    state.counters[name + "_per_memset"] = ms / memsetMs_;
    state.counters[name + "_per_memcpy"] = ms / memcpyMs_;
  }
  void reportFloor(benchmark::State& state) const {
    state.counters["memset_ms"] = memsetMs_;
    state.counters["memcpy_ms"] = memcpyMs_;
  }

 private:
  std::vector<unsigned char> a_, b_;
  double memsetMs_ = 0, memcpyMs_ = 0;
};

}  // namespace benchfloor
