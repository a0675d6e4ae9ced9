#include <gtest/gtest.h>

#include <fstream>

#include "game/GameApp.h"
#include "game/MainApplication.h"
#include "game/MouseTouch.h"
#include "game/ShellSupport.h"
#include "game/controller/ATT.h"
#include "game/controller/RateController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/SoundHintController.h"
#include "game/core/Ticker.h"
#include "game/core/Time.h"
#include "game/events/Messages.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/NetworkDetector.h"
#include "game/ui/StartScene.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/xtens/admob/NexoAdmob.h"
#include "runtime/Library.h"

namespace {

using vo::Constant;

using shelltest::Shell;

using Screens = std::vector<std::string>;

// What the services have done by the moment a native extension hears a call.
struct Seen {
  int launches = -1;           // the launch counter of the game data
  bool stageKnown = false;     // the game data hold the display root
  std::size_t inFlight = 0;    // requests of the game's web client not yet answered
  bool rateLink = false;       // the rating prompt knows its store link
  bool tickerStamped = false;  // the frame ticker counts from now
  bool screens = false;        // the screen container exists
  Screens shown;               // what it holds
  bool loaded = false;         // loading screen and sound library both done
};

// Start-up in its order, told by what each service does: the network gate first, then the game data, the
// tracking gate (iOS), the services with their requests to the maker's service and the store, the ad service
// started and its slots cached, the screens, the loading screen, the splash, the title.
TEST(StartupScenario, TheServicesStartInOrderBehindTheNetworkAndTrackingGates) {
  struct Case {
    const char* platform;
    bool trackingGate;
    std::vector<std::string> requests;  // the stand-in paths start-up asks, one request each
  };
  const Case cases[] = {
      {"ios", true, {"/appinfo/getUnityInfo/", "/lookup"}},
      {"android", false, {"/appinfo/getUnityInfo/", "/gpinfo/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Shell s(gametest::GameOptions{.platform = c.platform});
    auto log = std::make_shared<std::vector<std::string>>();
    auto att = shelltest::installRecording(controller::TRACKING_EXTENSION_ID, "att", log);
    auto ads = shelltest::installRecording(xtens::admob::EXTENSION_ID, "ads", log);
    std::map<std::string, Seen> seen;  // the first call of each name
    auto look = [&](const std::string& call) {
      if (seen.count(call)) return;
      Seen& now = seen[call];
      now.launches = vo::GameData::playCount();
      now.stageKnown = vo::GameData::stage() == core::env().stage;
      now.inFlight = core::env().http->activeCount();
      now.rateLink = !controller::RateController::getInstance()->rateURL().empty();
      now.tickerStamped = core::Ticker::getInstance()->lastStamp == static_cast<std::uint32_t>(core::nowMs());
      now.screens = s.app->container() != nullptr;
      now.shown = s.screens();
      now.loaded = s.app->isLoadingComplete() && s.app->isSdLoaded();
    };
    att->onCall = [&](const std::string& f, auto&) { look("att." + f); };
    ads->onCall = [&](const std::string& f, auto&) {
      look("ads." + f);
      if (f == "showSplash") ads->postStatus("LOGGING", "AD|SplashComplete");
    };
    s.g.host.stepFor(1000);  // the run is a second old when the game starts

    s.start();
    EXPECT_TRUE(MouseTouch::isNative()) << "input mode decided first of all";
    EXPECT_EQ(vo::GameData::playCount(), 0) << "nothing before the network is found";
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(s.app->container());

    if (c.trackingGate) {
      ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return att->count("init") == 1; }));
      s.g.host.step(5);
      EXPECT_EQ(*log, std::vector<std::string>{"att.init"}) << "everything after waits for the tracking answer";
      EXPECT_FALSE(s.app->container());
      att->postStatus("OK", "");
    }
    ASSERT_TRUE(shelltest::stepUntil(
        s.g, [&] { return s.onTitle(); }, 15000));

    std::vector<std::string> expected = {"ads.init",        "ads.initSplash",        "ads.cacheVideo2",
                                         "ads.cacheVideo2", "ads.cacheInterstitial", "ads.cacheInterstitial",
                                         "ads.showSplash"};
    if (c.trackingGate) expected.insert(expected.begin(), "att.init");
    std::vector<std::string> calls;
    for (auto& l : *log)
      if (l != "ads.logEvent") calls.push_back(l);
    EXPECT_EQ(calls, expected);

    const Seen& gate = seen[c.trackingGate ? "att.init" : "ads.init"];
    EXPECT_EQ(gate.launches, 1) << "the launch is counted once the network is found";
    EXPECT_TRUE(gate.stageKnown);

    const Seen& adStart = seen["ads.init"];
    EXPECT_EQ(adStart.inFlight, c.requests.size()) << "the services' requests left before the ad service starts";
    EXPECT_TRUE(adStart.rateLink);
    EXPECT_TRUE(adStart.tickerStamped);
    EXPECT_FALSE(adStart.screens);
    EXPECT_FALSE(seen["ads.cacheVideo2"].screens) << "the slots are cached before the screens are made";

    const Seen& splash = seen["ads.showSplash"];
    EXPECT_TRUE(splash.loaded);
    EXPECT_EQ(splash.shown, Screens{"loading"}) << "the splash covers the loading screen, the title comes after";

    for (const std::string& path : c.requests) {
      SCOPED_TRACE(path);
      EXPECT_EQ(s.standin.requestsTo(path).size(), 1u);
    }
    if (c.trackingGate) {
      ASSERT_EQ(s.standin.requestsTo("/lookup").size(), 1u);
      EXPECT_EQ(shelltest::param(s.standin.requestsTo("/lookup")[0], "id"), "3000000001");
    }

    // The idle hint counts a press anywhere as activity from start-up on.
    s.g.host.stepFor(500);
    s.g.host.mouseDown(10, 10);
    EXPECT_EQ(controller::sound::SoundHintController::getInstance()->lastActive(), core::nowMs());
    s.g.host.mouseUp(10, 10);
  }
}

TEST(StartupScenario, StartsToTheTitleThenFadesToTheGameAndBack) {
  Shell s;
  s.start();
  ASSERT_TRUE(shelltest::stepUntil(
      s.g, [&] { return s.onTitle(); }, 15000));

  // Root children bottom to top: the hidden gate, the screens, the hint layer, the button bar.
  ASSERT_EQ(s.app->numChildren(), 4);
  EXPECT_EQ(s.app->getChildAt(0), ui::NetworkDetector::getInstance());
  EXPECT_FALSE(s.app->getChildAt(0)->visible());
  EXPECT_EQ(s.app->getChildAt(1), s.app->container());
  EXPECT_EQ(s.app->getChildAt(2), s.app->hintLayer());
  EXPECT_EQ(s.app->getChildAt(3), ui::CrossPromo::getInstance());
  EXPECT_TRUE(ui::CrossPromo::getInstance()->visible());
  EXPECT_EQ(s.screens(), Screens{"title"});

  auto firstTitle = s.title();
  EXPECT_EQ(firstTitle->getState(), Constant::STATE_STARTED);
  s.g.host.step(20);
  s.tapPlay();  // still entering: nothing happens
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return firstTitle->isArmed(); }));
  EXPECT_EQ(s.trace.countContaining("[LOG]开始"), 0u);
  s.tapPlay();
  EXPECT_EQ(s.trace.countContaining("[LOG]开始"), 1u);
  s.tapPlay();  // a second tap during the exit does nothing
  EXPECT_EQ(s.trace.countContaining("[LOG]开始"), 1u);

  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return s.app->isFading(); }));
  auto game = s.app->game();
  ASSERT_TRUE(game);
  EXPECT_EQ(s.screens(), (Screens{"game", "title", "cover"}));
  EXPECT_EQ(firstTitle->getState(), Constant::STATE_STOPPED);
  // A switch asked for during the fade is ignored.
  rt::Event again(events::msg::START_COMPLETE, true);
  firstTitle->dispatchEvent(again);
  rt::Event back(events::msg::BACK_2_MAIN, true);
  game->dispatchEvent(back);
  EXPECT_EQ(s.trace.countContaining("[LOG]返回"), 0u);
  s.g.host.stepFor(1050);
  EXPECT_TRUE(game->visible());
  EXPECT_FALSE(firstTitle->visible());
  EXPECT_EQ(s.screens(), (Screens{"game", "title", "cover"})) << "half-way: the swap happened under the cover";
  EXPECT_EQ(game->getState(), Constant::STATE_UNSET);
  s.g.host.stepFor(1000);
  EXPECT_FALSE(s.app->isFading());
  EXPECT_EQ(s.screens(), Screens{"game"});
  EXPECT_EQ(game->getState(), Constant::STATE_STARTED);
  EXPECT_EQ(s.app->curActivity(), game);
  EXPECT_TRUE(ui::CrossPromo::getInstance()->isGameLayout());

  // Back to a new title, beneath the game screen until the fade ends.
  game->dispatchEvent(back);
  EXPECT_EQ(s.trace.countContaining("[LOG]返回"), 1u);
  EXPECT_FALSE(ui::CrossPromo::getInstance()->isGameLayout());
  EXPECT_EQ(s.screens(), (Screens{"title", "game", "cover"}));
  EXPECT_EQ(game->getState(), Constant::STATE_STOPPED);
  s.g.host.stepFor(2050);
  EXPECT_EQ(s.screens(), Screens{"title"});
  auto secondTitle = s.title();
  ASSERT_TRUE(secondTitle);
  EXPECT_NE(secondTitle, firstTitle);
  EXPECT_EQ(secondTitle->getState(), Constant::STATE_STARTED);
  EXPECT_GE(secondTitle->currentFrame(), 2) << "the new title plays its entrance";

  // Play again: the same game screen comes back.
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return secondTitle->isArmed(); }));
  s.tapPlay();
  ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return !s.app->isFading() && s.app->curActivity() == game; }));
  EXPECT_EQ(s.screens(), Screens{"game"}) << "start-up shows its title once";
}

TEST(StartupScenario, TheTitleComesOnceWhicheverOfLoadingAndSoundLibraryEndsLast) {
  struct Case {
    const char* what;
    Shell::SoundLibrary library;
    bool holdLibraryUntilLoaded;
  };
  const Case cases[] = {
      {"sound library first", Shell::SoundLibrary::Loads, false},
      {"loading animation first", Shell::SoundLibrary::Loads, true},
      {"sound library missing", Shell::SoundLibrary::Missing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shell s(c.library);
    if (c.holdLibraryUntilLoaded) s.g.frames().modules.reset();
    s.start();
    ASSERT_TRUE(shelltest::stepUntil(
        s.g, [&] { return s.app->isLoadingComplete(); }, 15000));
    s.g.host.step(3);
    if (c.holdLibraryUntilLoaded) {
      EXPECT_FALSE(s.app->isSdLoaded());
      EXPECT_EQ(s.screens(), Screens{"loading"}) << "the loading screen waits for the library";
      s.g.frames().modules = s.g.host.stage().addFrameScheduler(*s.modules);
    }
    ASSERT_TRUE(shelltest::stepUntil(s.g, [&] { return s.onTitle(); }));
    EXPECT_TRUE(s.app->isSdLoaded());
    auto title = s.title();
    s.g.host.step(24);
    EXPECT_EQ(s.title(), title) << "the title comes once";
    EXPECT_EQ(s.screens(), Screens{"title"});
    EXPECT_EQ(s.trace.countContaining("sound library did not load"),
              c.library == Shell::SoundLibrary::Missing ? 1u : 0u);
  }
}

// The splash ad waits on iOS for the store to say that this version is live, and elsewhere for nothing; without
// it the title follows the loading screen at once, and no app-open ad shows for the rest of the run.
TEST(StartupScenario, TheSplashAdComesOnlyWhenTheRunningVersionIsLive) {
  struct Case {
    const char* name;
    const char* platform;
    bool storeUnreachable;
    bool splash;
  };
  const Case cases[] = {
      {"iOS, the store lists this version", "ios", false, true},
      {"iOS, the store cannot be asked", "ios", true, false},
      {"Android", "android", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shell s(gametest::GameOptions{.platform = c.platform});
    shelltest::RefusedSite refused;
    if (c.storeUnreachable) {
      std::string base = refused.url();
      core::env().settings->set("endpoints.storeLookup", base.substr(0, base.size() - 1));
    }
    auto ads =
        shelltest::installRecording(xtens::admob::EXTENSION_ID, "ads", std::make_shared<std::vector<std::string>>());
    ads->answers["isOpenAdReady"] = true;
    ads->answers["isInBackground"] = true;
    s.start();
    ASSERT_TRUE(shelltest::stepUntil(
        s.g, [&] { return s.app->isLoadingComplete() && s.app->isSdLoaded(); }, 15000));
    EXPECT_EQ(ads->count("showSplash"), c.splash ? 1u : 0u);
    if (c.splash) {
      s.g.host.step(24);
      EXPECT_EQ(s.screens(), Screens{"loading"}) << "the title waits for the splash";
      ads->postStatus("LOGGING", "AD|SplashComplete");
      s.g.host.step();
    }
    EXPECT_TRUE(s.onTitle());

    s.setActive(false);
    s.setActive(true);
    s.g.host.stepFor(200);
    EXPECT_EQ(ads->count("showOpenAd"), c.splash ? 1u : 0u);
  }
}

TEST(StartupScenario, BackgroundPausesTheTitleMutesAndFreezesTheTicker) {
  Shell s;
  s.start();
  auto sound = controller::sound::SoundCtrller::getInstance();
  auto ticker = core::Ticker::getInstance();
  // Before the services have started the stage's deactivation reaches nobody yet.
  s.g.host.stage().deactivate();
  s.g.host.stage().activate();
  ASSERT_TRUE(shelltest::stepUntil(
      s.g, [&] { return s.onTitle(); }, 15000));
  int ticks = 0;
  auto counter = std::make_shared<int>(0);
  ticker->addListener(counter, [&](core::Record&) { ++ticks; });

  s.g.host.stage().deactivate();
  EXPECT_EQ(s.title()->getState(), Constant::STATE_PAUSED);
  EXPECT_TRUE(sound->isAutoMute());
  EXPECT_TRUE(ticker->isPaused());
  s.g.host.step(10);
  EXPECT_EQ(ticks, 0);

  s.g.host.stage().activate();
  EXPECT_EQ(s.title()->getState(), Constant::STATE_STARTED);
  EXPECT_FALSE(sound->isAutoMute());
  s.g.host.step(2);
  EXPECT_EQ(ticks, 2);
}

TEST(StartupScenario, AMalformedStoreIdSettingTurnsOffTheVersionCheckNotTheGame) {
  // The store lookup, and with it the id's check, runs on iOS only.
  Shell s(Shell::SoundLibrary::Loads, {.platform = "ios"});
  core::env().settings->set("app.storeId", "not-a-store-id");
  s.start();
  ASSERT_TRUE(shelltest::stepUntil(
      s.g, [&] { return s.onTitle(); }, 15000));
  EXPECT_EQ(s.trace.countContaining("[apps.VersionChecker] the store id is not ten or more digits"), 1u);
}

}  // namespace
