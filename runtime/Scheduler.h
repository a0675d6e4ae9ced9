// Something the frame loop steps once a frame, after the enter-frame event and before rendering:
// tweens, delayed calls and timers in the runtime; network replies, module loads and sound ends in platform/.
#pragma once

namespace rt {

class FrameScheduler {
 public:
  virtual ~FrameScheduler() = default;
  virtual void advance(double nowMs) = 0;
};

}  // namespace rt
