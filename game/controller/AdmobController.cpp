/*
 * Stands between the game and the native ad bridge: it shows splash, app-open, interstitial and
 * video ads and runs the game's callbacks when they end. init() must come first, since it fetches
 * the bridge and subscribes to its events. A show call stores its callback, mutes the game and
 * hands over; the bridge's dismissal event later lifts the mute and runs the callback. hasAd_
 * marks an open ad, isVideo_ tells whose request a closing interstitial answers, and lastCloseAd_
 * spaces app-open ads. Where ads are unsupported the callbacks run at once, so the game goes on.
 */
#include "game/controller/AdmobController.h"

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller {

using xtens::admob::NexoAdmob;
using xtens::admob::NexoAdmobEvent;

namespace {
constexpr const char* TAG = "controller.AdmobController";
// The splash request's number, the native side's meaning.
constexpr double SPLASH_ECLIPSE = 6;
// No app-open ad within this long after an ad was dismissed.
constexpr double OPEN_AD_GAP_MS = 1000;
constexpr double OPEN_AD_DELAY_MS = 100;
// Start-up goes on this long after the splash request even when the native side never says the splash is over.
constexpr double SPLASH_FALLBACK_MS = 5000;

double nowMs() {
  auto clock = core::env().clock;
  // Without a clock every time is 0, so the gap test in onActive holds and it asks for no app-open
  // ad.
  return clock ? clock->now() : 0.0;
}
}  // namespace

AdIds AdIds::fromSettings(const std::string& row) {
  AdIds ids;
  auto settings = core::env().settings;
  // Without settings the ids stay empty, and initSplash skips an empty splash id.
  if (!settings) return ids;
  auto r = settings->get("ads." + row);
  ids.appId = r.getString("appId");
  ids.banner = r.getString("banner");
  ids.inter = r.getString("inter");
  ids.video = r.getString("video");
  ids.native = r.getString("native");
  ids.splashId = r.getString("splashId");
  ids.openId = r.getString("openId");
  return ids;
}

std::shared_ptr<AdmobController> AdmobController::getInstance() {
  return core::Singletons::get<AdmobController>();
}

bool AdmobController::bridgeShowsAds() const {
  // False until init() has fetched the bridge.
  return bridge_ && NexoAdmob::isSupported();
}

void AdmobController::mute(bool muted) {
  if (muteHook_) muteHook_(muted);
}

void AdmobController::init() {
  if (inited_) return;
  inited_ = true;
  ids_ = AdIds::fromSettings(apps::isIOSDevice() ? "ios" : "android");
  bridge_ = NexoAdmob::getInstance();
  // The bridge is kept even when it shows no ads, so the log calls below still reach it.
  if (!bridgeShowsAds()) {
    rt::trace(TAG, "not support");
    return;
  }
  auto self = shared_from_this();
  for (const char* type : {NexoAdmobEvent::SDK_READY, NexoAdmobEvent::AD_DISMISSED, NexoAdmobEvent::AD_FAILED,
                           NexoAdmobEvent::AD_LOADED, NexoAdmobEvent::AD_REWARDED, NexoAdmobEvent::AD_SPLASH_COMPLETE})
    bridge_->addEventListener<AdmobController>(type, self, [](AdmobController& c, rt::Event& e) {
      if (auto* ad = e.as<NexoAdmobEvent>()) c.onBridgeEvent(*ad);
    });
  // Called after the listeners are added, so an event raised during the native start is heard.
  bridge_->init(true);
}

void AdmobController::initSplash() {
  if (!ids_.splashId.empty() && bridge_) bridge_->initSplash(ids_.splashId);
}

void AdmobController::initAds() {
  // A call before init() leaves the flag down, so it can be repeated once the bridge exists.
  if (adsInited_ || !bridge_) return;
  adsInited_ = true;
  bridge_->cacheVideo2(ids_.video, "video2");
  bridge_->cacheVideo2(ids_.video, "video2");
  bridge_->cacheInterstitial(ids_.inter, "inter1");
  bridge_->cacheInterstitial(ids_.inter, "inter2");
}

void AdmobController::showSplash(Callback splashCallback) {
  // An empty callback means no splash is wanted: app-open ads are armed and nothing is shown.
  if (!splashCallback) {
    registerAppEvent();
    return;
  }
  // While this is set, the splash is pending; the timer checks it to see whether it is still
  // needed.
  splashInfo_ = std::move(splashCallback);
  if (!bridgeShowsAds()) {
    auto cb = std::exchange(splashInfo_, nullptr);
    cb();
    return;
  }
  splashFallback_ = rt::Timer::create(SPLASH_FALLBACK_MS, 1);
  std::weak_ptr<AdmobController> weak = weak_from_this();
  splashFallback_->onTimerComplete([weak] {
    auto self = weak.lock();
    if (!self || !self->splashInfo_) return;
    rt::trace(TAG, "no word of the splash ad within 5 s; start-up goes on");
    self->splashComplete();
  });
  splashFallback_->start();
  bridge_->showSplash(SPLASH_ECLIPSE);
}

// Reached from the bridge's event and from the timer. The callback is taken out before it runs, so
// a second arrival does not run it again, and the game's continuation comes before app-open ads
// are armed.
void AdmobController::splashComplete() {
  if (splashFallback_) splashFallback_->stop();
  if (auto cb = std::exchange(splashInfo_, nullptr)) cb();
  registerAppEvent();
}

void AdmobController::registerAppEvent() {
  lastCloseAd_ = 0;
  // The listener is added once, however often this runs. Without an activation source the flag
  // stays down and a later call tries again.
  if (appEventsArmed_) return;
  auto activation = core::env().activation;
  if (!activation) return;
  appEventsArmed_ = true;
  std::weak_ptr<AdmobController> weak = weak_from_this();
  activation->addListener(shared_from_this(), [weak](bool active) {
    if (auto self = weak.lock()) self->onActive(active);
  });
}

void AdmobController::onActive(bool active) {
  if (!active) {
    // On Android the bridge says whether the game really went to the background; elsewhere losing
    // activation counts as that.
    isBackground_ = apps::isAndroidDevice() && bridge_ ? bridge_->isInBackground() : true;
    return;
  }
  // Back in front, an app-open ad is over: on Android it is a screen of its own, and the game's return is its
  // close. It still keeps this very return from asking for another one.
  const bool adOpen = hasAd_;
  if (std::exchange(openAdShown_, false)) hasAd_ = false;
  // An interstitial or video that is still open keeps the game muted until its dismissal event.
  if (!hasAd_) mute(false);
  if (!isBackground_) return;
  isBackground_ = false;
  if (adOpen) return;
  // With an ad dismissed at 5000, a return at 6000 is still within the gap and asks for nothing;
  // one at 6001 starts the timer.
  if (nowMs() - lastCloseAd_ <= OPEN_AD_GAP_MS) return;
  openAdTimer_ = rt::Timer::create(OPEN_AD_DELAY_MS, 1);
  std::weak_ptr<AdmobController> weak = weak_from_this();
  openAdTimer_->onTimerComplete([weak] {
    if (auto self = weak.lock()) self->showOpenAd();
  });
  openAdTimer_->start();
}

bool AdmobController::isOpenAdReady() {
  return bridge_ && bridge_->isOpenAdReady();
}

void AdmobController::showOpenAd(Callback callback) {
  if (isOpenAdReady()) {
    // The state is set before the bridge is called, so a dismissal raised inside that call clears
    // it rather than being overwritten.
    mute(true);
    hasAd_ = true;
    openAdShown_ = true;
    bridge_->showOpenAd();
  } else if (callback) {
    // Runs just when no ad is ready; after a shown ad this callback is not called.
    callback();
  }
}

void AdmobController::showInter(Callback onPause, Callback onResume) {
  // Tells the dismissal handler to resume the game instead of finishing a video request.
  isVideo_ = false;
  if (onPause) onPause();
  if (bridgeShowsAds() && bridge_->isInterstitialReady()) {
    hasAd_ = true;
    // Kept until the dismissal event; without a ready ad the game resumes within this call.
    onResumeFunc_ = std::move(onResume);
    mute(true);
    bridge_->showInterstital();
  } else if (onResume) {
    onResume();
  }
}

void AdmobController::showVideo(const std::string& requestCode, VideoCallback completeFun) {
  isVideo_ = true;
  isVideoComplete_ = false;
  videoInfo_ = std::make_unique<VideoRequest>(VideoRequest{requestCode, std::move(completeFun)});
  if (!bridgeShowsAds()) {
    finishVideo();
  } else if (bridge_->isVideo2Ready()) {
    mute(true);
    hasAd_ = true;
    bridge_->showVideo2();
  } else if (bridge_->isInterstitialReady()) {
    hasAd_ = true;
    mute(true);
    bridge_->showInterstital();
  } else {
    finishVideo();
  }
}

void AdmobController::finishVideo() {
  mute(false);
  if (!videoInfo_) return;
  // Moved out before the callback runs, so the callback can ask for another video without its new
  // request being lost.
  auto request = std::move(videoInfo_);
  if (request->callback) request->callback(request->requestCode, isVideoComplete_);
}

void AdmobController::onBridgeEvent(NexoAdmobEvent& e) {
  const std::string& type = e.type();
  if (type == NexoAdmobEvent::AD_DISMISSED) {
    // The flags are cleared before the callbacks below, so an ad opened from one of them keeps its
    // own state.
    hasAd_ = false;
    openAdShown_ = false;
    lastCloseAd_ = nowMs();
    // Whatever kind the native side says it closed (an app-open ad reports a type of its own), the ad's silence
    // ends with it.
    mute(false);
    if (e.adType == "Interstitial") {
      if (isVideo_) {
        isVideoComplete_ = true;
        finishVideo();
      } else if (auto resume = std::exchange(onResumeFunc_, nullptr)) {
        resume();
      }
    } else if (e.adType == "Video" || e.adType == "Video2") {
      finishVideo();
    }
  } else if (type == NexoAdmobEvent::AD_REWARDED) {
    // Only noted here; the video's dismissal reports it. A video closed without this event is
    // reported as not completed.
    isVideoComplete_ = true;
  } else if (type == NexoAdmobEvent::AD_SPLASH_COMPLETE) {
    splashComplete();
  } else if (type == NexoAdmobEvent::AD_FAILED) {
    rt::trace(TAG, "AdFailed [TYPE]" + e.adType + " [MESSAGE]" + e.adMessage + " [ID]" + e.adMarkId);
  } else {
    rt::trace(TAG, type + " " + e.adType + " " + e.adMarkId);
  }
}

void AdmobController::logEvent(const std::string& eventName) {
  // Before init() there is no bridge, and this and the log calls below are dropped.
  if (bridge_) bridge_->logEvent(eventName);
}
void AdmobController::logEventWithParams(const std::string& eventName, const xtens::admob::EventParams& props) {
  if (bridge_) bridge_->logEventWithParams(eventName, props);
}
void AdmobController::startTimeEvent(const std::string& eventName) {
  if (bridge_) bridge_->startTimeEvent(eventName);
}
void AdmobController::stopTimeEvent(const std::string& eventName) {
  if (bridge_) bridge_->stopTimeEvent(eventName);
}
void AdmobController::toLog(const std::string& msg) {
  if (bridge_) bridge_->log(msg);
}

}  // namespace controller
