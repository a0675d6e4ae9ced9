// Sounds of exact lengths for the exhibits' tests: silent files added to the run's sound service, so that an
// effect started by an exhibit is heard (and kept by the sound controller) for as long as the test says.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "game/GameFixture.h"
#include "game/core/Env.h"
#include "platform/Sound.h"
#include "support/Audio.h"

namespace exhibittest {

inline void giveSounds(gametest::GameHost& g, std::initializer_list<std::pair<const char*, int>> sounds) {
  auto backend = std::dynamic_pointer_cast<platform::TimedSoundBackend>(core::env().sound);
  ASSERT_TRUE(backend);
  auto library = std::make_shared<platform::SoundLibrary>();
  for (const auto& [id, ms] : sounds) {
    auto file = g.dataDir / "sound" / (std::string(id) + ".wav");
    testing_support::writeFile(file, testing_support::pcmWav(ms, 8000, 1, 0));
    library->add(id, file);
  }
  backend->addLibrary(library);
}

}  // namespace exhibittest
