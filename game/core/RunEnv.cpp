/*
 * Builds a run's services from the options and settings, puts those that need frames on the stage
 * and publishes the set with setEnv. Settings come first because the device facts, the data folder
 * and the network limits are read from them. The window option then picks between native services
 * and ones that work without a window. The destructor takes back the frames and the published
 * copy.
 */
#include "game/core/RunEnv.h"

#include "platform/AlertDialog.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Http.h"
#include "platform/Modules.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "runtime/Trace.h"

namespace core {

EnvOptions EnvOptions::isolated(const std::filesystem::path& contentRoot, const std::filesystem::path& folder) {
  EnvOptions o;
  o.contentRoot = contentRoot;
  // Left unset, this would mean the user's own file, so it names a path inside the folder.
  o.userSettings = folder / "no-user-settings.json";
  // A lookup that finds nothing, since an empty function would mean the process environment.
  o.environment = [](const char*) -> const char* { return nullptr; };
  o.dataFolder = folder / "store";
  return o;
}

RunEnv::RunEnv(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock, const EnvOptions& o)
{
  env_.stage = stage;
  env_.clock = clock;
  env_.settings = std::make_shared<platform::Settings>(platform::Settings::load(
      {o.contentRoot, o.userSettings.value_or(std::filesystem::path()), o.args, o.environment}));
  const platform::Settings& s = *env_.settings;
  env_.device = platform::DeviceInfo::detect(s, o.dpi, o.multitouch, o.environment);
  env_.storage = std::make_shared<platform::Storage>(
      o.dataFolder.empty() ? platform::Storage::defaultRoot(s.getString("app.dataFolder", "museum")) : o.dataFolder);

  platform::HttpOptions http;
  http.connectTimeoutMs = static_cast<long>(s.getNumber("network.connectTimeoutMs", 5000));
  http.totalTimeoutMs = static_cast<long>(s.getNumber("network.totalTimeoutMs", 15000));
  http.maxBytes = static_cast<std::size_t>(s.getNumber("network.maxReplyBytes", 4 * 1024 * 1024));
  env_.http = std::make_shared<platform::HttpClient>(http);
  // Zero leaves the client's own wait untouched.
  if (o.replyWaitMs > 0) env_.http->setReplyWait(o.replyWaitMs);
  env_.modules = std::make_shared<platform::ModuleLoader>(o.contentRoot);
  if (o.window) {
    env_.sound = std::shared_ptr<platform::SoundBackend>(platform::createSoundBackend(o.contentRoot, *clock));
  } else {
    env_.sound = std::make_shared<platform::TimedSoundBackend>(o.contentRoot, *clock);
  }
  env_.extensions = std::make_shared<platform::ExtensionRegistry>();
  env_.alerts = std::make_shared<platform::AlertRegistry>();
  // Declared outside the branch because its scheduler joins the stage last; without a window it
  // stays null and frames.alerts stays empty.
  std::shared_ptr<platform::SdlAlertDialog> dialog;
  if (o.window) {
    dialog = std::make_shared<platform::SdlAlertDialog>();
    env_.alerts->install(platform::NATIVE_ALERT, dialog);
  }
  if (o.openUrl) {
    env_.urlOpener = std::make_shared<platform::UrlOpener>(o.openUrl);
  } else if (o.window) {
    env_.urlOpener = std::make_shared<platform::UrlOpener>();
  } else {
    // A run without a window opens no browser: the address is only written down.
    env_.urlOpener = std::make_shared<platform::UrlOpener>([](const std::vector<std::string>& argv) {
      rt::trace("core.RunEnv", "would open " + (argv.empty() ? std::string() : argv.back()));
      return true;
    });
  }
  env_.activation = std::make_shared<platform::AppActivation>();
  frames.http = stage->addFrameScheduler(*env_.http);
  frames.modules = stage->addFrameScheduler(*env_.modules);
  frames.sound = stage->addFrameScheduler(*env_.sound);
  frames.extensions = stage->addFrameScheduler(*env_.extensions);
  if (dialog) frames.alerts = stage->addFrameScheduler(*dialog);
  // Env is copied here, so replacing a pointer through RunEnv::env() later does not change
  // core::env().
  setEnv(env_);
}

RunEnv::~RunEnv() {
  // Members are destroyed in reverse order, env_ before frames, so the schedulers must leave the
  // stage here while their services still exist.
  frames = {};
  setEnv({});
}

}  // namespace core
