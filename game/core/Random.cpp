/*
 * Picks the run's seed from the settings or the clock and keeps the one generator among the
 * singletons.
 */
#include "game/core/Random.h"

#include <chrono>
#include <string>

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "platform/Settings.h"
#include "runtime/Trace.h"

namespace core {

namespace {
constexpr const char* TRACE = "core.Random";
constexpr const char* SEED_KEY = "random.seed";
}  // namespace

std::uint64_t Random::seedOf(const platform::Settings* settings) {
  if (settings) {
    // The default of -1 falls through to the clock like any negative seed; the trace is only for a
    // setting that is not null.
    const std::int64_t seed = settings->getInt(SEED_KEY, -1);
    if (seed >= 0) return static_cast<std::uint64_t>(seed);
    if (!settings->get(SEED_KEY).isNull())
      rt::trace(TRACE, std::string(SEED_KEY) + " is not a whole number of 0 and up");
  }
  // A number of at most ten digits, easy to pass back with --set random.seed=N.
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // The remainder lies in 0 to 2147483646, so 5000000000 ticks give 705032706.
  return static_cast<std::uint64_t>(ticks) % 2147483647u;
}

Random::Random() : Random(seedOf(env().settings.get())) {}

std::shared_ptr<Random> Random::getInstance() {
  return Singletons::get<Random>();
}

}  // namespace core
