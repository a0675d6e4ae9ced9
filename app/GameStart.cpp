#include "app/GameStart.h"

#include "game/core/Singletons.h"
#include "platform/Settings.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace app {

namespace {

template <class T>
std::shared_ptr<T> scheduled(std::vector<std::shared_ptr<rt::FrameScheduler>>& list, std::shared_ptr<T> s) {
  list.push_back(s);
  return s;
}

}  // namespace

GameStart::GameStart(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock,
                     const HostFacts& facts)
    : stage_(stage) {
  auto& lib = rt::Library::instance();
  lib.setContentRoot(MUSEUM_CONTENT_DIR);
  lib.loadSymbolFolder("symbols");

  // content/settings.json, the user's file, MUSEUM_SETTINGS (the run script's stand-in service), --set options.
  env_.settings = std::make_shared<platform::Settings>(platform::Settings::load({MUSEUM_CONTENT_DIR, {}, facts.args}));
  const platform::Settings& s = *env_.settings;
  env_.stage = stage;
  env_.clock = clock;
  env_.device = platform::DeviceInfo::detect(s, facts.dpi, facts.multitouch);
  env_.storage =
      std::make_shared<platform::Storage>(platform::Storage::defaultRoot(s.getString("app.dataFolder", "museum")));

  platform::HttpOptions http;
  http.connectTimeoutMs = static_cast<long>(s.getNumber("network.connectTimeoutMs", 5000));
  http.totalTimeoutMs = static_cast<long>(s.getNumber("network.totalTimeoutMs", 15000));
  http.maxBytes = static_cast<std::size_t>(s.getNumber("network.maxReplyBytes", 4 * 1024 * 1024));
  env_.http = scheduled(schedulers_, std::make_shared<platform::HttpClient>(http));
  env_.modules = scheduled(schedulers_, std::make_shared<platform::ModuleLoader>(MUSEUM_CONTENT_DIR));
  if (facts.window) {
    env_.sound = scheduled(
        schedulers_, std::shared_ptr<platform::SoundBackend>(platform::createSoundBackend(MUSEUM_CONTENT_DIR, *clock)));
  } else {
    env_.sound = scheduled(schedulers_, std::make_shared<platform::TimedSoundBackend>(MUSEUM_CONTENT_DIR, *clock));
  }
  env_.extensions = scheduled(schedulers_, std::make_shared<platform::ExtensionRegistry>());
  env_.alerts = std::make_shared<platform::AlertRegistry>();
  if (facts.window) {
    auto dialog = scheduled(schedulers_, std::make_shared<platform::SdlAlertDialog>());
    env_.alerts->install(platform::NATIVE_ALERT, dialog);
    env_.urlOpener = std::make_shared<platform::UrlOpener>();
  } else {
    // A headless run opens no browser: the address is only written down.
    env_.urlOpener = std::make_shared<platform::UrlOpener>([](const std::vector<std::string>& argv) {
      rt::trace("app.GameStart", "would open " + (argv.empty() ? std::string() : argv.back()));
      return true;
    });
  }
  env_.activation = std::make_shared<platform::AppActivation>();
  for (auto& scheduler : schedulers_) subscriptions_.push_back(stage_->addFrameScheduler(*scheduler));
  core::setEnv(env_);
}

GameStart::~GameStart() {
  // The game goes first, while the services it holds on to are still there.
  stage_->removeChildren();
  core::Singletons::resetAll();
  subscriptions_.clear();
  core::setEnv({});
}

void GameStart::addRoot() {
  auto root = rt::Library::instance().create("MainApplication");
  if (!root) {
    rt::trace("app.GameStart", "the application root is not registered");
    return;
  }
  stage_->addChild(root);
}

void GameStart::setActive(bool active) {
  if (active) {
    stage_->activate();
    env_.activation->activate();
  } else {
    stage_->deactivate();
    env_.activation->deactivate();
  }
}

}  // namespace app
