#include "game/core/Time.h"

#include "game/core/Env.h"

namespace core {

double nowMs() {
  static const rt::MonotonicClock fallback;
  return env().clock ? env().clock->now() : fallback.now();
}

}  // namespace core
