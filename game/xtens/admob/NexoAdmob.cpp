#include "game/xtens/admob/NexoAdmob.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace xtens::admob {

namespace {

constexpr const char* TAG = "xtens.admob.NexoAdmob";

std::string field(const std::vector<std::string>& f, std::size_t i) {
  return i < f.size() ? f[i] : std::string();
}

// 0 text, 1 a whole number in the signed 32-bit range, 2 anything else.
int typeCode(const nlohmann::json& v) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.is_string()) return 0;
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) ? 1 : 2;
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    return i >= lo && i <= hi ? 1 : 2;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi ? 1 : 2;
  }
  return 2;
}

double nowMs() {
  auto clock = core::env().clock;
  return clock ? clock->now() : 0.0;
}

}  // namespace

namespace {
// The run's bridge, kept with the other single instances; empty until a context could be opened.
struct BridgeSlot {
  std::shared_ptr<NexoAdmob> bridge;
};
}  // namespace

std::shared_ptr<NexoAdmob> NexoAdmob::getInstance() {
  auto slot = core::Singletons::get<BridgeSlot>();
  if (slot->bridge) return slot->bridge;
  auto registry = core::env().extensions;
  auto context = registry ? registry->createContext(EXTENSION_ID, "") : nullptr;
  if (!context) throw std::runtime_error("Can't create extension");
  auto bridge = std::make_shared<NexoAdmob>(context);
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

nlohmann::json NexoAdmob::call(const std::string& function, const std::vector<nlohmann::json>& args) {
  return context_ ? context_->call(function, args) : nlohmann::json();
}

bool NexoAdmob::callIfSupported(const std::string& function, const std::vector<nlohmann::json>& args) {
  if (!isSupported()) return false;
  call(function, args);
  return true;
}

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
  callIfSupported("cacheInterstitial", {adId, markId, mediations.is_null() ? std::string() : mediations.dump()});
}
bool NexoAdmob::isInterstitialReady(const std::string& markId) {
  return askIfSupported("isInterstitialReady", {markId});
}
void NexoAdmob::showInterstital(const std::string& markId) {
  callIfSupported("showInterstitial", {markId});
}

void NexoAdmob::cacheVideo2(const std::string& adId, const std::string& markId, const nlohmann::json& mediations) {
  if (mediations.is_null())
    callIfSupported("cacheVideo2", {adId, markId});
  else
    callIfSupported("cacheVideo2", {adId, markId, mediations.dump()});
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
  return isSupported() ? askIfSupported("isInBackground", {}) : true;
}

void NexoAdmob::log(const std::string& msg) {
  if (!callIfSupported("log", {msg})) rt::trace(TAG, msg);
}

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
  double hundredths = std::floor((nowMs() - it->second) / 10.0 + 0.5);
  nlohmann::json seconds;
  if (std::fmod(hundredths, 100.0) == 0.0)
    seconds = static_cast<std::int64_t>(hundredths / 100.0);
  else
    seconds = hundredths / 100.0;
  logEventWithParams(eventName, {{"time", seconds}});
}

void NexoAdmob::onStatus(const platform::ExtensionStatus& status) {
  if (status.code != "LOGGING") return;
  auto fields = apps::splitText(status.level, '|');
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

void NexoAdmob::onAdStatus(const std::vector<std::string>& f, const std::string& level) {
  const std::string kind = field(f, 1);
  if (kind == "Log") return;
  std::unique_ptr<NexoAdmobEvent> e;
  if (kind == "SplashComplete")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_SPLASH_COMPLETE);
  else if (kind == "BannerSize")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_BANNER_SIZE, "Banner", "", "",
                                         nlohmann::json{{"width", field(f, 2)}, {"height", field(f, 3)}});
  else if (kind == "Loaded")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_LOADED, field(f, 2), "", field(f, 3));
  else if (kind == "Failed")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_FAILED, field(f, 2), field(f, 3), field(f, 4));
  else if (kind == "Dismissed")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_DISMISSED, field(f, 2), "", field(f, 3));
  else if (kind == "Rewarded")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_REWARDED, "Video", "", field(f, 2));
  else if (kind == "Showed")
    e = std::make_unique<NexoAdmobEvent>(NexoAdmobEvent::AD_SHOWED, field(f, 2), "", field(f, 3));
  if (!e) {
    rt::trace(TAG, "Unhandled Ad Event " + level);
    return;
  }
  dispatchEvent(*e);
}

}  // namespace xtens::admob
