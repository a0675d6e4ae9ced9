#include "game/apps/VersionChecker.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "game/apps/CAlert.h"
#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace apps {

namespace {

constexpr const char* STORE = "ava_check";
constexpr const char* TAG = "apps.VersionChecker";

long long partValue(const std::string& part) {
  long long value = 0;
  auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  return ec == std::errc() && ptr == part.data() + part.size() ? value : 0;
}

bool allDigits(const std::string& s) {
  if (s.size() < 10) return false;
  for (unsigned char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::shared_ptr<platform::LocalStore> openStore() {
  auto storage = core::env().storage;
  return storage ? storage->open(STORE) : nullptr;
}

}  // namespace

std::shared_ptr<VersionChecker> VersionChecker::getInstance() {
  return core::Singletons::get<VersionChecker>();
}

VersionChecker::VersionChecker() : avaliable_(!isIOSDevice()) {
  switch (dialogLanguage()) {
    case DialogLanguage::SimplifiedChinese:
      title_ = "新版本发布啦", message_ = "新功能，快去体验吧!", btn1_ = "去更新", btn2_ = "稍后";
      break;
    case DialogLanguage::TraditionalChinese:
      title_ = "新版本发布啦", message_ = "更新了新功能，快去體驗吧!", btn1_ = "去更新", btn2_ = "稍後";
      break;
    case DialogLanguage::English:
      title_ = "New Version Available", message_ = "A new version is available.Please update now.", btn1_ = "Update",
      btn2_ = "Later";
      break;
  }
}

void VersionChecker::log(const std::string& message) const {
  if (logEnabled) rt::traceLine("[VersionChecker] - " + message);
}

bool VersionChecker::isNewerVersion(const std::string& running, const std::string& store) {
  if (running == store) return false;
  auto cur = splitText(running, '.');
  auto live = splitText(store, '.');
  for (std::size_t i = 0;; ++i) {
    if (i >= cur.size()) return i < live.size();
    if (i >= live.size()) return false;
    auto a = partValue(cur[i]);
    auto b = partValue(live[i]);
    if (a < b) return true;
    if (a > b) return false;
  }
}

void VersionChecker::start(const std::string& appId) {
  if (!isIOSDevice() || isStarting_) return;
  appId_ = appId;
  if (!allDigits(appId)) throw std::invalid_argument("[VersionChecker][Error] - app id 必须是一串数字");
  log("start checking");
  isStarting_ = true;
  auto settings = core::env().settings;
  curVersion_ = settings ? settings->getString("app.versionNumber") : std::string();
  if (auto store = openStore(); store && store->has("version") && store->getString("version") == curVersion_)
    avaliable_ = true;

  std::weak_ptr<VersionChecker> weak = weak_from_this();
  getJson(
      serviceAddress("endpoints.storeLookup", "paths.storeLookup") + "?id=" + appId,
      [weak](const platform::JsonReader& reply) {
        auto self = weak.lock();
        if (!self) return;
        auto version = reply["results"].at(0)["version"];
        if (!version.isString()) {
          rt::warn(TAG, "store lookup reply has no text results[0].version; nothing changes");
          return;
        }
        self->log("check complete");
        self->onReply(version.asString());
      },
      [weak](ReplyFailure why, const std::string& message) {
        auto self = weak.lock();
        if (!self) return;
        rt::warn(TAG, "store lookup failed (" + message + "); nothing changes");
        self->log(why == ReplyFailure::Parse ? "json parse error " + message : message);
      });
}

void VersionChecker::onReply(const std::string& storeVersion) {
  log("compare [cur:" + curVersion_ + "] -> [appstore:" + storeVersion + "]");
  if (isNewerVersion(curVersion_, storeVersion)) {
    log("new version available " + storeVersion);
    if (canShowHint_) showAlert();
    hasNewVersion_ = true;
    avaliable_ = true;
    remember();
  } else if (curVersion_ == storeVersion) {
    avaliable_ = true;
    remember();
    log("no new version");
  } else {
    log("no new version");
  }
}

void VersionChecker::remember() {
  if (auto store = openStore()) {
    store->set("version", curVersion_);
    store->flush();
  }
}

void VersionChecker::startShowHint() {
  if (canShowHint_) return;
  canShowHint_ = true;
  if (hasNewVersion_) showAlert();
}

void VersionChecker::showAlert() {
  std::string link = storeAppLink(appId_);
  CAlert::getInstance()->showAlert(title_, message_, btn1_,
                                   [link] {
                                     if (auto opener = core::env().urlOpener) opener->open(link);
                                   },
                                   btn2_, {});
}

}  // namespace apps
