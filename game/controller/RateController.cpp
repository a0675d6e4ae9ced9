/*
 * Decides whether to show a two-button rating prompt, records the answer and opens the store link.
 * init must succeed first: it opens the store, drops an invalid answer, reads the running version
 * and builds the link. show then consults the stored answer and opens the alert, whose buttons
 * both end in answer, which saves, reports to the caller and, for rate-now, goes on to goRate.
 */
#include "game/controller/RateController.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>
#include <regex>

#include "game/apps/CAlert.h"
#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller {

namespace {

struct PromptTexts {
  const char* title;
  const char* message;
  const char* yes;
  const char* no;
};

const PromptTexts& textsFor(int lang) {
  static const PromptTexts TEXTS[] = {
      {"Rate this game", "Rate this game please! We appreciate your comments as they means a lot to us!", "Rate it Now",
       "Remind Me Later"},
      {"请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评",
       "稍后提醒"},
      {"請給個好評吧", "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝", "給好評",
       "稍後提醒"},
  };
  // Languages count from 1, and one out of range takes the nearest entry: 0 gives the first texts,
  // 7 the third.
  return TEXTS[std::clamp(lang, 1, 3) - 1];
}

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::shared_ptr<RateController> RateController::getInstance() {
  return core::Singletons::get<RateController>();
}

void RateController::init(std::int64_t iosId, const std::string& googlePlayId) {
  const auto& env = core::env();
  // Without settings or storage ready_ stays false, so show reports NOT_SHOWN.
  if (!env.settings || !env.storage) return;
  alert_ = apps::CAlert::service();
  store_ = env.storage->open("rate");
  forgetBadAnswer();

  std::string descriptor = platform::ApplicationDescriptor::fromSettings(*env.settings).text();
  std::smatch m;
  // The capture runs up to the next slash, so "<versionNumber>1.4.2</versionNumber>" yields 1.4.2;
  // with no match version_ stays empty.
  static const std::regex VERSION("<versionNumber>([^/]+)</versionNumber>");
  version_.reset();
  if (std::regex_search(descriptor, m, VERSION)) version_ = m[1].str();

  std::string os = env.device.os;
  std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
  if (os.find("iphone") != std::string::npos)
    rateURL_ = apps::storeAppLink(std::to_string(iosId)) + "?mt=8&action=write-review";
  else
    rateURL_ = "market://details?id=" + googlePlayId + "&showAllReviews=true";

  lang_ = static_cast<int>(apps::dialogLanguage());
  ready_ = true;
}

void RateController::forgetBadAnswer() {
  if (!store_ || !store_->has("stamp")) return;
  const auto& data = store_->data();
  // True only for a finite number without a fraction inside the bounds: for `times`, -1 and 172800
  // pass, while 1.5, a string or a missing key fails.
  auto whole = [&](const char* key, double low, double high) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_number()) return false;
    const double v = it->get<double>();
    return std::isfinite(v) && v == std::trunc(v) && v >= low && v <= high;
  };
  // The stamp is a time in seconds; `times` is -1 (rated) or the later answer's delay.
  if (whole("stamp", 0, 1e12) && whole("times", -1, std::numeric_limits<int>::max())) return;
  rt::warn("controller.RateController", "stored answer " + data.dump() + " is not valid; the prompt asks again");
  for (const char* key : {"stamp", "times", "version"}) store_->remove(key);
  store_->flush();
}

bool RateController::isRated() const {
  if (!store_ || !store_->has("stamp")) return false;
  const auto& data = store_->data();
  auto times = data.find("times");
  if (times == data.end() || !times->is_number() || times->get<double>() != -1) return false;
  auto stored = data.find("version");
  // With no running version, only an answer stored without a version counts. Otherwise the two
  // must be equal: rated under 1.4, the prompt returns under 1.5.
  if (!version_) return stored == data.end() || stored->is_null();
  return stored != data.end() && stored->is_string() && stored->get<std::string>() == *version_;
}

void RateController::show(Callback callback) {
  if (!ready_ || isRated() || !alert_ || promptOpen_) {
    if (callback) callback(NOT_SHOWN);
    return;
  }
  // Both are set before the alert opens, so that an answer finds them in place.
  callbackInfo_ = std::move(callback);
  promptOpen_ = true;
  const auto& t = textsFor(lang_);
  std::weak_ptr<RateController> weak = weak_from_this();
  alert_->showAlert({t.title, t.message, t.yes,
                     [weak] {
                       if (auto self = weak.lock()) self->answer(true);
                     },
                     std::string(t.no),
                     [weak] {
                       if (auto self = weak.lock()) self->answer(false);
                     }});
}

void RateController::answer(bool rateNow) {
  // Only the first answer to a prompt counts; a later one would overwrite the stored choice.
  if (!promptOpen_) return;
  promptOpen_ = false;
  if (store_) {
    store_->set("stamp", nowSeconds());
    store_->set("times", rateNow ? -1 : LATER_TIMES);
    store_->set("version", version_ ? nlohmann::json(*version_) : nlohmann::json());
    store_->flush();
  }
  // The member is emptied before the call, and the prompt already counts as closed, so the
  // callback may call show again without losing its new callback.
  if (auto cb = std::exchange(callbackInfo_, nullptr)) cb(rateNow ? RATE_NOW : LATER);
  if (rateNow) goRate();
}

void RateController::goRate() {
  if (rateURL_.empty()) return;
  if (auto opener = core::env().urlOpener) opener->open(rateURL_);
}

}  // namespace controller
