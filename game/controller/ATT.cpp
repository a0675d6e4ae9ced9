#include "game/controller/ATT.h"

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"

namespace controller {

std::shared_ptr<ATT> ATT::getInstance() {
  return core::Singletons::get<ATT>();
}

bool ATT::isIOS() {
  return apps::isIOSDevice();
}

void ATT::onReady(std::function<void()> callback) {
  auto registry = core::env().extensions;
  std::shared_ptr<platform::ExtensionContext> tracking;
  if (isIOS() && registry && registry->has(TRACKING_EXTENSION_ID))
    tracking = registry->createContext(TRACKING_EXTENSION_ID);
  if (!tracking) {
    if (callback) callback();
    return;
  }
  tracking_ = tracking;
  auto pending = std::make_shared<std::function<void()>>(std::move(callback));
  tracking->addStatusListener([pending](const platform::ExtensionStatus& s) {
    if (s.code != "OK" || !*pending) return;
    auto cb = std::exchange(*pending, nullptr);
    cb();
  });
  tracking->call("init", {std::string()});
}

}  // namespace controller
