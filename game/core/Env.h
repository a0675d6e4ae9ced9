// The device services the game runs on, handed over by the host (the desktop window, the headless player, or a
// test). Game code reaches them through core::env(); it never creates a platform service itself.
#pragma once

#include <memory>

#include "platform/AlertDialog.h"
#include "platform/AppActivation.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Http.h"
#include "platform/Modules.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "platform/UrlOpener.h"
#include "runtime/Clock.h"
#include "runtime/Stage.h"

namespace core {

struct Env {
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<const rt::Clock> clock;
  std::shared_ptr<platform::Settings> settings;
  platform::DeviceInfo device;
  std::shared_ptr<platform::Storage> storage;
  std::shared_ptr<platform::HttpClient> http;
  std::shared_ptr<platform::ModuleLoader> modules;
  std::shared_ptr<platform::SoundBackend> sound;
  std::shared_ptr<platform::UrlOpener> urlOpener;
  std::shared_ptr<platform::ExtensionRegistry> extensions;
  std::shared_ptr<platform::AlertRegistry> alerts;
  std::shared_ptr<platform::AppActivation> activation;
};

// The services of this run. Empty until the host sets them.
Env& env();
void setEnv(Env e);

}  // namespace core
