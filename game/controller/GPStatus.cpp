/*
 * Keeps a yes-or-no answer from a web service in memory and in a local store. The constructor
 * loads the stored answer, check replaces it when a usable reply comes, and isAvaliable consults
 * it on Android alone. Until a reply arrives, callers see the previous run's answer, or off if
 * there was none.
 */
#include "game/controller/GPStatus.h"

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller {

namespace {
constexpr const char* TAG = "controller.GPStatus";

const char* onOff(bool on) {
  return on ? "on" : "off";
}
}  // namespace

std::shared_ptr<GPStatus> GPStatus::getInstance() {
  return core::Singletons::get<GPStatus>();
}

GPStatus::GPStatus() {
  auto storage = core::env().storage;
  store_ = storage ? storage->open("gpstatus") : nullptr;
  // Without a store the switch begins as off, and a reply changes it for this run only.
  if (!store_) return;
  // A missing "ver" is what marks the store as new; existing stores keep their "status".
  if (!store_->has("ver")) {
    store_->set("ver", "1.0");
    store_->set("status", "off");
    store_->flush();
  }
  const auto& stored = store_->data()["status"];
  if (stored != "on" && stored != "off")
    rt::warn(TAG, "stored switch " + stored.dump() + " is neither \"on\" nor \"off\"; counting it as off");
  status_ = stored == "on";
}

void GPStatus::check() {
  if (apps::isIOSDevice()) return;
  auto settings = core::env().settings;
  if (!settings) return;
  auto descriptor = platform::ApplicationDescriptor::fromSettings(*settings);
  std::string url = apps::serviceAddress("endpoints.makerService", "paths.storeStatus") +
                    "?id=" + apps::queryValue(descriptor.id() + "." + descriptor.versionNumber()) +
                    "&r=" + apps::queryValue(apps::noCacheValue());
  // The request may outlast this object, so both callbacks hold it weakly and do nothing once it
  // is gone.
  std::weak_ptr<GPStatus> weak = weak_from_this();
  apps::getJson(
      url,
      [weak](const platform::JsonReader& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply.has("status")) {
          rt::warn(TAG,
                   std::string("store-status reply carries no \"status\"; the switch stays ") + onOff(self->status_));
          return;
        }
        // Only the switch's position is kept from the reply, never the reply's value itself.
        const auto value = reply["status"];
        if (!value.isString()) rt::warn(TAG, "store-status reply's \"status\" is not text; counting it as off");
        // The match is exact: "On" or "1" counts as off. Memory is updated first, whether or not a
        // store exists.
        self->status_ = value.asString() == "on";
        if (self->store_) {
          self->store_->set("status", onOff(self->status_));
          self->store_->flush();
        }
      },
      [weak](apps::ReplyFailure, const std::string& message) {
        if (auto self = weak.lock())
          rt::warn(TAG, "store-status request failed (" + message + "); the switch stays " + onOff(self->status_));
      });
}

bool GPStatus::isAvaliable() const {
  return apps::isAndroidDevice() ? status_ : true;
}

}  // namespace controller
