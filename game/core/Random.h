// The run's one source of chance: the order the selection page pulses its halls in, the gift box's surprise, the
// click sounds, the no-cache value of a web request. It is seeded once per run from the setting `random.seed`, or
// from the clock when that is not set, so that a run given the same seed (and the same input) plays the same.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace platform {
class Settings;
}

namespace core {

class Random {
 public:
  using Engine = std::mt19937_64;

  // Seeded from the settings of the run (core::env()).
  Random();
  explicit Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  // The run's source, made on first use.
  static std::shared_ptr<Random> getInstance();
  // The seed `settings` gives (`random.seed`, a whole number of 0 and up), or one taken from the clock.
  static std::uint64_t seedOf(const platform::Settings* settings);

  std::uint64_t seed() const { return seed_; }
  // For the standard distributions, which each use keeps as its own.
  Engine& engine() { return engine_; }

 private:
  std::uint64_t seed_;
  Engine engine_;
};

// The engine of the run's source.
inline Random::Engine& random() {
  return Random::getInstance()->engine();
}

}  // namespace core
