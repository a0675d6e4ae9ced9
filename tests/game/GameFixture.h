// The headless game for scenario tests: a stage on the manual clock, the device services of a test run (sound that
// plays nothing and ends on the manual clock, storage in a fresh folder, the shipped settings, no native extension,
// no alert dialog, a URL opener that records instead of launching), and a fresh set of single instances.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/host/HeadlessHost.h"
#include "support/Files.h"

namespace gametest {

inline std::filesystem::path freshDir(const std::string& name) {
  return testing_support::tempDir("game-" + name);
}
using testing_support::TraceCapture;
using testing_support::writeFile;

struct GameOptions {
  int width = 1920;
  int height = 1080;
  std::string language = "en-US";
  std::string platform = "desktop";
  double dpi = 72;
  bool multitouch = true;
  bool loadContent = true;  // the shipped content pack's symbols
  std::filesystem::path quizLibrary = {};  // where the game screen looks for the quiz module; empty: the built one
};

class GameHost {
 public:
  explicit GameHost(const GameOptions& o = {}, const std::string& name = "game")
      : host(o.width, o.height, 24), dataDir(freshDir(name)) {
    core::Singletons::resetAll();
    auto& lib = rt::Library::instance();
    lib.reset();
    lib.setContentRoot(MUSEUM_CONTENT_DIR);
    if (o.loadContent && std::filesystem::exists(std::filesystem::path(MUSEUM_CONTENT_DIR) / "symbols"))
      lib.loadSymbolFolder("symbols");

    // The device as a developer picks it on the desktop: with the settings that override what the host reports.
    core::EnvOptions e = core::EnvOptions::isolated(MUSEUM_CONTENT_DIR, dataDir);
    e.args = {"--set", "device.platform=" + o.platform, "--set", "device.language=" + o.language};
    e.dpi = o.dpi;
    e.multitouch = o.multitouch;
    e.openUrl = [this](const std::vector<std::string>& argv) {
      opened.push_back(argv.empty() ? std::string() : argv.back());
      return true;
    };
    env = std::make_unique<core::RunEnv>(host.stagePtr(), host.sharedClock(), e);
  }
  // The services' places in the stage's frames; a test that swaps a service in replaces its subscription.
  core::RunEnv::Frames& frames() { return env->frames; }
  ~GameHost() {
    core::Singletons::resetAll();
    env.reset();
    rt::Library::instance().reset();
  }
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  rt::HeadlessHost host;
  std::filesystem::path dataDir;
  std::vector<std::string> opened;  // addresses given to the URL opener
  std::unique_ptr<core::RunEnv> env;
};

}  // namespace gametest
