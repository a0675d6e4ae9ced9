#include "game/controller/ServicesSupport.h"
#include "game/xtens/admob/NexoAdmob.h"

namespace {

using xtens::admob::NexoAdmob;
using xtens::admob::NexoAdmobEvent;

struct Bridge {
  explicit Bridge(const std::string& platform = "android") : g(servicetest::on(platform), "bridge") {
    ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
    bridge = NexoAdmob::getInstance();
  }
  gametest::GameHost g;
  std::shared_ptr<servicetest::FakeExtension> ext;
  std::shared_ptr<NexoAdmob> bridge;
};

TEST(NexoAdmob, WithoutTheExtensionItCannotBeMade) {
  gametest::GameHost g(servicetest::on("ios"), "bridge-none");
  try {
    NexoAdmob::getInstance();
    FAIL() << "made a bridge without a native context";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can't create extension");
  }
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
  gametest::GameHost g(servicetest::on("desktop"), "bridge-support");
  for (const auto& c : cases) {
    core::env().device.manufacturer = c.manufacturer;
    core::env().device.os = c.os;
    EXPECT_EQ(NexoAdmob::isSupported(), c.supported) << c.manufacturer << " / " << c.os;
  }
}

TEST(NexoAdmob, StatusLevelsBecomeEvents) {
  struct Case {
    std::string level;
    std::string type;  // "" for none
    std::string adType, adMessage, adMarkId;
    nlohmann::json extra;
  };
  const Case cases[] = {
      {"SDK Ready", NexoAdmobEvent::SDK_READY, "", "", "", nullptr},
      {"Review", xtens::admob::REVIEW_COMPLETE, "", "", "", nullptr},
      {"AD|SplashComplete", NexoAdmobEvent::AD_SPLASH_COMPLETE, "", "", "", nullptr},
      {"AD|BannerSize|320|50", NexoAdmobEvent::AD_BANNER_SIZE, "Banner", "", "", {{"width", "320"}, {"height", "50"}}},
      {"AD|Loaded|Interstitial|inter1", NexoAdmobEvent::AD_LOADED, "Interstitial", "", "inter1", nullptr},
      {"AD|Failed|Video2|no fill|video2", NexoAdmobEvent::AD_FAILED, "Video2", "no fill", "video2", nullptr},
      // A message holding "|" keeps only its first field; the mark is the field after it.
      {"AD|Failed|Video2|code 3|timeout|video2", NexoAdmobEvent::AD_FAILED, "Video2", "code 3", "timeout", nullptr},
      {"AD|Dismissed|Interstitial|inter2", NexoAdmobEvent::AD_DISMISSED, "Interstitial", "", "inter2", nullptr},
      {"AD|Rewarded|video2", NexoAdmobEvent::AD_REWARDED, "Video", "", "video2", nullptr},
      {"AD|Showed|Interstitial|", NexoAdmobEvent::AD_SHOWED, "Interstitial", "", "", nullptr},
      {"AD|Log|anything|else", "", "", "", "", nullptr},
      {"AD|Wobble|x", "", "", "", "", nullptr},
      {"Hello", "", "", "", "", nullptr},
  };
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
      if (auto* ad = e.as<NexoAdmobEvent>()) seen.push_back(*ad);
    });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    seenTypes.clear();
    seen.clear();
    b.ext->postStatus("LOGGING", c.level);
    b.g.host.step();
    if (c.type.empty()) {
      EXPECT_TRUE(seenTypes.empty());
      continue;
    }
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
  b.ext->postStatus("LOGGING", "Hello|there");
  b.ext->postStatus("OTHER", "SDK Ready");
  b.g.host.step();
  EXPECT_EQ(trace.countContaining("Unhandled Ad Event AD|Wobble|x"), 1u);
  EXPECT_EQ(trace.countContaining("unhandled message Hello|there"), 1u);
  EXPECT_EQ(events, 0);
}

TEST(NexoAdmob, EventParametersCarryTypeCodesInTheirOrder) {
  Bridge b;
  b.bridge->logEventWithParams("e", {{"c", "text"}, {"b", 3}, {"a", 1.5}, {"big", 3000000000LL}, {"whole", 2.0}});
  b.bridge->logEvent("plain");
  auto sent = b.ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 2u);
  using J = nlohmann::json;
  EXPECT_EQ(sent[0].args, (std::vector<J>{"e", J{"c", "b", "a", "big", "whole"}, J{0, 1, 2, 2, 1},
                                          J{"text", 3, 1.5, 3000000000LL, 2.0}}));
  EXPECT_EQ(sent[1].args, (std::vector<J>{"plain", J::array(), J::array(), J::array()}));
}

TEST(NexoAdmob, TimedEventsSendSecondsToTheHundredth) {
  struct Case {
    double heldMs;
    nlohmann::json seconds;
    int type;
  };
  const Case cases[] = {{1234, 1.23, 2}, {1235, 1.24, 2}, {2000, 2, 1}, {1999.6, 2, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldMs);
    Bridge b;
    b.bridge->startTimeEvent("hall");
    b.g.host.clock().advance(c.heldMs);
    b.bridge->stopTimeEvent("hall");
    auto sent = b.ext->callsOf("logEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[1], nlohmann::json{"time"});
    EXPECT_EQ(sent[0].args[2], nlohmann::json{c.type});
    EXPECT_NEAR(sent[0].args[3][0].get<double>(), c.seconds.get<double>(), 1e-9);
  }
}

TEST(NexoAdmob, StopWithoutStartSendsNothingAndAStartIsKept) {
  Bridge b;
  b.bridge->stopTimeEvent("never");
  EXPECT_TRUE(b.ext->calls.empty());
  b.bridge->startTimeEvent("t");
  b.g.host.clock().advance(1000);
  b.bridge->stopTimeEvent("t");
  b.g.host.clock().advance(500);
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
  EXPECT_EQ(v[0].args.size(), 2u);
  EXPECT_EQ(v[1].args, (std::vector<nlohmann::json>{"unit", "video2", "{\"net\":1}"}));
  EXPECT_EQ(b.ext->callsOf("cacheInterstitial")[0].args[2], "{\"net\":1}");
}

}  // namespace
