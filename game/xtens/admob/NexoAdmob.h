// The game side of the native ad and analytics extension: one native context for the run, each operation one
// native call by function name, analytics timers measured here on the game clock, and the native side's status
// messages turned into NexoAdmobEvent records. Only the ad controller uses it.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extensions.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace xtens::admob {

inline constexpr const char* EXTENSION_ID = "com.marrowfen.xtens.admob";

class NexoAdmobEvent : public rt::Event {
 public:
  static constexpr const char* SDK_READY = "nexo_admob_sdk_ready";
  static constexpr const char* AD_LOADED = "nexoadmob_ad_loaded";
  static constexpr const char* AD_FAILED = "nexoadmob_ad_failed";
  static constexpr const char* AD_DISMISSED = "nexoadmob_ad_dismissed";
  static constexpr const char* AD_REWARDED = "nexoadmob_ad_rewarded";
  static constexpr const char* AD_SHOWED = "nexoadmob_ad_showed";
  static constexpr const char* AD_BANNER_SIZE = "nexoadmob_ad_banner_size";
  static constexpr const char* AD_SPLASH_COMPLETE = "nexoadmob_splashcomplete";

  explicit NexoAdmobEvent(std::string type, std::string adType = {}, std::string adMessage = {},
                          std::string adMarkId = {}, nlohmann::json extraData = nullptr)
      : rt::Event(std::move(type)),
        adType(std::move(adType)),
        adMessage(std::move(adMessage)),
        adMarkId(std::move(adMarkId)),
        extraData(std::move(extraData)) {}

  std::string adType;     // the ad kind the native side names ("Interstitial", "Video", "Video2", ...)
  std::string adMessage;  // why an ad failed
  std::string adMarkId;   // the slot's mark
  nlohmann::json extraData;
};

// The look of a native ad, handed to the native side as JSON text.
struct NexoAdmobNativeAdOption {
  static constexpr int ORIENTATION_ANY = 0;
  static constexpr int ORIENTATION_PORTRAIT = 1;
  static constexpr int ORIENTATION_LANDSCAPE = 2;
  static constexpr int RATIO_ANY = 0;
  static constexpr int RATIO_LANDSCAPE = 1;
  static constexpr int RATIO_PORTARIT = 2;
  static constexpr int RATIO_SQUARE = 3;

  int background = 0xFFFFFF;  // 24-bit RGB
  int buttonBackground = 0x339999;
  int buttonTextColor = 0xFFFFFF;
  int imagePreferredOrientation = ORIENTATION_ANY;
  int mediaRatio = RATIO_ANY;
  int count = 1;

  // One object of six numbers, colours in decimal, under the native side's keys.
  nlohmann::json toJSON() const;
};

// A plain event of the bridge when the native review sheet closes.
inline constexpr const char* REVIEW_COMPLETE = "ReviewComplete";

// Parameters of an analytics event, in the order they are sent.
using EventParams = std::vector<std::pair<std::string, nlohmann::json>>;

class NexoAdmob : public rt::EventDispatcher {
 public:
  static constexpr int AD_SIZE_BANNER = 1;
  static constexpr int AD_SIZE_LARGE_BANNER = 2;
  static constexpr int AD_SIZE_MEDIUM_RECTANGLE = 3;
  static constexpr int AD_SIZE_FULL_BANNER = 4;
  static constexpr int AD_SIZE_LEADERBOARD = 5;
  static constexpr int AD_SIZE_SMART = 6;
  static constexpr int AD_SIZE_ADAPTIVE = 7;
  static constexpr int AD_POSITION_TOP = 1;
  static constexpr int AD_POSITION_BOTTOM = 2;

  // The single bridge, made on first use; nullptr when the device has no such extension (the desktop has none),
  // which is traced once per run ("Can't create extension") however often it is asked for.
  static std::shared_ptr<NexoAdmob> getInstance();
  // An iOS device (not a simulator) or Android: the platforms where the native side shows ads.
  static bool isSupported();

  // Ad calls: sent only where isSupported(); otherwise nothing is sent and queries answer false.
  void init(bool forChildren);
  void initSplash(const std::string& adId);
  // The native side answers with exactly one AD_SPLASH_COMPLETE, whether or not a splash could be shown.
  void showSplash(double eclipse);
  void cacheInterstitial(const std::string& adId, const std::string& markId = {},
                         const nlohmann::json& mediations = nullptr);
  bool isInterstitialReady(const std::string& markId = {});
  void showInterstital(const std::string& markId = {});
  void cacheVideo2(const std::string& adId, const std::string& markId = {}, const nlohmann::json& mediations = nullptr);
  bool isVideo2Ready(const std::string& markId = {});
  void showVideo2(const std::string& markId = {});
  bool isOpenAdReady();
  void showOpenAd();
  // True where unsupported: only the native side can tell that the game itself went to the background.
  bool isInBackground();
  // A line for the native log; a local trace line where unsupported.
  void log(const std::string& msg);

  // Offered by the native side, unused by this game; each one native call of the same name.
  void addTestDevice(const std::vector<std::string>& ids);
  // Android only; its end comes back as the status "Review".
  void showInAppReview();
  void setChildren();
  void logScreen(const std::string& screenName);  // sent whenever the native context exists
  void initVungle(const std::string& appId);
  void initNative(const std::string& adUnitId, const std::string& markId = {},
                  const std::optional<NexoAdmobNativeAdOption>& options = std::nullopt);
  // The native screen size; none where unsupported or when the native side answers no pair of numbers.
  std::optional<rt::Point> getScreenSize();
  void showNative(double x, double y, double width, double height, const std::string& markId = {});
  bool isNativeReady(const std::string& markId = {});
  void removeNative(const std::string& markId = {});
  void setNativePosition(const std::string& markId, double x, double y);
  void showBanner(const std::string& adId, int adSize, int adPosition, const std::string& markId = {});
  void showAdaptiveBanner(const std::string& adId, int adPosition, const std::string& markId = {});
  void hideBanner(bool hide, const std::vector<nlohmann::json>& extra = {});
  void removeBanner(const std::vector<nlohmann::json>& extra = {});
  void setBannerPosition(int position, const std::string& markId = {});
  void cacheVideo(const std::string& adId, const std::string& markId = {}, const nlohmann::json& mediations = nullptr);
  bool isVideoReady(const std::string& markId = {});
  void showVideo(const std::string& markId = {});
  void cacheRewardedInterstitial(const std::string& adId, const std::string& markId = {});
  bool isRewardedInterstitialReady();
  void showRewardedInterstitial();
  void cacheOpenAd(const std::string& adId);
  void initUnity(const std::string& appId, const std::string& interstitialID, const std::string& videoID);
  bool isUnityAdsReady(const std::string& placement);
  void showUnityAds(const std::string& placement);

  // Analytics: sent whenever the native context exists, supported or not.
  void logEvent(const std::string& eventName) { logEventWithParams(eventName, {}); }
  void logEventWithParams(const std::string& eventName, const EventParams& props);
  // A new start replaces an old one; a stop sends the event with "time" in seconds to the nearest hundredth and
  // keeps the start, so a second stop measures from the same start again. A stop without a start sends nothing.
  void startTimeEvent(const std::string& eventName);
  void stopTimeEvent(const std::string& eventName);

  explicit NexoAdmob(std::shared_ptr<platform::ExtensionContext> context);

 private:
  nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args);
  bool callIfSupported(const std::string& function, const std::vector<nlohmann::json>& args);
  bool askIfSupported(const std::string& function, const std::vector<nlohmann::json>& args);
  void cacheWithMediations(const std::string& function, const std::string& adId, const std::string& markId,
                           const nlohmann::json& mediations);
  void onStatus(const platform::ExtensionStatus& status);
  void onAdStatus(const std::vector<std::string>& fields, const std::string& level);

  std::shared_ptr<platform::ExtensionContext> context_;
  std::map<std::string, double> timeEvents_;
};

}  // namespace xtens::admob
