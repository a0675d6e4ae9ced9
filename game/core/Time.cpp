/*
 * Looks the clock up afresh on each call and leaves a trace line before throwing when there is
 * none.
 */
#include "game/core/Time.h"

#include <stdexcept>

#include "game/core/Env.h"
#include "runtime/Trace.h"

namespace core {

double nowMs() {
  if (!env().clock) {
    rt::trace("core.Time", "the time was asked for before the host set a clock");
    throw std::logic_error("core::nowMs: no clock set");
  }
  return env().clock->now();
}

}  // namespace core
