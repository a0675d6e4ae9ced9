#include <gtest/gtest.h>

#include <fstream>

#include "game/GameApp.h"
#include "game/MainApplication.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "game/ShellSupport.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/NetworkDetector.h"
#include "game/ui/StartScene.h"
#include "game/vo/Constant.h"
#include "runtime/Library.h"

namespace {

using vo::Constant;

// The whole game headless against the stand-in service, with a sound library module of its own (or none).
struct Shell {
  enum class SoundLibrary { Loads, Missing };

  gametest::GameHost g;
  shelltest::Standin standin;
  gametest::TraceCapture trace;
  std::shared_ptr<platform::ModuleLoader> modules;
  std::shared_ptr<MainApplication> app;

  explicit Shell(SoundLibrary library = SoundLibrary::Loads, const gametest::GameOptions& options = {})
      : g(options, "shell") {
    standin.pointSettingsHere(*core::env().settings);
    auto root = g.dataDir / "content";
    if (library == SoundLibrary::Loads) {
      std::filesystem::create_directories(root / "sound");
      std::ofstream(root / "sound" / "module.json") << R"({"sounds": {}})";
    }
    // The game's own loader stands aside for one that finds (or misses) this library.
    auto& e = core::env();
    g.frames().modules.reset();
    modules = std::make_shared<platform::ModuleLoader>(root);
    e.modules = modules;
    g.frames().modules = g.host.stage().addFrameScheduler(*modules);
  }
  ~Shell() {
    g.host.stage().removeChildren();
    g.frames().modules.reset();
  }
  void start() {
    app = rt::Library::instance().createAs<MainApplication>("MainApplication");
    ASSERT_TRUE(app);
    g.host.stage().addChild(app);
  }
  std::shared_ptr<ui::StartScene> title() const {
    return std::dynamic_pointer_cast<ui::StartScene>(app->curActivity());
  }
  bool onTitle() const { return title() != nullptr; }
  std::vector<std::string> startupSteps() const {
    std::vector<std::string> steps;
    const std::string mark = "[MainApplication] start-up: ";
    for (auto& line : trace.lines)
      if (line.rfind(mark, 0) == 0) steps.push_back(line.substr(mark.size()));
    return steps;
  }
  // The screens in the container, bottom first, by kind.
  std::vector<std::string> screens() const {
    std::vector<std::string> kinds;
    for (auto& c : app->container()->children()) {
      if (std::dynamic_pointer_cast<GameApp>(c))
        kinds.push_back("game");
      else if (std::dynamic_pointer_cast<ui::StartScene>(c))
        kinds.push_back("title");
      else if (c->symbol() && c->symbol()->name == "ui.Loading")
        kinds.push_back("loading");
      else
        kinds.push_back("cover");
    }
    return kinds;
  }
  void tapPlay() {
    auto button = title()->getChildByName("btnPlay");
    ASSERT_TRUE(button);
    auto p = button->localToGlobal({0, 0});
    g.host.click(p.x, p.y);
  }
};

using Screens = std::vector<std::string>;

TEST(StartupScenario, StartsToTheTitleThenFadesToTheGameAndBack) {
  Shell s;
  s.start();
  ASSERT_TRUE(shelltest::stepUntil(
      s.g, [&] { return s.onTitle(); }, 15000));

  EXPECT_EQ(s.startupSteps(),
            (std::vector<std::string>{"MouseTouch.init", "load sound library", "GameData.init", "ATT.onReady",
                                      "LogApp.init", "CPManager.start", "VersionChecker.start", "RateController.init",
                                      "Ticker.init", "ScreenSolution.init", "GPStatus.check", "AdmobController.init",
                                      "AdmobController.initSplash", "AdmobController.initAds",
                                      "SoundHintController.init", "CrossPromo", "Loading",
                                      // the stand-in's store lookup makes the splash possible; without an ad service
                                      // it calls back at once
                                      "AdmobController.showSplash", "showStart"}));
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
  EXPECT_EQ(s.screens(), Screens{"game"});
  EXPECT_EQ(s.startupSteps().back(), "showStart") << "the title is shown by start-up once";
  EXPECT_EQ(s.trace.countContaining("start-up: showStart"), 1u);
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
    s.g.host.step(24);
    EXPECT_EQ(s.trace.countContaining("start-up: showStart"), 1u);
    EXPECT_EQ(s.screens(), Screens{"title"});
    EXPECT_EQ(s.trace.countContaining("sound library did not load"),
              c.library == Shell::SoundLibrary::Missing ? 1u : 0u);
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
  EXPECT_EQ(s.trace.countContaining("version check failed"), 1u);
}

}  // namespace
