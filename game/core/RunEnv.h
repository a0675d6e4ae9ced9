// The one place where a run's device services (core::Env) are built, for the desktop window, the headless player,
// the tests and the benchmarks alike. While a RunEnv lives, its services are core::env() and their frame
// schedulers are on the stage; when it goes, both are taken back.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Env.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "runtime/Clock.h"
#include "runtime/Scheduler.h"
#include "runtime/Stage.h"

namespace core {

struct EnvOptions {
  std::filesystem::path contentRoot;  // the content pack: settings.json, the sound module, the sounds
  // The settings: content/settings.json, the user's file, MUSEUM_SETTINGS from the environment, then the --set
  // options of the command line.
  std::vector<std::string> args;
  std::optional<std::filesystem::path> userSettings;  // none: the user's file in the config folder
  platform::Settings::EnvLookup environment;          // empty: the process environment (also the locale)
  // The stores; empty: the user's data folder named by "app.dataFolder".
  std::filesystem::path dataFolder;
  // Facts of the host's screen; the settings "device.*" override them.
  double dpi = 72;
  bool multitouch = false;
  // A desktop window: sound on the audio device, alert boxes, the system's browser. Otherwise sound ends on the
  // run's clock, alerts have no native box, and an address to open is only traced.
  bool window = false;
  // How long each frame waits for the web replies in flight (0: not at all). A headless run waits, so that a reply
  // lands on the frame after its request however long it took in real time, and the run replays exactly.
  long replyWaitMs = 0;
  // Takes the addresses to open instead of the browser or the trace.
  platform::UrlOpener::Spawner openUrl;

  // A run that reads nothing of the user's (no user settings, no environment, so the locale is "en-US") and
  // keeps its stores in `folder`, as tests and benchmarks run.
  static EnvOptions isolated(const std::filesystem::path& contentRoot, const std::filesystem::path& folder);
};

class RunEnv {
 public:
  RunEnv(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock, const EnvOptions& options);
  ~RunEnv();
  RunEnv(const RunEnv&) = delete;
  RunEnv& operator=(const RunEnv&) = delete;

  Env& env() { return env_; }

  // The services' places in the stage's frames, in the order the stage steps them. A test that swaps a service in
  // replaces its subscription.
  struct Frames {
    rt::FrameSubscription http, modules, sound, extensions, alerts;
  } frames;

 private:
  Env env_;
};

}  // namespace core
