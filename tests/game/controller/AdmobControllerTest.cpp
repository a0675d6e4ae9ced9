/*
 * Drives the ad controller through a fake native extension and checks which native calls go out,
 * which callbacks run and when the sound is muted. Most tests build a phone fixture, set the
 * readiness answers, ask for an ad and then post status strings such as
 * "AD|Dismissed|Interstitial|inter1", stepping the host after each one. Callbacks and mutes are
 * kept as ordered lists, so one that is missing, repeated or out of turn fails the comparison.
 * Time is simulated, and a trip to the background is a deactivate followed by an activate.
 */
#include "game/controller/AdmobController.h"
#include "game/controller/ServicesSupport.h"

namespace {

using servicetest::on;

using controller::AdmobController;
using servicetest::FakeExtension;

struct Recorder {
  std::vector<std::string> calls;
  // The returned callback holds this recorder's address and its own copy of the name, so the
  // recorder must stay alive and in place for as long as the controller may run it.
  AdmobController::Callback note(const std::string& what) {
    return [this, what] { calls.push_back(what); };
  }
};

// With no ad service every call finishes inside itself and each callback runs exactly once.
class WithoutAdService : public testing::TestWithParam<const char*> {};

TEST_P(WithoutAdService, EveryCallFinishesAtOnceAndCallsBackOnce) {
  gametest::GameHost g(on(GetParam()), "ads-none");
  gametest::TraceCapture trace;
  auto ads = AdmobController::getInstance();
  std::vector<bool> mutes;
  ads->setMuteHook([&](bool m) { mutes.push_back(m); });
  ads->init();
  ads->initSplash();
  ads->initAds();
  // Three start-up calls share one line, so the refusal is traced once and not per call.
  EXPECT_EQ(trace.countContaining("[controller.AdmobController] not support"), 1u);
  EXPECT_FALSE(ads->adsInited());
  EXPECT_EQ(ads->bridge(), nullptr);

  Recorder r;
  ads->showSplash(r.note("splash"));
  ads->showInter(r.note("pause"), r.note("resume"));
  ads->showOpenAd(r.note("open"));
  // A rewarded request is recorded as its code plus "+" for a reward and "-" for none, so "coins-"
  // below is a refusal that still reached the caller.
  ads->showVideo("coins", [&](const std::string& code, bool done) { r.calls.push_back(code + (done ? "+" : "-")); });
  // One list takes all the callbacks, so this also proves the order: pause comes before resume,
  // and each call is finished before the next one starts.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"splash", "pause", "resume", "open", "coins-"}));
  EXPECT_FALSE(ads->isOpenAdReady());
  EXPECT_FALSE(ads->hasAd());

  // Nothing comes later either, not even after a trip to the background.
  core::env().activation->deactivate();
  core::env().activation->activate();
  g.host.stepFor(2000);
  EXPECT_EQ(r.calls.size(), 5u);
  // Only mutes are counted. A call with false does no harm, but a true here would have no ad to
  // end it.
  EXPECT_EQ(std::count(mutes.begin(), mutes.end(), true), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WithoutAdService, testing::Values("desktop", "ios", "android"));

// A bridge on a platform where it shows ads, answering readiness from a table.
struct AdsOnPhone {
  // Nothing is ready until a test sets an answer. The mute hook keeps this fixture's address, so
  // the fixture must stay where it was built.
  explicit AdsOnPhone(const std::string& platform = "ios")
      : g(on(platform), "ads-phone"), ext(servicetest::installExtension(xtens::admob::EXTENSION_ID)) {
    ads = AdmobController::getInstance();
    ads->setMuteHook([this](bool m) { mutes.push_back(m); });
    ads->init();
  }
  // The step after the post lets the controller handle the message before the test looks at the
  // result.
  void status(const std::string& level) {
    ext->postStatus("LOGGING", level);
    g.host.step();
  }
  // Members are built in the order declared here, so the host exists before the extension is
  // installed, and they are destroyed in reverse, so the host goes last.
  gametest::GameHost g;
  std::shared_ptr<FakeExtension> ext;
  std::shared_ptr<AdmobController> ads;
  std::vector<bool> mutes;
  Recorder r;
};

TEST(AdmobController, StartsTheServiceForChildrenAndCachesTheSlotsOnce) {
  AdsOnPhone p("android");
  p.ads->initSplash();
  p.ads->initAds();
  p.ads->initAds();
  auto& row = p.ads->ids();
  EXPECT_EQ(row.inter, core::env().settings->getString("ads.android.inter"));
  std::vector<std::pair<std::string, std::vector<nlohmann::json>>> sent;
  for (auto& c : p.ext->calls) sent.push_back({c.function, c.args});
  using J = std::vector<nlohmann::json>;
  // The whole list is compared in order. The second initAds must add nothing: caching both pairs
  // of slots again would make ten entries out of these six.
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, J>>{{"init", J{true}},
                                                          {"initSplash", J{row.splashId}},
                                                          {"cacheVideo2", J{row.video, "video2"}},
                                                          {"cacheVideo2", J{row.video, "video2"}},
                                                          {"cacheInterstitial", J{row.inter, "inter1", ""}},
                                                          {"cacheInterstitial", J{row.inter, "inter2", ""}}}));
}

TEST(AdmobController, PicksTheIosUnitsOnlyOnAnIosDevice) {
  AdsOnPhone p("ios");
  EXPECT_EQ(p.ads->ids().splashId, core::env().settings->getString("ads.ios.splashId"));
  // A second host is set up while the first is still alive, and the controller is fetched again
  // for it. The desktop gets the Android ids, so that row serves whatever is not an iOS device.
  gametest::GameHost desktop(on("desktop"), "ads-desktop");
  auto ads = AdmobController::getInstance();
  ads->init();
  EXPECT_EQ(ads->ids().splashId, core::env().settings->getString("ads.android.splashId"));
}

TEST(AdmobController, SplashCallbackWaitsForTheSplashToCompleteAndRunsOnce) {
  AdsOnPhone p;
  p.ads->showSplash(p.r.note("splash"));
  EXPECT_EQ(p.ext->callsOf("showSplash").size(), 1u);
  EXPECT_EQ(p.ext->callsOf("showSplash")[0].args, std::vector<nlohmann::json>{6});
  // Frames alone must not complete the splash; only the message does, and its repeat finds the
  // callback already used.
  p.g.host.step(3);
  EXPECT_TRUE(p.r.calls.empty());
  p.status("AD|SplashComplete");
  p.status("AD|SplashComplete");
  EXPECT_EQ(p.r.calls, std::vector<std::string>{"splash"});
  EXPECT_TRUE(p.mutes.empty()) << "the splash ad does not mute";
}

TEST(AdmobController, InterstitialResumesAtItsDismissalWithTheSoundMutedMeanwhile) {
  AdsOnPhone p;
  p.ext->answers["isInterstitialReady"] = true;
  p.ads->showInter(p.r.note("pause"), p.r.note("resume"));
  EXPECT_EQ(p.r.calls, std::vector<std::string>{"pause"});
  EXPECT_TRUE(p.ads->hasAd());
  EXPECT_EQ(p.mutes, std::vector<bool>{true});
  EXPECT_EQ(p.ext->callsOf("showInterstitial").size(), 1u);
  p.status("AD|Dismissed|Interstitial|inter1");
  EXPECT_EQ(p.r.calls, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_FALSE(p.ads->hasAd());
  EXPECT_EQ(p.mutes, (std::vector<bool>{true, false}));
  // A repeated dismissal has no resume left to run, so the record stays at two entries.
  p.status("AD|Dismissed|Interstitial|inter1");
  EXPECT_EQ(p.r.calls.size(), 2u);
}

TEST(AdmobController, InterstitialNotReadyResumesAtOnceAndLeavesTheSound) {
  AdsOnPhone p;
  // No readiness answer was set, so no ad can show. Resume has to run all the same, inside the
  // call, or a caller that stopped the game at pause would never go on.
  p.ads->showInter(p.r.note("pause"), p.r.note("resume"));
  EXPECT_EQ(p.r.calls, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_TRUE(p.mutes.empty());
  EXPECT_TRUE(p.ext->callsOf("showInterstitial").empty());
}

TEST(AdmobController, RewardedRequestReportsWhetherTheRewardWasEarned) {
  struct Case {
    const char* name;
    bool video2Ready, interReady;
    std::vector<std::string> levels;
    std::string expected;  // the callback's record, "" for not yet
    const char* shown;
  };
  // A dismissal alone gives "c-", and one preceded by a Rewarded message gives a single "c+". An
  // interstitial shown in place of the video counts as earned once it is dismissed, with no
  // Rewarded message. When nothing is ready the refusal comes without any message, and a dismissal
  // of another kind leaves the request unanswered.
  const Case cases[] = {
      {"watched to the reward", true, true, {"AD|Rewarded|video2", "AD|Dismissed|Video2|video2"}, "c+", "showVideo2"},
      {"closed early", true, false, {"AD|Dismissed|Video2|video2"}, "c-", "showVideo2"},
      {"falls back to an interstitial", false, true, {"AD|Dismissed|Interstitial|inter1"}, "c+", "showInterstitial"},
      {"nothing ready", false, false, {}, "c-", nullptr},
      {"another kind dismissed", true, false, {"AD|Dismissed|OpenAd|"}, "", "showVideo2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOnPhone p;
    p.ext->answers["isVideo2Ready"] = c.video2Ready;
    p.ext->answers["isInterstitialReady"] = c.interReady;
    std::vector<std::string> got;
    p.ads->showVideo("c", [&](const std::string& code, bool done) { got.push_back(code + (done ? "+" : "-")); });
    for (auto& l : c.levels) p.status(l);
    // An empty expectation means that the callback did not run at all, not that it ran with an
    // empty code.
    EXPECT_EQ(got, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected});
    if (c.shown) {
      EXPECT_EQ(p.ext->callsOf(c.shown).size(), 1u);
    }
  }
}

// The app-open ad after the splash: the game went to the background and came back.
TEST(AdmobController, AppOpenAdOnlyAfterARealTripToTheBackground) {
  struct Case {
    const char* name;
    const char* platform;
    bool nativeInBackground;  // what the native side answers on Android
    bool interOnScreen;
    double sinceDismissalMs;  // < 0: no ad was dismissed
    bool expectOpenAd;
  };
  // On iOS the native answer is false even where an ad is expected, so it does not decide there;
  // on Android it must be true. The remaining rows hold the ad back through an open interstitial
  // or a recent dismissal.
  const Case cases[] = {
      {"iOS back from the background", "ios", false, false, -1, true},
      {"Android back from the background", "android", true, false, -1, true},
      {"Android covered by an ad screen only", "android", false, false, -1, false},
      {"an interstitial still on screen", "ios", false, true, -1, false},
      {"within a second of a dismissal", "ios", false, false, 500, false},
      {"999 ms after a dismissal", "ios", false, false, 999, false},
      {"1000 ms after a dismissal", "ios", false, false, 1000, false},
      {"1001 ms after a dismissal", "android", true, false, 1001, true},
      {"over a second after a dismissal", "ios", false, false, 1500, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOnPhone p(c.platform);
    p.g.host.clock().advance(5000);  // a run some seconds old
    p.ext->answers["isInBackground"] = c.nativeInBackground;
    p.ext->answers["isOpenAdReady"] = true;
    p.ads->showSplash(p.r.note("splash"));
    p.status("AD|SplashComplete");
    if (c.sinceDismissalMs >= 0) {
      p.ext->answers["isInterstitialReady"] = true;
      p.ads->showInter();
      p.status("AD|Dismissed|Interstitial|");
      // The clock is moved directly and not by running frames, so the return falls the given time
      // after the dismissal. 1000 ms is still refused and 1001 ms is let through: the gap must be
      // more than a second.
      p.g.host.clock().advance(c.sinceDismissalMs);
    }
    if (c.interOnScreen) {
      p.ext->answers["isInterstitialReady"] = true;
      // No dismissal follows, so this ad is still open when the game comes back.
      p.ads->showInter();
    }
    core::env().activation->deactivate();
    core::env().activation->activate();
    // Checked right after the return, before any frame. The 200 ms that follow are enough for the
    // 100 ms delay to run out.
    EXPECT_TRUE(p.ext->callsOf("showOpenAd").empty()) << "the open ad waits 100 ms";
    p.g.host.stepFor(200);
    EXPECT_EQ(p.ext->callsOf("showOpenAd").size(), c.expectOpenAd ? 1u : 0u);
  }
}

TEST(AdmobController, AnOpenAppOpenAdCannotAskForAnotherOne) {
  for (const char* platform : {"ios", "android"}) {
    SCOPED_TRACE(platform);
    AdsOnPhone p(platform);
    p.g.host.clock().advance(5000);
    // Stays true for the whole test, so the second trip looks real on Android too, and only the ad
    // already open can hold back another.
    p.ext->answers["isInBackground"] = true;
    p.ext->answers["isOpenAdReady"] = true;
    p.ads->showSplash();
    core::env().activation->deactivate();
    core::env().activation->activate();
    p.g.host.stepFor(200);
    ASSERT_EQ(p.ext->callsOf("showOpenAd").size(), 1u);
    EXPECT_TRUE(p.ads->hasAd());
    // An assertion rather than an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(p.mutes.empty());
    EXPECT_TRUE(p.mutes.back()) << "silent under the open ad";
    // The ad's own trip away and back: no second ad, and the return ends the first one and its silence.
    core::env().activation->deactivate();
    core::env().activation->activate();
    p.g.host.stepFor(200);
    EXPECT_EQ(p.ext->callsOf("showOpenAd").size(), 1u);
    EXPECT_FALSE(p.ads->hasAd());
    EXPECT_FALSE(p.mutes.back());
    // A later real trip may show one again.
    p.g.host.clock().advance(2000);
    // The two seconds just added exceed the one-second gap kept after a dismissal, so that gap
    // cannot hold back this second ad.
    core::env().activation->deactivate();
    core::env().activation->activate();
    p.g.host.stepFor(200);
    EXPECT_EQ(p.ext->callsOf("showOpenAd").size(), 2u);
  }
}

TEST(AdmobController, DismissalsEndTheSilenceAndResumeByKind) {
  struct Case {
    const char* shown;  // "inter", "video" or "open"
    const char* adType;
    std::vector<std::string> calls;  // after the dismissal
  };
  // Whatever type is named, the ad counts as closed and its silence ends; the type only decides
  // whether a callback runs. An interstitial's resume needs "Interstitial". A video request takes
  // either video type as "v-", no reward having been posted, and an interstitial as "v+". The open
  // ad's own callback does not run in either row.
  const Case cases[] = {
      {"inter", "Interstitial", {"pause", "resume"}},
      {"inter", "Video2", {"pause"}},
      {"inter", "AppOpen", {"pause"}},
      {"video", "Video", {"v-"}},
      {"video", "Video2", {"v-"}},
      {"video", "Interstitial", {"v+"}},
      {"video", "", {}},
      {"open", "AppOpen", {}},
      {"open", "Interstitial", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " dismissed as " + c.adType);
    AdsOnPhone p;
    // Everything is ready, so each request gets the ad it asks for and the video does not fall
    // back to an interstitial.
    for (const char* f : {"isInterstitialReady", "isVideo2Ready", "isOpenAdReady"}) p.ext->answers[f] = true;
    const std::string shown = c.shown;
    if (shown == "inter") p.ads->showInter(p.r.note("pause"), p.r.note("resume"));
    if (shown == "video")
      p.ads->showVideo("v",
                       [&](const std::string& code, bool done) { p.r.calls.push_back(code + (done ? "+" : "-")); });
    if (shown == "open") p.ads->showOpenAd(p.r.note("open"));
    ASSERT_TRUE(p.ads->hasAd());
    p.status(std::string("AD|Dismissed|") + c.adType + "|");
    EXPECT_EQ(p.r.calls, c.calls);
    EXPECT_FALSE(p.ads->hasAd());
    ASSERT_FALSE(p.mutes.empty());
    // The first entry must be the mute and the last the unmute; what lies between them is left
    // open.
    EXPECT_TRUE(p.mutes.front());
    EXPECT_FALSE(p.mutes.back());
  }
}

TEST(AdmobController, StartUpGoesOnAfterFiveSecondsWithoutWordOfTheSplash) {
  AdsOnPhone p;
  gametest::TraceCapture trace;
  p.ads->showSplash(p.r.note("splash"));
  // 4900 ms is just short of the five-second limit and the next 200 ms pass it, so the callback
  // can only come from the fallback: no message has been posted yet.
  p.g.host.stepFor(4900);
  EXPECT_TRUE(p.r.calls.empty());
  p.g.host.stepFor(200);
  EXPECT_EQ(p.r.calls, std::vector<std::string>{"splash"});
  EXPECT_EQ(trace.countContaining("[controller.AdmobController] no word of the splash ad within 5 s"), 1u);
  // The late word changes nothing, and the app-open ad is armed.
  p.status("AD|SplashComplete");
  // The fallback has used up the callback, so the late completion must not start the game a second
  // time.
  EXPECT_EQ(p.r.calls.size(), 1u);
  p.g.host.clock().advance(2000);
  p.ext->answers["isOpenAdReady"] = true;
  core::env().activation->deactivate();
  core::env().activation->activate();
  p.g.host.stepFor(200);
  EXPECT_EQ(p.ext->callsOf("showOpenAd").size(), 1u);
}

TEST(AdmobController, ASplashThatCompletesInTimeIsNotCompletedAgainByTheFallback) {
  AdsOnPhone p;
  gametest::TraceCapture trace;
  p.ads->showSplash(p.r.note("splash"));
  p.status("AD|SplashComplete");
  // Runs well past five seconds, so a fallback still pending would show up as a second callback or
  // a trace line.
  p.g.host.stepFor(6000);
  EXPECT_EQ(p.r.calls, std::vector<std::string>{"splash"});
  EXPECT_EQ(trace.countContaining("no word of the splash ad"), 0u);
}

TEST(AdmobController, NoAppOpenAdBeforeTheSplashHasCompleted) {
  AdsOnPhone p;
  // The ad is ready and the game does go away and come back, so only the splash that was never
  // shown holds the ad back. The 500 ms waited are far longer than the usual 100 ms delay.
  p.ext->answers["isOpenAdReady"] = true;
  core::env().activation->deactivate();
  core::env().activation->activate();
  p.g.host.stepFor(500);
  EXPECT_TRUE(p.ext->callsOf("showOpenAd").empty());
}

TEST(AdmobController, FailedAdIsOnlyTraced) {
  AdsOnPhone p;
  gametest::TraceCapture trace;
  // The fields after "Failed" are the type, the message and the id, and the trace prints them in
  // that order.
  p.status("AD|Failed|Interstitial|no fill|inter2");
  EXPECT_EQ(trace.countContaining("AdFailed [TYPE]Interstitial [MESSAGE]no fill [ID]inter2"), 1u);
}

// A context on a platform without ads: analytics reach it, ad calls do not.
TEST(AdmobController, UnsupportedPlatformWithAContextSendsAnalyticsOnly) {
  gametest::GameHost g(on("desktop"), "ads-unsupported");
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  auto ads = AdmobController::getInstance();
  ads->init();
  ads->initSplash();
  ads->initAds();
  int splash = 0;
  ads->showSplash([&] { ++splash; });
  ads->showInter();
  ads->logEvent("开始");
  EXPECT_EQ(splash, 1);
  // The list is exact, so not even init reaches the extension; the start-up and show calls all
  // stop short of it.
  EXPECT_EQ(ext->functions(), std::vector<std::string>{"logEvent"});
  // A bridge exists here, unlike with no ad service, where it is null. It reports the game as in
  // the background and no interstitial as ready.
  EXPECT_TRUE(ads->bridge()->isInBackground());
  EXPECT_FALSE(ads->bridge()->isInterstitialReady());
}

}  // namespace
