/*
 * Follows the rating prompt from trigger to answer: a scripted alert stands in for the native
 * dialog, the "rate" store keeps the answer, and trace lines reveal which store links were opened.
 * The Prompt fixture ties these together; its init() hands the controller the store id and app id,
 * without which show() reports NOT_SHOWN. Most tests seed the store, call init() and show(), press
 * a button, and then look at the callback code, the disk and the opened links. The dialog answers
 * inside the press call, so no frames are pumped.
 */
#include "game/controller/RateController.h"
#include "game/controller/ServicesSupport.h"

namespace {

using controller::RateController;

// Larger than 2147483647, so an id squeezed into 32 bits anywhere on its way would show up in the
// ios review link.
constexpr std::int64_t STORE_ID = 3000000001;

// Members are built in declaration order, so the game exists before the trace capture and the
// dialog, and outlives both. With alert false no dialog is installed and the pointer stays null;
// tests that do so must check it before use.
struct Prompt {
  explicit Prompt(const std::string& platform = "android", const std::string& language = "en-US", bool alert = true)
      : g(servicetest::on(platform, language), "rate") {
    if (alert) {
      dialog = std::make_shared<platform::ScriptedAlertDialog>();
      core::env().alerts->install(platform::NATIVE_ALERT, dialog);
    }
  }
  // Reads the app id from the settings at the time of the call, so changed settings must be in
  // place before it.
  std::shared_ptr<RateController> init() {
    auto rate = RateController::getInstance();
    rate->init(STORE_ID, core::env().settings->getString("app.id"));
    return rate;
  }
  // The store as a later run reads it from disk.
  nlohmann::json storedOnDisk() const {
    platform::Storage fresh(g.dataDir / "store");
    return fresh.open("rate")->data();
  }
  // Writes an answer as an earlier run would have left it. The stamp is a valid one, so only times
  // and version decide: -1 means rated, LATER_TIMES means put off.
  void storeAnswer(nlohmann::json times, nlohmann::json version) {
    auto store = core::env().storage->open("rate");
    store->set("stamp", 1700000000);
    store->set("times", std::move(times));
    store->set("version", std::move(version));
    store->flush();
  }
  // Counts from the start of the fixture, so the links of several presses or goRate() calls add
  // up.
  std::vector<std::string> opened() const { return servicetest::storeLinksOpened(trace); }
  gametest::GameHost g;
  gametest::TraceCapture trace;
  std::shared_ptr<platform::ScriptedAlertDialog> dialog;
};

TEST(RateController, CallsBackOnceWithTheAnswerCode) {
  // The state before show(). The running version is 1.0.0, which is what separates
  // RatedThisVersion from RatedOlderVersion.
  enum class Setup { Fresh, NoInit, NoAlert, RatedThisVersion, RatedOlderVersion, LaterBefore };
  enum class Press { None, Yes, No };
  struct Case {
    const char* name;
    Setup setup;
    Press press;
    int code;  // -1: no callback yet
    bool shown;
  };
  const Case cases[] = {
      {"fresh install, rate now", Setup::Fresh, Press::Yes, RateController::RATE_NOW, true},
      {"fresh install, later", Setup::Fresh, Press::No, RateController::LATER, true},
      {"prompt open, no answer yet", Setup::Fresh, Press::None, -1, true},
      {"before init", Setup::NoInit, Press::None, RateController::NOT_SHOWN, false},
      {"no alert service", Setup::NoAlert, Press::None, RateController::NOT_SHOWN, false},
      {"rated for this version", Setup::RatedThisVersion, Press::None, RateController::NOT_SHOWN, false},
      {"rated for an older version", Setup::RatedOlderVersion, Press::Yes, RateController::RATE_NOW, true},
      {"answered later before", Setup::LaterBefore, Press::No, RateController::LATER, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompt p("android", "en-US", c.setup != Setup::NoAlert);
    if (c.setup == Setup::RatedThisVersion) p.storeAnswer(-1, "1.0.0");
    if (c.setup == Setup::RatedOlderVersion) p.storeAnswer(-1, "0.9.0");
    if (c.setup == Setup::LaterBefore) p.storeAnswer(RateController::LATER_TIMES, "1.0.0");
    // NoInit takes the bare instance, for which show() must still call back instead of staying
    // silent.
    auto rate = c.setup == Setup::NoInit ? RateController::getInstance() : p.init();
    std::vector<int> codes;
    rate->show([&](int code) { codes.push_back(code); });
    // The dialog is null in the NoAlert case, which counts as nothing pending.
    EXPECT_EQ(p.dialog ? p.dialog->pendingCount() : 0u, c.shown ? 1u : 0u);
    if (c.press == Press::Yes) {
      EXPECT_TRUE(p.dialog->pressYes());
    }
    if (c.press == Press::No) {
      EXPECT_TRUE(p.dialog->pressCancel());
    }
    // A prompt that is not shown calls back within show() itself, so its code is already here
    // without a press. An open prompt leaves the list empty until a button is pressed.
    EXPECT_EQ(codes, c.code < 0 ? std::vector<int>{} : std::vector<int>{c.code});
    EXPECT_EQ(p.opened().size(), c.press == Press::Yes ? 1u : 0u);
  }
}

TEST(RateController, RateNowIsRememberedForThisVersionOnly) {
  Prompt p;
  auto rate = p.init();
  // The callback is optional; the answer is stored all the same.
  rate->show();
  ASSERT_TRUE(p.dialog->pressYes());
  auto stored = p.storedOnDisk();
  EXPECT_EQ(stored["times"], -1);
  EXPECT_EQ(stored["version"], "1.0.0");
  EXPECT_TRUE(stored["stamp"].is_number_integer());
  EXPECT_TRUE(rate->isRated());
  int code = -1;
  rate->show([&](int c) { code = c; });
  EXPECT_EQ(code, RateController::NOT_SHOWN);
  rate->goRate();
  // One link came from the Yes press and one from goRate(), which does not ask whether the game is
  // already rated.
  EXPECT_EQ(p.opened().size(), 2u) << "the rate button still opens the review page";

  // The next version asks again.
  core::Singletons::resetAll();
  // The store still says rated for 1.0.0. With the singletons reset and the version now 1.1.0, the
  // stored version no longer matches, so isRated() turns false and the prompt comes back.
  core::env().settings->set("app.versionNumber", "1.1.0");
  rate = p.init();
  EXPECT_FALSE(rate->isRated());
  rate->show();
  EXPECT_EQ(p.dialog->pendingCount(), 1u);
}

TEST(RateController, RateNowAnswersItsCallerOnceBeforeTheReviewPageOpens) {
  Prompt p;
  auto rate = p.init();
  std::vector<std::size_t> linksOpenedAtCallback;
  rate->show([&](int code) {
    EXPECT_EQ(code, RateController::RATE_NOW);
    // Notes how many links were open when the callback ran: 0 proves that the caller hears the
    // answer before the game is left for the review page.
    linksOpenedAtCallback.push_back(p.opened().size());
  });
  ASSERT_TRUE(p.dialog->pressYes());
  EXPECT_EQ(linksOpenedAtCallback, std::vector<std::size_t>{0});
  EXPECT_EQ(p.opened().size(), 1u);
  // The first press used up the alert, so this one finds nothing to answer and must not reach the
  // callback again.
  EXPECT_FALSE(p.dialog->pressYes()) << "one alert, one answer";
  EXPECT_EQ(linksOpenedAtCallback.size(), 1u);
}

TEST(RateController, LaterIsStoredAndTheNextTriggerAsksAgain) {
  Prompt p;
  auto rate = p.init();
  rate->show();
  ASSERT_TRUE(p.dialog->pressCancel());
  EXPECT_EQ(p.storedOnDisk()["times"], RateController::LATER_TIMES);
  EXPECT_FALSE(rate->isRated());
  // Asks again within the same run: a stored "later" brings no waiting time.
  rate->show();
  EXPECT_EQ(p.dialog->pendingCount(), 1u);
}

TEST(RateController, ASecondShowWhileThePromptIsOpenIsNotShown) {
  Prompt p;
  auto rate = p.init();
  std::vector<std::string> got;
  rate->show([&](int c) { got.push_back("first " + std::to_string(c)); });
  rate->show([&](int c) { got.push_back("second " + std::to_string(c)); });
  EXPECT_EQ(p.dialog->pendingCount(), 1u);
  ASSERT_TRUE(p.dialog->pressCancel());
  // The second caller is turned away at once with 0, while the first still waits and gets 2 on
  // cancel. The order shows that the second show() neither replaces nor swallows the first
  // callback.
  EXPECT_EQ(got, (std::vector<std::string>{"second 0", "first 2"}));
}

// ios builds its link from the numeric store id, the other platforms from the app id; desktop
// shares the android form.
TEST(RateController, ReviewLinkByPlatform) {
  struct Case {
    const char* platform;
    const char* link;
  };
  const Case cases[] = {
      {"ios", "itms-apps://apps.appstore.example/us/app/id3000000001?mt=8&action=write-review"},
      {"android", "market://details?id=com.brightkilnworks.fernvaleatrium&showAllReviews=true"},
      {"desktop", "market://details?id=com.brightkilnworks.fernvaleatrium&showAllReviews=true"},
  };
  for (const auto& c : cases) {
    Prompt p(c.platform);
    auto rate = p.init();
    EXPECT_EQ(rate->rateURL(), c.link) << c.platform;
    rate->goRate();
    EXPECT_EQ(p.opened(), std::vector<std::string>{c.link});
  }
}

TEST(RateController, PromptSpeaksTheSystemLanguage) {
  struct Case {
    const char* language;
    // The number that lang() reports. zh-HK is not grouped with zh-TW: it falls back to 1, the
    // English texts.
    int lang;
    const char* title;
    const char* yes;
    const char* no;
  };
  const Case cases[] = {
      {"en-US", 1, "Rate this game", "Rate it Now", "Remind Me Later"},
      {"zh-CN", 2, "请给个好评吧", "给好评", "稍后提醒"},
      {"zh-TW", 3, "請給個好評吧", "給好評", "稍後提醒"},
      {"zh-HK", 1, "Rate this game", "Rate it Now", "Remind Me Later"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Prompt p("android", c.language);
    auto rate = p.init();
    EXPECT_EQ(rate->lang(), c.lang);
    rate->show();
    // Stops the case when no alert is open, as the lines below dereference it.
    ASSERT_NE(p.dialog->current(), nullptr);
    EXPECT_EQ(p.dialog->current()->title, c.title);
    EXPECT_EQ(p.dialog->current()->yesLabel, c.yes);
    EXPECT_EQ(p.dialog->current()->cancelLabel, std::optional<std::string>(c.no));
  }
}

TEST(RateController, WithoutAVersionOnlyAStoredNoneMatches) {
  Prompt p;
  core::env().settings->set("app.versionNumber", "");
  p.storeAnswer(-1, "1.0.0");
  auto rate = p.init();
  EXPECT_FALSE(rate->version().has_value());
  EXPECT_FALSE(rate->isRated());
  // Stored after init(), yet isRated() follows, so it looks at the store on each call and keeps no
  // copy from start-up. A stored null matches the absent version.
  p.storeAnswer(-1, nullptr);
  EXPECT_TRUE(rate->isRated());
}

// Answers a corrupted or hand-edited store can hold: anything but a whole stamp and count in range is traced,
// forgotten, and the prompt asks again.
TEST(RateController, StoredAnswersAreRangeChecked) {
  struct Case {
    const char* name;
    // Written to the store directly, since storeAnswer() would always supply a good stamp.
    nlohmann::json stamp, times;
    bool asks;
  };
  const Case cases[] = {
      {"rated", 1700000000, -1, false},
      {"stamp 1e300", 1e300, -1, true},
      {"stamp as text", "1700000000", -1, true},
      {"negative stamp", -5, -1, true},
      {"times 1e300", 1700000000, 1e300, true},
      {"times -2", 1700000000, -2, true},
      {"times as a list", 1700000000, nlohmann::json::array({-1}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompt p;
    auto store = core::env().storage->open("rate");
    store->set("stamp", c.stamp);
    store->set("times", c.times);
    store->set("version", "1.0.0");
    store->flush();
    auto rate = p.init();
    // Counted before show(), so the bad answer has to be noticed during init().
    EXPECT_EQ(p.trace.countContaining("[controller.RateController] stored answer"), c.asks ? 1u : 0u);
    std::vector<int> codes;
    rate->show([&](int code) { codes.push_back(code); });
    EXPECT_EQ(p.dialog->pendingCount(), c.asks ? 1u : 0u);
    // No button is pressed, so a missing stamp means that the bad answer itself was erased from
    // disk, not replaced by a new one.
    EXPECT_EQ(p.storedOnDisk().contains("stamp"), !c.asks);
  }
}

}  // namespace
