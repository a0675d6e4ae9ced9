/*
 * Asks the store for its live version and compares it with the running one, part by part. start()
 * sends the lookup and onReply() turns the answer into two flags: whether a newer version exists
 * and whether the running one counts as live. The update alert needs both a newer version and the
 * permission given by startShowHint(); whichever comes second shows it. The confirmed version is
 * written to local storage, where the next run's start() finds it before the reply comes.
 */
#include "game/apps/VersionChecker.h"

#include <algorithm>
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

// A part of a version as its digits without leading zeros: "" for 0, and for a part that is not a number. Kept as
// text, so a part of any length compares without overflow.
std::string partDigits(const std::string& part) {
  if (part.empty()) return {};
  for (unsigned char c : part)
    if (c < '0' || c > '9') return {};
  // "007" becomes "7" and "000" becomes "", the same as a missing part.
  auto first = part.find_first_not_of('0');
  return first == std::string::npos ? std::string() : part.substr(first);
}

int comparePart(const std::string& a, const std::string& b) {
  auto x = partDigits(a);
  auto y = partDigits(b);
  // Without leading zeros the longer number is the larger, and at equal length text order is
  // number order. So "9" is below "10" by length, and "12" below "15" by text.
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool allDigits(const std::string& s) {
  if (s.size() < 10) return false;
  for (unsigned char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Null when the run has no storage; both callers test for it and go on without the stored version.
std::shared_ptr<platform::LocalStore> openStore() {
  auto storage = core::env().storage;
  return storage ? storage->open(STORE) : nullptr;
}

}  // namespace

std::shared_ptr<VersionChecker> VersionChecker::getInstance() {
  return core::Singletons::get<VersionChecker>();
}

// The alert texts are chosen once here, so a later change of the system language does not reach
// them.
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

int VersionChecker::compareVersions(const std::string& running, const std::string& store) {
  auto cur = splitText(running, '.');
  auto live = splitText(store, '.');
  static const std::string none;
  for (std::size_t i = 0; i < std::max(cur.size(), live.size()); ++i) {
    // The first differing part decides. For "1.9" against "1.10" the first parts tie, then "9"
    // against "10" gives -1: the store is newer. A part past the end of the shorter version is
    // read as empty.
    int order = comparePart(i < cur.size() ? cur[i] : none, i < live.size() ? live[i] : none);
    if (order != 0) return order;
  }
  return 0;
}

void VersionChecker::start(const std::string& appId) {
  if (!isIOSDevice() || isStarting_) return;
  if (!allDigits(appId)) {
    rt::warn(TAG, "the store id is not ten or more digits; the version check is skipped");
    return;
  }
  appId_ = appId;
  log("start checking");
  // Set after the id test and not cleared again, so a rejected id leaves a later start() possible,
  // while an accepted one allows a single lookup.
  isStarting_ = true;
  auto settings = core::env().settings;
  curVersion_ = settings ? settings->getString("app.versionNumber") : std::string();
  // The stored text must equal the running version: after an update it still names the old one,
  // and the new version has to wait for the reply.
  if (auto store = openStore(); store && store->has("version") && store->getString("version") == curVersion_)
    avaliable_ = true;

  // The reply may come after the checker is gone, so the handlers hold it weakly. This needs a
  // checker owned by a shared_ptr.
  std::weak_ptr<VersionChecker> weak = weak_from_this();
  getJson(
      serviceAddress("endpoints.storeLookup", "paths.storeLookup") + "?id=" + queryValue(appId),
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
  const int order = compareVersions(curVersion_, storeVersion);
  if (order < 0) {
    log("new version available " + storeVersion);
    // Before startShowHint() the reply just leaves hasNewVersion_ behind, and that call shows the
    // alert.
    if (canShowHint_) showAlert();
    hasNewVersion_ = true;
    // With the store already ahead, the running version is taken to have been live before.
    avaliable_ = true;
    remember();
  } else if (order == 0) {
    avaliable_ = true;
    remember();
    log("no new version");
  } else {
    // A running version above the store's is not live yet, so avaliable_ keeps its value and
    // nothing is stored.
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
  // The link is copied into the callback, and the opener is looked up when the button is tapped.
  std::string link = storeAppLink(appId_);
  CAlert::getInstance()->showAlert(title_, message_, btn1_,
                                   [link] {
                                     if (auto opener = core::env().urlOpener) opener->open(link);
                                   },
                                   btn2_, {});
}

}  // namespace apps
