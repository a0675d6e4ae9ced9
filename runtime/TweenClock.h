// The time seen by a once-a-frame scheduler (the tween engine, the timers): the injected clock between frames, the
// frame's own time while a frame is being stepped, so every callback of one frame sees one time.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/Clock.h"

namespace rt {

class StepClock {
 public:
  explicit StepClock(std::string_view traceName) : traceName_(traceName) {}

  // Set once; a second, different clock is refused with a trace line under the scheduler's name.
  void set(std::shared_ptr<const Clock> clock);
  void reset();
  double now() const;
  bool stepping() const { return stepping_; }
  // Enters a frame at nowMs (never before the last one); false, with a trace line, when already inside one.
  bool begin(double nowMs);
  void end();

 private:
  std::string_view traceName_;
  std::shared_ptr<const Clock> clock_;
  bool stepping_ = false;
  double stepMs_ = 0;
  double lastMs_ = 0;
};

}  // namespace rt
