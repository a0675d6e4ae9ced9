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

namespace soundtest {

// A silent 16-bit mono PCM WAV lasting exactly `ms` at 8000 frames a second.
inline std::string silentWav(int ms) {
  const uint32_t frames = static_cast<uint32_t>(8 * ms);
  const uint32_t bytes = frames * 2;
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  std::string out = "RIFF" + u32(36 + bytes) + "WAVE";
  out += "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) + u16(16);
  out += "data" + u32(bytes) + std::string(bytes, '\0');
  return out;
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  FILE* f = std::fopen(p.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class SoundHost {
 public:
  explicit SoundHost(const std::string& name = "sound")
      : g(gametest::GameOptions{.loadContent = false}, name), root(g.dataDir / "content") {
    auto& stage = g.host.stage();
    auto& e = core::env();
    stage.removeFrameScheduler(*e.sound);
    backend = std::make_shared<platform::TimedSoundBackend>(root, g.host.clock());
    e.sound = backend;
    stage.addFrameScheduler(*backend);
    backend->addLibrary(library);
    core::Ticker::getInstance()->init(g.host.stagePtr());
  }

  // A library sound `id` of `ms` milliseconds.
  void addSound(const std::string& id, int ms) {
    auto file = root / "sound" / (id + ".wav");
    writeBytes(file, silentWav(ms));
    library->add(id, file);
  }
  // A sound file at `path` under the content root ("audio/qa/en/i3.mp3": the reader goes by the bytes).
  void addFile(const std::string& path, int ms) { writeBytes(root / path, silentWav(ms)); }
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
