// Something the frame loop steps once a frame, after the enter-frame event, the tweens and the timers, and before
// rendering: network replies, module loads, sound ends and the network monitor in platform/.
#pragma once

#include <cstdint>
#include <memory>

namespace rt {

class Stage;

class FrameScheduler {
 public:
  virtual ~FrameScheduler() = default;
  virtual void advance(double nowMs) = 0;
};

// A scheduler's place in a stage's frames (Stage::addFrameScheduler). It leaves the frames when the subscription
// goes or is reset; the stage is held weakly, so a subscription may outlive it.
class [[nodiscard]] FrameSubscription {
 public:
  FrameSubscription() = default;
  ~FrameSubscription() { reset(); }
  FrameSubscription(FrameSubscription&& other) noexcept;
  FrameSubscription& operator=(FrameSubscription&& other) noexcept;
  FrameSubscription(const FrameSubscription&) = delete;
  FrameSubscription& operator=(const FrameSubscription&) = delete;

  // Takes the scheduler out of the stage's frames now.
  void reset();
  // Whether the scheduler is still in the frames of a stage that lives.
  bool active() const;

 private:
  friend class Stage;
  FrameSubscription(std::weak_ptr<Stage> stage, std::uint64_t id) : stage_(std::move(stage)), id_(id) {}

  std::weak_ptr<Stage> stage_;
  std::uint64_t id_ = 0;
};

}  // namespace rt
