// The one object between the game and the native ad bridge: it picks the ad units of the platform, starts the
// ad service, pre-loads the interstitial and rewarded slots, shows the splash ad at start-up, an interstitial
// when asked and an app-open ad when the game comes back from the background, and it carries the analytics
// events of LogApp to the bridge. Without a bridge, or where the bridge does not show ads, every show call
// finishes at once and its callbacks still run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/xtens/admob/NexoAdmob.h"
#include "runtime/Geometry.h"
#include "runtime/Timer.h"

namespace controller {

// One row of the ad settings ("ads.ios", "ads.android"; the test rows are never chosen).
struct AdIds {
  std::string appId, banner, inter, video, native, splashId, openId;
  static AdIds fromSettings(const std::string& row);
};

class AdmobController : public std::enable_shared_from_this<AdmobController> {
 public:
  using Callback = std::function<void()>;
  using VideoCallback = std::function<void(const std::string& requestCode, bool completed)>;
  // Mutes (true) or unmutes (false) the game's sound for an ad on screen. The shell points it at the sound
  // controller's ad reason; unset, ads leave the sound alone. Every dismissal unmutes, whatever type the native
  // side reports for the ad it closed, and so does a return to the front with no ad open.
  using MuteHook = std::function<void(bool muted)>;

  static std::shared_ptr<AdmobController> getInstance();

  void setMuteHook(MuteHook hook) { muteHook_ = std::move(hook); }

  // Chooses the ad units, finds the bridge and, where it shows ads, starts the ad service for children.
  void init();
  // Hands the splash unit to the bridge (nothing when the unit is "").
  void initSplash();
  // Caches the rewarded and interstitial slots, once per run; nothing without a bridge.
  void initAds();
  // Shows the splash ad and calls `splashCallback` once when it is over: at once, inside this call, without a
  // bridge that shows ads; after 5 s at the latest when the native side never reports the end. Without a
  // callback it only arms the app-open ad.
  void showSplash(Callback splashCallback = {});
  // Calls `onPause`, then shows a ready interstitial and calls `onResume` when it is dismissed; with none ready
  // `onResume` runs at once and the sound is not touched.
  void showInter(Callback onPause = {}, Callback onResume = {});
  // A rewarded ad; `completeFun(requestCode, completed)` runs once when it is over (at once without an ad).
  void showVideo(const std::string& requestCode, VideoCallback completeFun);
  bool isOpenAdReady();
  // Shows a ready app-open ad, which counts as an open ad until its dismissal or the game's next return to the
  // front; otherwise calls `callback` at once when given.
  void showOpenAd(Callback callback = {});

  // Banners and native ads are not shown in this game.
  void showBanner() {}
  void showNative(const rt::Rectangle&) {}
  void removeNative() {}
  void setNativePosition(const std::string&, double, double) {}
  bool isNativeReady() const { return false; }

  // Analytics, handed to the bridge unchanged once init() has found it; dropped before that or without one.
  void logEvent(const std::string& eventName);
  void logEventWithParams(const std::string& eventName, const xtens::admob::EventParams& props);
  void startTimeEvent(const std::string& eventName);
  void stopTimeEvent(const std::string& eventName);
  void toLog(const std::string& msg);

  const AdIds& ids() const { return ids_; }
  // An ad covers the game: an interstitial, a rewarded or an app-open ad. While one is open, a return to the front
  // neither ends the ads' silence nor asks for an app-open ad.
  bool hasAd() const { return hasAd_; }
  bool adsInited() const { return adsInited_; }
  // The bridge init() found (none without the extension).
  const std::shared_ptr<xtens::admob::NexoAdmob>& bridge() const { return bridge_; }

 private:
  bool bridgeShowsAds() const;
  void onBridgeEvent(xtens::admob::NexoAdmobEvent& e);
  void splashComplete();
  void registerAppEvent();
  void onActive(bool active);
  void finishVideo();
  void mute(bool muted);

  AdIds ids_;
  std::shared_ptr<xtens::admob::NexoAdmob> bridge_;
  MuteHook muteHook_;
  bool inited_ = false;
  bool hasAd_ = false;
  double lastCloseAd_ = 0;
  Callback onResumeFunc_;
  bool adsInited_ = false;
  Callback splashInfo_;
  bool appEventsArmed_ = false;
  bool isBackground_ = false;
  struct VideoRequest {
    std::string requestCode;
    VideoCallback callback;
  };
  std::unique_ptr<VideoRequest> videoInfo_;
  bool isVideo_ = false;
  bool isVideoComplete_ = false;
  bool openAdShown_ = false;
  std::shared_ptr<rt::Timer> openAdTimer_;
  std::shared_ptr<rt::Timer> splashFallback_;
};

}  // namespace controller
