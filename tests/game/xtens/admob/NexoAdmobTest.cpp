/*
 * Checks the bridge between the game and the native ad extension in both directions, with a fake
 * extension that records calls and gives canned answers. Outward, a NexoAdmob method becomes a
 * named native call whose arguments are compared one by one, and on an unsupported platform most
 * methods send nothing. Inward, postStatus() hands over a code and a level text, which the bridge
 * turns into events once the host runs a frame. The extension has to be installed before
 * getInstance() is called, because without it there is no bridge. Times come from the host's
 * clock, which the tests advance by hand.
 */
#include "game/controller/ServicesSupport.h"
#include "game/xtens/admob/NexoAdmob.h"

namespace {

using xtens::admob::NexoAdmob;
using xtens::admob::NexoAdmobEvent;

// One host, fake extension and bridge for a test. The host comes first because the other two are
// set up inside it; members are destroyed in reverse order, so the bridge reference goes before
// the host.
struct Bridge {
  explicit Bridge(const std::string& platform = "android") : g(servicetest::on(platform), "bridge") {
    // Installed before getInstance(), which returns null when it finds no extension.
    ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
    bridge = NexoAdmob::getInstance();
  }
  gametest::GameHost g;
  std::shared_ptr<servicetest::FakeExtension> ext;
  std::shared_ptr<NexoAdmob> bridge;
};

TEST(NexoAdmob, WithoutTheExtensionThereIsNoBridgeAndItIsToldOnce) {
  gametest::GameHost g(servicetest::on("ios"), "bridge-none");
  gametest::TraceCapture trace;
  // Asked twice, traced once: the second call gives null again without repeating the message.
  EXPECT_EQ(NexoAdmob::getInstance(), nullptr);
  EXPECT_EQ(NexoAdmob::getInstance(), nullptr);
  EXPECT_EQ(trace.countContaining("[xtens.admob.NexoAdmob] Can't create extension"), 1u);
}

TEST(NexoAdmob, SupportedOnIosDevicesAndAndroidOnly) {
  struct Case {
    const char* manufacturer;
    const char* os;
    bool supported;
  };
  const Case cases[] = {
      {"iOS device", "iPhone OS 16.4", true},    {"iOS device", "iPhone OS 16.4 x86_64", false},  // simulator
      {"iOS device", "iPhone OS 9 i386", false}, {"Android Linux", "Linux 5.10", true},
      {"Desktop Linux", "Linux 6.1.0", false},
  };
  // One host serves every row. Only the device strings change, so isSupported() has to read them
  // on each call and may not keep its first answer.
  gametest::GameHost g(servicetest::on("desktop"), "bridge-support");
  for (const auto& c : cases) {
    core::env().device.manufacturer = c.manufacturer;
    core::env().device.os = c.os;
    EXPECT_EQ(NexoAdmob::isSupported(), c.supported) << c.manufacturer << " / " << c.os;
  }
}

TEST(NexoAdmob, StatusLevelsBecomeEvents) {
  // An empty type means that the level must raise no event. An extra of nullptr is JSON null, the
  // value of an event without extra data.
  struct Case {
    std::string level;
    std::string type;  // "" for none
    std::string adType, adMessage, adMarkId;
    nlohmann::json extra;
  };
  // Fields are split at "|". For Failed, the third field is the ad type, the last is the mark and
  // whatever lies between is the message: "code 3|timeout" is joined again from two fields. With
  // only four fields, as in "AD|Failed|Video2|no fill", the fourth is the message and the mark
  // stays empty. Rewarded has no type field: its third field is already the mark, and the type is
  // Video in each case. Banner sizes stay text, not numbers.
  const Case cases[] = {
      {"SDK Ready", NexoAdmobEvent::SDK_READY, "", "", "", nullptr},
      {"Review", xtens::admob::REVIEW_COMPLETE, "", "", "", nullptr},
      {"AD|SplashComplete", NexoAdmobEvent::AD_SPLASH_COMPLETE, "", "", "", nullptr},
      {"AD|BannerSize|320|50", NexoAdmobEvent::AD_BANNER_SIZE, "Banner", "", "", {{"width", "320"}, {"height", "50"}}},
      {"AD|Loaded|Interstitial|inter1", NexoAdmobEvent::AD_LOADED, "Interstitial", "", "inter1", nullptr},
      {"AD|Failed|Video2|no fill|video2", NexoAdmobEvent::AD_FAILED, "Video2", "no fill", "video2", nullptr},
      // A message holding "|" is kept whole; the mark is the last field.
      {"AD|Failed|Video2|code 3|timeout|video2", NexoAdmobEvent::AD_FAILED, "Video2", "code 3|timeout", "video2",
       nullptr},
      {"AD|Failed|Interstitial|a||b|inter1", NexoAdmobEvent::AD_FAILED, "Interstitial", "a||b", "inter1", nullptr},
      // Short levels: every missing field reads as "".
      {"AD|Failed|Video2|no fill", NexoAdmobEvent::AD_FAILED, "Video2", "no fill", "", nullptr},
      {"AD|Failed", NexoAdmobEvent::AD_FAILED, "", "", "", nullptr},
      {"AD|Loaded", NexoAdmobEvent::AD_LOADED, "", "", "", nullptr},
      {"AD|Dismissed|Video", NexoAdmobEvent::AD_DISMISSED, "Video", "", "", nullptr},
      {"AD|Rewarded", NexoAdmobEvent::AD_REWARDED, "Video", "", "", nullptr},
      {"AD|BannerSize|320", NexoAdmobEvent::AD_BANNER_SIZE, "Banner", "", "", {{"width", "320"}, {"height", ""}}},
      {"AD", "", "", "", "", nullptr},
      {"", "", "", "", "", nullptr},
      {"AD|Dismissed|Interstitial|inter2", NexoAdmobEvent::AD_DISMISSED, "Interstitial", "", "inter2", nullptr},
      {"AD|Rewarded|video2", NexoAdmobEvent::AD_REWARDED, "Video", "", "video2", nullptr},
      {"AD|Showed|Interstitial|", NexoAdmobEvent::AD_SHOWED, "Interstitial", "", "", nullptr},
      {"AD|Log|anything|else", "", "", "", "", nullptr},
      {"AD|Wobble|x", "", "", "", "", nullptr},
      {"Hello", "", "", "", "", nullptr},
  };
  // The bridge is heard on every type in the table, so a level that raises the wrong event, or a
  // second one, shows up too.
  const char* types[] = {
      NexoAdmobEvent::SDK_READY,      NexoAdmobEvent::AD_LOADED,          NexoAdmobEvent::AD_FAILED,
      NexoAdmobEvent::AD_DISMISSED,   NexoAdmobEvent::AD_REWARDED,        NexoAdmobEvent::AD_SHOWED,
      NexoAdmobEvent::AD_BANNER_SIZE, NexoAdmobEvent::AD_SPLASH_COMPLETE, xtens::admob::REVIEW_COMPLETE};
  Bridge b;
  std::vector<std::string> seenTypes;
  std::vector<NexoAdmobEvent> seen;
  for (const char* t : types)
    b.bridge->addEventListener(t, [&](rt::Event& e) {
      seenTypes.push_back(e.type());
      // The event is copied, because the reference is good only during the callback. Events of
      // another class leave the list alone, which is how the plain review event is told apart.
      if (auto* ad = e.as<NexoAdmobEvent>()) seen.push_back(*ad);
    });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // One bridge and one set of listeners serve all rows, so both lists start empty for each
    // level.
    seenTypes.clear();
    seen.clear();
    b.ext->postStatus("LOGGING", c.level);
    // The posted status is looked at after a frame has run.
    b.g.host.step();
    if (c.type.empty()) {
      EXPECT_TRUE(seenTypes.empty());
      continue;
    }
    // Comparing with a list of one checks the type and also that there was exactly one event.
    ASSERT_EQ(seenTypes, std::vector<std::string>{c.type});
    if (c.type == xtens::admob::REVIEW_COMPLETE) {
      EXPECT_TRUE(seen.empty()) << "a plain event";
      continue;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].adType, c.adType);
    EXPECT_EQ(seen[0].adMessage, c.adMessage);
    EXPECT_EQ(seen[0].adMarkId, c.adMarkId);
    EXPECT_EQ(seen[0].extraData, c.extra);
  }
}

TEST(NexoAdmob, UnknownStatusesAreTracedAndOtherCodesIgnored) {
  Bridge b;
  gametest::TraceCapture trace;
  int events = 0;
  b.bridge->addEventListener(NexoAdmobEvent::SDK_READY, [&](rt::Event&) { ++events; });
  b.ext->postStatus("LOGGING", "AD|Wobble|x");
  b.ext->postStatus("LOGGING", "AD");
  b.ext->postStatus("LOGGING", "Hello|there");
  // The level alone would raise SDK_READY; under a code other than LOGGING it must not.
  b.ext->postStatus("OTHER", "SDK Ready");
  b.g.host.step();
  EXPECT_EQ(trace.countContaining("Unhandled Ad Event AD|Wobble|x"), 1u);
  // The count goes by substring, so the line for "AD|Wobble|x" is included: one for it and one for
  // the bare "AD".
  EXPECT_EQ(trace.countContaining("Unhandled Ad Event AD"), 2u);
  EXPECT_EQ(trace.countContaining("unhandled message Hello|there"), 1u);
  EXPECT_EQ(events, 0);
}

TEST(NexoAdmob, EventParametersCarryTypeCodesInTheirOrder) {
  Bridge b;
  // The names are deliberately out of alphabetical order, since the native side receives three
  // parallel lists and each index must mean the same parameter in all of them.
  b.bridge->logEventWithParams("e", {{"c", "text"}, {"b", 3}, {"a", 1.5}, {"big", 3000000000LL}, {"whole", 2.0}});
  b.bridge->logEvent("plain");
  auto sent = b.ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 2u);
  using J = nlohmann::json;
  // Code 0 is text, 1 a whole number that fits 32 bits, and 2 another number. 3000000000 is whole
  // but above 2147483647, so it gets 2; 2.0 is stored as a floating value but is whole, so it gets
  // 1.
  EXPECT_EQ(sent[0].args, (std::vector<J>{"e", J{"c", "b", "a", "big", "whole"}, J{0, 1, 2, 2, 1},
                                          J{"text", 3, 1.5, 3000000000LL, 2.0}}));
  // An event without parameters uses the same native function with three empty lists, not a
  // shorter call.
  EXPECT_EQ(sent[1].args, (std::vector<J>{"plain", J::array(), J::array(), J::array()}));
}

TEST(NexoAdmob, WholeNumbersAreTypeOneOnlyInsideTheSigned32BitRange) {
  using J = nlohmann::json;
  // Both ends of the range are type 1 and one step beyond either end is type 2. Type 2 also takes
  // what is neither text nor number, such as true or an array. An empty text is still text, so it
  // gets 0.
  const std::pair<J, int> cases[] = {
      {J(2147483647), 1}, {J(-2147483648LL), 1}, {J(2147483648LL), 2}, {J(-2147483649LL), 2}, {J(4294967296ULL), 2},
      {J(-0.0), 1},       {J(1e300), 2},         {J(true), 2},         {J::array({1}), 2},    {J(""), 0},
  };
  for (const auto& [value, type] : cases) {
    SCOPED_TRACE(value.dump());
    Bridge b;
    b.bridge->logEventWithParams("e", {{"v", value}});
    // J{type} is an array of one element, to match the list of codes in the third argument.
    EXPECT_EQ(b.ext->callsOf("logEvent").at(0).args[2], J{type});
  }
}

TEST(NexoAdmob, TimedEventsSendSecondsToTheHundredth) {
  struct Case {
    double heldMs;
    nlohmann::json seconds;
    int type;
  };
  // Milliseconds become seconds rounded to two decimals before the type is chosen. 1234 gives 1.23
  // and 1235 gives 1.24, both type 2; 1999.6 rounds to 2.00, which is whole, so it is sent as type
  // 1.
  const Case cases[] = {{1234, 1.23, 2}, {1235, 1.24, 2}, {1000, 1, 1}, {2000, 2, 1}, {1999.6, 2, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldMs);
    Bridge b;
    b.bridge->startTimeEvent("hall");
    // The host's clock is moved by hand, so the held time is exact and the test does not wait.
    b.g.host.clock().advance(c.heldMs);
    b.bridge->stopTimeEvent("hall");
    auto sent = b.ext->callsOf("logEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[1], nlohmann::json{"time"});
    EXPECT_EQ(sent[0].args[2], nlohmann::json{c.type});
    // Compared with a tolerance, as 1.23 has no exact binary form. The single parameter is named
    // "time", so its value is the first in the list.
    EXPECT_NEAR(sent[0].args[3][0].get<double>(), c.seconds.get<double>(), 1e-9);
  }
}

TEST(NexoAdmob, StopWithoutStartSendsNothingAndAStartIsKept) {
  Bridge b;
  // A name that was never started has no start time to measure from, so nothing is sent at all.
  b.bridge->stopTimeEvent("never");
  EXPECT_TRUE(b.ext->calls.empty());
  b.bridge->startTimeEvent("t");
  b.g.host.clock().advance(1000);
  b.bridge->stopTimeEvent("t");
  b.g.host.clock().advance(500);
  // Stopping does not forget the start: the second stop measures from the same moment, 1000 + 500
  // = 1500 ms, and sends 1.5.
  b.bridge->stopTimeEvent("t");
  auto sent = b.ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].args[3], nlohmann::json{1.5});
}

TEST(NexoAdmob, CacheVideo2SendsMediationsOnlyWhenGiven) {
  Bridge b;
  b.bridge->cacheVideo2("unit", "video2");
  b.bridge->cacheVideo2("unit", "video2", nlohmann::json{{"net", 1}});
  b.bridge->cacheInterstitial("unit", "inter1", nlohmann::json{{"net", 1}});
  auto v = b.ext->callsOf("cacheVideo2");
  ASSERT_EQ(v.size(), 2u);
  // Without mediations the third argument is left out altogether and not sent as an empty text.
  EXPECT_EQ(v[0].args.size(), 2u);
  // The mediations travel as one JSON text, not as a nested value.
  EXPECT_EQ(v[1].args, (std::vector<nlohmann::json>{"unit", "video2", "{\"net\":1}"}));
  EXPECT_EQ(b.ext->callsOf("cacheInterstitial")[0].args[2], "{\"net\":1}");
}

// The operations the game does not use: one native call each, with its arguments in the native side's order.
TEST(NexoAdmob, OfferedOperationsSendTheirArgumentsInOrderWhereSupported) {
  using J = nlohmann::json;
  using Args = std::vector<J>;
  struct Case {
    const char* function;
    std::function<void(NexoAdmob&)> run;
    Args args;
    // logScreen needs just the extension and so is sent on desktop too; the other rows also need a
    // supported platform.
    bool contextOnly;  // sent where unsupported as well
  };
  xtens::admob::NexoAdmobNativeAdOption look;
  // Differs from the default of 1, so the expected JSON shows that the given options were used.
  look.count = 3;
  // The native order can differ from the C++ one: showBanner takes unit, size, position, mark and
  // sends unit, mark, size, position. initNative without options sends an empty text in third
  // place, so it has three arguments either way. hideBanner spreads its list, so "m" and 7 follow
  // the flag as separate arguments.
  const Case cases[] = {
      {"addTestDevice",
       [](NexoAdmob& b) {
         b.addTestDevice({"d1", "d2"});
       },
       Args{J{"d1", "d2"}}, false},
      {"logScreen", [](NexoAdmob& b) { b.logScreen("title"); }, Args{"title"}, true},
      {"initVungle", [](NexoAdmob& b) { b.initVungle("v"); }, Args{"v"}, false},
      {"initNative", [](NexoAdmob& b) { b.initNative("u", "m"); }, Args{"u", "m", ""}, false},
      {"initNative", [look](NexoAdmob& b) { b.initNative("u", "m", look); }, Args{"u", "m", look.toJSON().dump()},
       false},
      {"showNative", [](NexoAdmob& b) { b.showNative(1, 2, 3, 4, "m"); }, Args{1.0, 2.0, 3.0, 4.0, "m"}, false},
      {"removeNative", [](NexoAdmob& b) { b.removeNative("m"); }, Args{"m"}, false},
      {"setNativePosition", [](NexoAdmob& b) { b.setNativePosition("m", 5, 6); }, Args{"m", 5.0, 6.0}, false},
      {"showBanner",
       [](NexoAdmob& b) { b.showBanner("u", NexoAdmob::AD_SIZE_SMART, NexoAdmob::AD_POSITION_BOTTOM, "m"); },
       Args{"u", "m", 6, 2}, false},
      {"showAdaptiveBanner", [](NexoAdmob& b) { b.showAdaptiveBanner("u", NexoAdmob::AD_POSITION_TOP, "m"); },
       Args{"u", "m", 1}, false},
      {"hideBanner",
       [](NexoAdmob& b) {
         b.hideBanner(true, {"m", 7});
       },
       Args{true, "m", 7}, false},
      {"removeBanner", [](NexoAdmob& b) { b.removeBanner({"m"}); }, Args{"m"}, false},
      {"setBannerPosition", [](NexoAdmob& b) { b.setBannerPosition(2, "m"); }, Args{2, "m"}, false},
      {"cacheVideo", [](NexoAdmob& b) { b.cacheVideo("u", "m"); }, Args{"u", "m"}, false},
      {"cacheVideo",
       [](NexoAdmob& b) {
         b.cacheVideo("u", "m", J{{"net", 1}});
       },
       Args{"u", "m", "{\"net\":1}"}, false},
      {"showVideo", [](NexoAdmob& b) { b.showVideo("m"); }, Args{"m"}, false},
      {"cacheRewardedInterstitial", [](NexoAdmob& b) { b.cacheRewardedInterstitial("u", "m"); }, Args{"u", "m"}, false},
      {"showRewardedInterstitial", [](NexoAdmob& b) { b.showRewardedInterstitial(); }, Args{}, false},
      {"cacheOpenAd", [](NexoAdmob& b) { b.cacheOpenAd("u"); }, Args{"u"}, false},
      {"initUnity", [](NexoAdmob& b) { b.initUnity("a", "i", "v"); }, Args{"a", "i", "v"}, false},
      {"showUnityAds", [](NexoAdmob& b) { b.showUnityAds("p"); }, Args{"p"}, false},
      {"showInAppReview", [](NexoAdmob& b) { b.showInAppReview(); }, Args{}, false},
      {"log", [](NexoAdmob& b) { b.log("line"); }, Args{"line"}, false},
  };
  for (const char* platform : {"android", "desktop"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(platform) + " " + c.function);
      // The extension is installed on desktop as well, so a bridge exists there; what stops the
      // calls is the platform check in each method.
      Bridge b(platform);
      c.run(*b.bridge);
      const bool sent = std::string(platform) == "android" || c.contextOnly;
      // Exactly one call where supported: an extra log or query would fail here, before the first
      // call is read.
      ASSERT_EQ(b.ext->calls.size(), sent ? 1u : 0u);
      if (!sent) continue;
      EXPECT_EQ(b.ext->calls[0].function, c.function);
      EXPECT_EQ(b.ext->calls[0].args, c.args);
    }
  }
}

TEST(NexoAdmob, QueriesAnswerOnlyATrueBooleanAsYes) {
  using Query = std::function<bool(NexoAdmob&)>;
  const std::pair<const char*, Query> queries[] = {
      {"isInterstitialReady", [](NexoAdmob& b) { return b.isInterstitialReady(); }},
      {"isVideo2Ready", [](NexoAdmob& b) { return b.isVideo2Ready(); }},
      {"isOpenAdReady", [](NexoAdmob& b) { return b.isOpenAdReady(); }},
      {"isNativeReady", [](NexoAdmob& b) { return b.isNativeReady(); }},
      {"isVideoReady", [](NexoAdmob& b) { return b.isVideoReady(); }},
      {"isRewardedInterstitialReady", [](NexoAdmob& b) { return b.isRewardedInterstitialReady(); }},
      {"isUnityAdsReady", [](NexoAdmob& b) { return b.isUnityAdsReady("p"); }},
      {"isInBackground", [](NexoAdmob& b) { return b.isInBackground(); }},
  };
  // Nothing is converted: the number 1 and the text "true" count as no, as do null and an empty
  // object. An extension that gives no proper answer thus reads as not ready.
  const std::pair<nlohmann::json, bool> answers[] = {
      {true, true}, {false, false}, {1, false}, {"true", false}, {nullptr, false}, {nlohmann::json::object(), false}};
  for (const auto& [function, ask] : queries) {
    for (const auto& [answer, yes] : answers) {
      SCOPED_TRACE(std::string(function) + " answering " + answer.dump());
      Bridge b;
      // The fake looks up its answer by the name of the native function.
      b.ext->answers[function] = answer;
      EXPECT_EQ(ask(*b.bridge), yes);
    }
    // Unsupported: nothing is asked, and only the background query says yes.
    Bridge desktop("desktop");
    // The canned answer is true, so a no on desktop can come only from the platform check.
    // isInBackground answers yes there without asking.
    desktop.ext->answers[function] = true;
    EXPECT_EQ(ask(*desktop.bridge), std::string(function) == "isInBackground") << function;
    EXPECT_TRUE(desktop.ext->calls.empty()) << function;
  }
}

TEST(NexoAdmob, ScreenSizeIsAPairOfNumbersOrNone) {
  using J = nlohmann::json;
  // Both fields must be present and be numbers. The text "1080" is not converted, and an array of
  // two numbers is no substitute for an object with x and y.
  const std::pair<J, std::optional<rt::Point>> cases[] = {
      {J{{"x", 1080}, {"y", 1920.5}}, rt::Point(1080, 1920.5)},
      {J{{"x", "1080"}, {"y", 1920}}, std::nullopt},
      {J{{"x", 1080}}, std::nullopt},
      {J{1080, 1920}, std::nullopt},
      {J(), std::nullopt},
  };
  for (const auto& [answer, size] : cases) {
    SCOPED_TRACE(answer.dump());
    Bridge b;
    b.ext->answers["getScreenSize"] = answer;
    auto got = b.bridge->getScreenSize();
    ASSERT_EQ(got.has_value(), size.has_value());
    if (size) {
      EXPECT_DOUBLE_EQ(got->x, size->x);
      EXPECT_DOUBLE_EQ(got->y, size->y);
    }
  }
  Bridge desktop("desktop");
  // The answer would be valid, so the empty result comes from the platform and not from the data.
  desktop.ext->answers["getScreenSize"] = J{{"x", 1}, {"y", 2}};
  EXPECT_FALSE(desktop.bridge->getScreenSize());
}

TEST(NexoAdmob, InAppReviewAndChildrenFollowTheirPlatforms) {
  Bridge ios("ios");
  ios.bridge->showInAppReview();
  ios.bridge->setChildren();
  // showInAppReview() sends nothing on iOS, so both entries come from setChildren(), which logs a
  // line before its own native call.
  EXPECT_EQ(ios.ext->functions(), (std::vector<std::string>{"log", "setChildren"})) << "no review sheet on iOS";
  EXPECT_EQ(ios.ext->calls[0].args, std::vector<nlohmann::json>{"call set children"});

  Bridge desktop("desktop");
  gametest::TraceCapture trace;
  desktop.bridge->setChildren();
  EXPECT_TRUE(desktop.ext->calls.empty());
  // An unsupported setChildren() leaves a trace instead of failing silently.
  EXPECT_EQ(trace.countContaining("[xtens.admob.NexoAdmob] not support set children"), 1u);
}

TEST(NexoAdmob, NativeAdOptionsAreSixNumbers) {
  xtens::admob::NexoAdmobNativeAdOption look;
  // The JSON keys are not all named after the fields: imagePreferredOrientation is sent as
  // "orientation" and mediaRatio as "ratio". Colours are plain integers.
  EXPECT_EQ(look.toJSON(), (nlohmann::json{{"background", 16777215},
                                           {"buttonBackground", 3381657},
                                           {"buttonTextColor", 16777215},
                                           {"orientation", 0},
                                           {"ratio", 0},
                                           {"count", 1}}));
  look.background = 0x102030;
  look.imagePreferredOrientation = xtens::admob::NexoAdmobNativeAdOption::ORIENTATION_LANDSCAPE;
  look.mediaRatio = xtens::admob::NexoAdmobNativeAdOption::RATIO_SQUARE;
  // The JSON is built from the fields at the time of the call, so changes made after construction
  // show up.
  auto j = look.toJSON();
  EXPECT_EQ(j["background"], 0x102030);
  EXPECT_EQ(j["orientation"], 2);
  EXPECT_EQ(j["ratio"], 3);
}

}  // namespace
