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

namespace {

template <class T>
std::shared_ptr<T> scheduled(std::vector<std::shared_ptr<rt::FrameScheduler>>& list, std::shared_ptr<T> s) {
  list.push_back(s);
  return s;
}

}  // namespace

EnvOptions EnvOptions::isolated(const std::filesystem::path& contentRoot, const std::filesystem::path& folder) {
  EnvOptions o;
  o.contentRoot = contentRoot;
  o.userSettings = folder / "no-user-settings.json";
  o.environment = [](const char*) -> const char* { return nullptr; };
  o.dataFolder = folder / "store";
  return o;
}

RunEnv::RunEnv(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock, const EnvOptions& o)
    : stage_(stage) {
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
  env_.http = scheduled(schedulers_, std::make_shared<platform::HttpClient>(http));
  if (o.replyWaitMs > 0) env_.http->setReplyWait(o.replyWaitMs);
  env_.modules = scheduled(schedulers_, std::make_shared<platform::ModuleLoader>(o.contentRoot));
  if (o.window) {
    env_.sound = scheduled(
        schedulers_, std::shared_ptr<platform::SoundBackend>(platform::createSoundBackend(o.contentRoot, *clock)));
  } else {
    env_.sound = scheduled(schedulers_, std::make_shared<platform::TimedSoundBackend>(o.contentRoot, *clock));
  }
  env_.extensions = scheduled(schedulers_, std::make_shared<platform::ExtensionRegistry>());
  env_.alerts = std::make_shared<platform::AlertRegistry>();
  if (o.window)
    env_.alerts->install(platform::NATIVE_ALERT, scheduled(schedulers_, std::make_shared<platform::SdlAlertDialog>()));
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
  for (auto& scheduler : schedulers_) stage_->addFrameScheduler(*scheduler);
  setEnv(env_);
}

RunEnv::~RunEnv() {
  for (auto& scheduler : schedulers_) stage_->removeFrameScheduler(*scheduler);
  setEnv({});
}

}  // namespace core
