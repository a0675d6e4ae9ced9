#include "game/controller/GPStatus.h"

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"

namespace controller {

std::shared_ptr<GPStatus> GPStatus::getInstance() {
  return core::Singletons::get<GPStatus>();
}

GPStatus::GPStatus() {
  auto storage = core::env().storage;
  store_ = storage ? storage->open("gpstatus") : nullptr;
  if (!store_) return;
  if (!store_->has("ver")) {
    store_->set("ver", "1.0");
    store_->set("status", "off");
    store_->flush();
  }
  status_ = store_->getString("status") == "on";
}

void GPStatus::check() {
  if (apps::isIOSDevice()) return;
  auto settings = core::env().settings;
  if (!settings) return;
  auto descriptor = platform::ApplicationDescriptor::fromSettings(*settings);
  std::string url = apps::serviceAddress("endpoints.makerService", "paths.storeStatus") + "?id=" + descriptor.id() +
                    "." + descriptor.versionNumber() + "&r=" + apps::noCacheValue();
  std::weak_ptr<GPStatus> weak = weak_from_this();
  apps::getJson(url, [weak](const platform::JsonReader& reply) {
    auto self = weak.lock();
    if (!self || !reply.has("status")) return;
    const auto& value = reply["status"].raw();
    if (self->store_) {
      self->store_->set("status", value);
      self->store_->flush();
    }
    self->status_ = value.is_string() && value.get<std::string>() == "on";
  });
}

bool GPStatus::isAvaliable() const {
  return apps::isAndroidDevice() ? status_ : true;
}

}  // namespace controller
