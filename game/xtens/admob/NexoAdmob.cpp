/*
 * Sends ad, banner and analytics requests to the native side by function name and turns the status
 * messages that come back into events. getInstance opens the context, builds the bridge and
 * subscribes onStatus. Ad requests then pass the platform check in callIfSupported or
 * askIfSupported before reaching call, while logEventWithParams and logScreen go straight to call.
 * Incoming status text is split at "|" in onStatus, and ad messages go on to onAdStatus before
 * being dispatched. Timers share one map of start times, so startTimeEvent has to run before
 * stopTimeEvent for the same name.
 */
#include "game/xtens/admob/NexoAdmob.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace xtens::admob {

namespace {

constexpr const char* TAG = "xtens.admob.NexoAdmob";

// Status messages differ in length, so a field that was not sent reads as empty text instead of
// indexing past the end: with "AD", "Loaded", "Video", index 3 gives "".
std::string field(const std::vector<std::string>& f, std::size_t i) {
  return i < f.size() ? f[i] : std::string();
}

// 0 text, 1 a whole number in the signed 32-bit range, 2 anything else.
int typeCode(const nlohmann::json& v) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.is_string()) return 0;
  // Unsigned values are tested first because the JSON library also counts them as integers, and
  // one above the signed 64-bit range would change value if read as signed. 2147483647 gives 1 and
  // 2147483648 gives 2.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) ? 1 : 2;
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    return i >= lo && i <= hi ? 1 : 2;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // A float holding a whole value counts as whole: 3.0 gives 1, while 3.5, 3e9, NaN and the
    // infinities give 2.
    return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi ? 1 : 2;
  }
  // Booleans, null, arrays and objects end up here.
  return 2;
}

// Without a clock the time is 0, so a timer started and stopped that way reports 0 seconds.
double nowMs() {
  auto clock = core::env().clock;
  return clock ? clock->now() : 0.0;
}

// The fields of a failure level: "AD", "Failed", the kind, the message, the mark. A message that itself holds "|"
// is put back together, and the mark stays the last field.
std::pair<std::string, std::string> failureMessageAndMark(const std::vector<std::string>& f) {
  // With four fields or fewer there is no mark: "AD", "Failed", "Video", "no fill" gives the
  // message "no fill" and an empty mark.
  if (f.size() < 5) return {field(f, 3), std::string()};
  std::string message = f[3];
  // Stops one short of the end, because the last field is the mark: "AD", "Failed", "Video", "a",
  // "b", "m" gives the message "a|b" and the mark "m".
  for (std::size_t i = 4; i + 1 < f.size(); ++i) message += "|" + f[i];
  return {message, f.back()};
}

// The run's bridge, kept with the other single instances; empty until a context could be opened.
struct BridgeSlot {
  std::shared_ptr<NexoAdmob> bridge;
  bool absenceReported = false;
};
}  // namespace

nlohmann::json NexoAdmobNativeAdOption::toJSON() const {
  return {{"background", background},
          {"buttonBackground", buttonBackground},
          {"buttonTextColor", buttonTextColor},
          {"orientation", imagePreferredOrientation},
          {"ratio", mediaRatio},
          {"count", count}};
}

std::shared_ptr<NexoAdmob> NexoAdmob::getInstance() {
  auto slot = core::Singletons::get<BridgeSlot>();
  if (slot->bridge) return slot->bridge;
  auto registry = core::env().extensions;
  auto context = registry ? registry->createContext(EXTENSION_ID, "") : nullptr;
  // A failure is not remembered as final. The slot stays empty, so the next request tries to open
  // the context again.
  if (!context) {
    // std::exchange sets the flag and returns its old value, so only the first failure is traced.
    if (!std::exchange(slot->absenceReported, true)) rt::trace(TAG, "Can't create extension");
    return nullptr;
  }
  auto bridge = std::make_shared<NexoAdmob>(context);
  // The bridge owns the context and the listener is handed to that context, so a strong pointer
  // here could close an ownership cycle. With a weak one, a status that arrives after the bridge
  // is gone is dropped.
  std::weak_ptr<NexoAdmob> weak = bridge;
  context->addStatusListener([weak](const platform::ExtensionStatus& s) {
    if (auto b = weak.lock()) b->onStatus(s);
  });
  slot->bridge = bridge;
  return bridge;
}

NexoAdmob::NexoAdmob(std::shared_ptr<platform::ExtensionContext> context) : context_(std::move(context)) {}

bool NexoAdmob::isSupported() {
  return apps::isIOSDevice() || apps::isAndroidDevice();
}

// With no context the answer is null JSON, which askIfSupported reads as false and getScreenSize
// as no size.
nlohmann::json NexoAdmob::call(const std::string& function, const std::vector<nlohmann::json>& args) {
  return context_ ? context_->call(function, args) : nlohmann::json();
}

// The result tells whether the platform check passed, not whether the native call succeeded; log
// uses it to choose its fallback.
bool NexoAdmob::callIfSupported(const std::string& function, const std::vector<nlohmann::json>& args) {
  if (!isSupported()) return false;
  call(function, args);
  return true;
}

// Only a JSON boolean true counts as yes. Null, the number 1 or the text "true" all read as false.
bool NexoAdmob::askIfSupported(const std::string& function, const std::vector<nlohmann::json>& args) {
  if (!isSupported()) return false;
  auto answer = call(function, args);
  return answer.is_boolean() && answer.get<bool>();
}

void NexoAdmob::init(bool forChildren) {
  callIfSupported("init", {forChildren});
}
void NexoAdmob::initSplash(const std::string& adId) {
  callIfSupported("initSplash", {adId});
}
void NexoAdmob::showSplash(double eclipse) {
  callIfSupported("showSplash", {eclipse});
}

void NexoAdmob::cacheInterstitial(const std::string& adId, const std::string& markId,
                                  const nlohmann::json& mediations) {
  // Null mediations become empty text, so the native function gets three arguments either way,
  // unlike in cacheWithMediations.
  callIfSupported("cacheInterstitial", {adId, markId, mediations.is_null() ? std::string() : mediations.dump()});
}
bool NexoAdmob::isInterstitialReady(const std::string& markId) {
  return askIfSupported("isInterstitialReady", {markId});
}
void NexoAdmob::showInterstital(const std::string& markId) {
  // The text sent selects the native function, not the name of this method, and the two are spelt
  // differently.
  callIfSupported("showInterstitial", {markId});
}

// Null mediations leave the third argument out, so the native side gets two arguments; an empty
// object is still sent, as the text "{}".
void NexoAdmob::cacheWithMediations(const std::string& function, const std::string& adId, const std::string& markId,
                                    const nlohmann::json& mediations) {
  if (mediations.is_null())
    callIfSupported(function, {adId, markId});
  else
    callIfSupported(function, {adId, markId, mediations.dump()});
}

void NexoAdmob::cacheVideo2(const std::string& adId, const std::string& markId, const nlohmann::json& mediations) {
  cacheWithMediations("cacheVideo2", adId, markId, mediations);
}
bool NexoAdmob::isVideo2Ready(const std::string& markId) {
  return askIfSupported("isVideo2Ready", {markId});
}
void NexoAdmob::showVideo2(const std::string& markId) {
  callIfSupported("showVideo2", {markId});
}
bool NexoAdmob::isOpenAdReady() {
  return askIfSupported("isOpenAdReady", {});
}
void NexoAdmob::showOpenAd() {
  callIfSupported("showOpenAd", {});
}
bool NexoAdmob::isInBackground() {
  // askIfSupported alone would answer false on an unsupported platform, so the check is made here
  // first to give true. On a supported one, an answer that is not a boolean still reads as false.
  return isSupported() ? askIfSupported("isInBackground", {}) : true;
}

void NexoAdmob::addTestDevice(const std::vector<std::string>& ids) {
  // The ids travel as a single argument holding a JSON array, not as one argument per id.
  callIfSupported("addTestDevice", {nlohmann::json(ids)});
}
void NexoAdmob::showInAppReview() {
  // isSupported() also holds on iOS, so the narrower Android check is needed here.
  if (apps::isAndroidDevice()) callIfSupported("showInAppReview", {});
}
void NexoAdmob::setChildren() {
  // Checks the platform itself rather than through callIfSupported so that the refusal can be
  // traced. Past this point log writes to the native log.
  if (!isSupported()) {
    rt::trace(TAG, "not support set children");
    return;
  }
  log("call set children");
  call("setChildren", {});
}
void NexoAdmob::logScreen(const std::string& screenName) {
  call("logScreen", {screenName});
}
void NexoAdmob::initVungle(const std::string& appId) {
  callIfSupported("initVungle", {appId});
}
void NexoAdmob::initNative(const std::string& adUnitId, const std::string& markId,
                           const std::optional<NexoAdmobNativeAdOption>& options) {
  // Options go as JSON text, and missing ones as empty text, so the argument count stays at three.
  callIfSupported("initNative", {adUnitId, markId, options ? options->toJSON().dump() : std::string()});
}
std::optional<rt::Point> NexoAdmob::getScreenSize() {
  if (!isSupported()) return std::nullopt;
  auto size = call("getScreenSize", {});
  if (!size.is_object()) return std::nullopt;
  auto x = size.find("x");
  auto y = size.find("y");
  // Reading a double from a value that is not a number would throw, so both members are checked
  // first. Whole numbers pass and are converted.
  if (x == size.end() || y == size.end() || !x->is_number() || !y->is_number()) return std::nullopt;
  return rt::Point(x->get<double>(), y->get<double>());
}
void NexoAdmob::showNative(double x, double y, double width, double height, const std::string& markId) {
  callIfSupported("showNative", {x, y, width, height, markId});
}
bool NexoAdmob::isNativeReady(const std::string& markId) {
  return askIfSupported("isNativeReady", {markId});
}
void NexoAdmob::removeNative(const std::string& markId) {
  callIfSupported("removeNative", {markId});
}
void NexoAdmob::setNativePosition(const std::string& markId, double x, double y) {
  callIfSupported("setNativePosition", {markId, x, y});
}
void NexoAdmob::showBanner(const std::string& adId, int adSize, int adPosition, const std::string& markId) {
  // The mark goes second, ahead of size and position, which is not the order of this method's
  // parameters; showAdaptiveBanner does the same.
  callIfSupported("showBanner", {adId, markId, adSize, adPosition});
}
void NexoAdmob::showAdaptiveBanner(const std::string& adId, int adPosition, const std::string& markId) {
  callIfSupported("showAdaptiveBanner", {adId, markId, adPosition});
}
void NexoAdmob::hideBanner(bool hide, const std::vector<nlohmann::json>& extra) {
  // The braces make a one-element list; parentheses would take the flag as a size. The extras
  // follow in their own order, so hiding with the extra "m" sends true, "m".
  std::vector<nlohmann::json> args{hide};
  args.insert(args.end(), extra.begin(), extra.end());
  callIfSupported("hideBanner", args);
}
void NexoAdmob::removeBanner(const std::vector<nlohmann::json>& extra) {
  callIfSupported("removeBanner", extra);
}
void NexoAdmob::setBannerPosition(int position, const std::string& markId) {
  callIfSupported("setBannerPosition", {position, markId});
}
void NexoAdmob::cacheVideo(const std::string& adId, const std::string& markId, const nlohmann::json& mediations) {
  cacheWithMediations("cacheVideo", adId, markId, mediations);
}
bool NexoAdmob::isVideoReady(const std::string& markId) {
  return askIfSupported("isVideoReady", {markId});
}
void NexoAdmob::showVideo(const std::string& markId) {
  callIfSupported("showVideo", {markId});
}
void NexoAdmob::cacheRewardedInterstitial(const std::string& adId, const std::string& markId) {
  callIfSupported("cacheRewardedInterstitial", {adId, markId});
}
bool NexoAdmob::isRewardedInterstitialReady() {
  return askIfSupported("isRewardedInterstitialReady", {});
}
void NexoAdmob::showRewardedInterstitial() {
  callIfSupported("showRewardedInterstitial", {});
}
void NexoAdmob::cacheOpenAd(const std::string& adId) {
  callIfSupported("cacheOpenAd", {adId});
}
void NexoAdmob::initUnity(const std::string& appId, const std::string& interstitialID, const std::string& videoID) {
  callIfSupported("initUnity", {appId, interstitialID, videoID});
}
bool NexoAdmob::isUnityAdsReady(const std::string& placement) {
  return askIfSupported("isUnityAdsReady", {placement});
}
void NexoAdmob::showUnityAds(const std::string& placement) {
  callIfSupported("showUnityAds", {placement});
}

void NexoAdmob::log(const std::string& msg) {
  // The line goes to one place only: the local trace is used just when the platform check refused
  // the call.
  if (!callIfSupported("log", {msg})) rt::trace(TAG, msg);
}

// Sends three parallel arrays in which the same index describes the same parameter, so the three
// appends must stay together. The parameters level = 3 and name = "a" become ["level","name"],
// [1,0] and [3,"a"]; no parameters give three empty arrays. Repeated keys are not merged.
void NexoAdmob::logEventWithParams(const std::string& eventName, const EventParams& props) {
  auto keys = nlohmann::json::array();
  auto types = nlohmann::json::array();
  auto values = nlohmann::json::array();
  for (const auto& [key, value] : props) {
    keys.push_back(key);
    types.push_back(typeCode(value));
    values.push_back(value);
  }
  call("logEvent", {eventName, keys, types, values});
}

void NexoAdmob::startTimeEvent(const std::string& eventName) {
  timeEvents_[eventName] = nowMs();
}

void NexoAdmob::stopTimeEvent(const std::string& eventName) {
  auto it = timeEvents_.find(eventName);
  if (it == timeEvents_.end()) return;
  // Milliseconds divided by 10 are hundredths of a second, and adding 0.5 before the floor rounds
  // halves up: 1234 ms gives 123 and 1235 ms gives 124.
  double hundredths = std::floor((nowMs() - it->second) / 10.0 + 0.5);
  nlohmann::json seconds;
  // Whole seconds are sent as an integer, the rest as a fraction: 2000 ms gives 200 and then 2,
  // while 1234 ms gives 1.23, which typeCode marks as 2.
  if (std::fmod(hundredths, 100.0) == 0.0)
    seconds = static_cast<std::int64_t>(hundredths / 100.0);
  else
    seconds = hundredths / 100.0;
  logEventWithParams(eventName, {{"time", seconds}});
}

void NexoAdmob::onStatus(const platform::ExtensionStatus& status) {
  // Statuses with another code are ignored without a trace.
  if (status.code != "LOGGING") return;
  auto fields = apps::splitText(status.level, '|');
  // Needs splitText to return at least one field, even for an empty level.
  const std::string& first = fields[0];
  if (first == "SDK Ready") {
    NexoAdmobEvent e(NexoAdmobEvent::SDK_READY);
    dispatchEvent(e);
  } else if (first == "Review") {
    rt::Event e(REVIEW_COMPLETE);
    dispatchEvent(e);
  } else if (first == "AD") {
    onAdStatus(fields, status.level);
  } else {
    rt::trace(TAG, "unhandled message " + status.level);
  }
}

// The field after the kind changes meaning with the kind. Loaded, Dismissed and Showed carry the
// ad type and then the mark, so "AD|Loaded|Video|m1" gives the type "Video" and the mark "m1".
// Rewarded carries only the mark, and its type is always "Video". BannerSize carries width and
// height, which stay text in extraData.
void NexoAdmob::onAdStatus(const std::vector<std::string>& f, const std::string& level) {
  const std::string kind = field(f, 1);
  // Returns ahead of the unhandled trace below, so these messages leave no line.
  if (kind == "Log") return;
  std::unique_ptr<NexoAdmobEvent> e;
  if (kind == "SplashComplete")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_SPLASH_COMPLETE);
  else if (kind == "BannerSize")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_BANNER_SIZE, "Banner", "", "",
                                         nlohmann::json{{"width", field(f, 2)}, {"height", field(f, 3)}});
  else if (kind == "Loaded")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_LOADED, field(f, 2), "", field(f, 3));
  else if (kind == "Failed") {
    auto [message, mark] = failureMessageAndMark(f);
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_FAILED, field(f, 2), message, mark);
  } else if (kind == "Dismissed")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_DISMISSED, field(f, 2), "", field(f, 3));
  else if (kind == "Rewarded")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_REWARDED, "Video", "", field(f, 2));
  else if (kind == "Showed")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_SHOWED, field(f, 2), "", field(f, 3));
  // Still empty when the kind matched no branch, which includes a message with no second field.
  if (!e) {
    rt::trace(TAG, "Unhandled Ad Event " + level);
    return;
  }
  dispatchEvent(*e);
}

}  // namespace xtens::admob
