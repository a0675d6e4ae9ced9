// A game host whose sound service plays from a content folder of the test's own: silent WAV files of exact
// lengths, a sound library naming some of them, and music files under audio/bg/. The test owns every length, so
// pass ends fall on known frames whatever the shipped sound pack holds. The frame ticker runs on the stage.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/core/Env.h"
#include "game/core/Ticker.h"
#include "support/Audio.h"

namespace soundtest {

// A silent mono WAV lasting exactly `ms` (8000 frames a second divide every millisecond evenly).
inline std::string silentWav(int ms) {
  return testing_support::pcmWav(ms, 8000, 1, 0);
}

class SoundHost {
 public:
  explicit SoundHost(const std::string& name = "sound")
      : g(gametest::GameOptions{.loadContent = false}, name), root(g.dataDir / "content") {
    auto& stage = g.host.stage();
    auto& e = core::env();
    g.frames().sound.reset();
    backend = std::make_shared<platform::TimedSoundBackend>(root, g.host.clock());
    e.sound = backend;
    g.frames().sound = stage.addFrameScheduler(*backend);
    backend->addLibrary(library);
    core::Ticker::getInstance()->init(g.host.stagePtr());
  }

  // A library sound `id` of `ms` milliseconds.
  void addSound(const std::string& id, int ms) {
    auto file = root / "sound" / (id + ".wav");
    testing_support::writeFile(file, silentWav(ms));
    library->add(id, file);
  }
  // A sound file at `path` under the content root ("audio/qa/en/i3.mp3": the reader goes by the bytes).
  void addFile(const std::string& path, int ms) { testing_support::writeFile(root / path, silentWav(ms)); }
  void addMusic(const std::string& id, int ms) { addFile("audio/bg/" + id + ".mp3", ms); }

  // Steps whole frames until `ms` have gone by.
  void wait(double ms) { g.host.stepFor(ms); }
  double frameMs() const { return g.host.frameMs(); }

  gametest::GameHost g;
  std::filesystem::path root;
  std::shared_ptr<platform::SoundLibrary> library = std::make_shared<platform::SoundLibrary>();
  std::shared_ptr<platform::TimedSoundBackend> backend;
};

}  // namespace soundtest
