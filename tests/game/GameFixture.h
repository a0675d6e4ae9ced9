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

#include "game/core/Env.h"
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

    core::Env e;
    e.stage = host.stagePtr();
    e.clock = host.sharedClock();
    e.settings = std::make_shared<platform::Settings>(platform::Settings::load(
        {MUSEUM_CONTENT_DIR, dataDir / "no-user-settings.json", {}, [](const char*) -> const char* {
           return nullptr;
         }}));
    e.device.platform = o.platform;
    e.device.language = o.language;
    e.device.dpi = o.dpi;
    e.device.multitouch = o.multitouch;
    e.device.os = o.platform == "ios" ? "iPhone OS 16.4" : "Linux 6.1.0";
    e.device.manufacturer =
        o.platform == "ios" ? "iOS device" : (o.platform == "android" ? "Android Linux" : "Desktop Linux");
    e.storage = std::make_shared<platform::Storage>(dataDir / "store");
    e.http = std::make_shared<platform::HttpClient>();
    e.modules = std::make_shared<platform::ModuleLoader>(MUSEUM_CONTENT_DIR);
    e.sound = std::make_shared<platform::TimedSoundBackend>(MUSEUM_CONTENT_DIR, host.clock());
    e.urlOpener = std::make_shared<platform::UrlOpener>([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.empty() ? std::string() : argv.back());
      return true;
    });
    e.extensions = std::make_shared<platform::ExtensionRegistry>();
    e.alerts = std::make_shared<platform::AlertRegistry>();
    e.activation = std::make_shared<platform::AppActivation>();
    auto& stage = host.stage();
    frames.http = stage.addFrameScheduler(*e.http);
    frames.modules = stage.addFrameScheduler(*e.modules);
    frames.sound = stage.addFrameScheduler(*e.sound);
    frames.extensions = stage.addFrameScheduler(*e.extensions);
    core::setEnv(e);
  }
  ~GameHost() {
    core::Singletons::resetAll();
    frames = {};
    core::setEnv({});
    rt::Library::instance().reset();
  }
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  rt::HeadlessHost host;
  // The services' places in the stage's frames; a test that swaps a service in replaces its subscription.
  struct Frames {
    rt::FrameSubscription http, modules, sound, extensions;
  } frames;
  std::filesystem::path dataDir;
  std::vector<std::string> opened;  // addresses given to the URL opener
};

}  // namespace gametest
