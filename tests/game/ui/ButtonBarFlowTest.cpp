// The button bar through a whole run of the real game: from the title into play, the selection page, a hall, back
// to the page and back to the title, with the buttons the child sees at each step. The steps are taken as the
// child takes them (taps on the title, the page and the bar), so the calls the bar gets are the ones the game
// really makes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/MainApplication.h"
#include "game/ShellSupport.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/SelectPage.h"
#include "game/ui/StartScene.h"
#include "runtime/Library.h"

namespace {

// The game from its start-up, against the stand-in service, with a sound library to load.
struct GameRun {
  explicit GameRun(const std::string& platform, bool storeServiceAnswers)
      : g(gametest::GameOptions{.platform = platform}, "buttonbar-flow") {
    standin.pointSettingsHere(*core::env().settings);
    // Without the maker's service the store status stays as a first run has it: off.
    if (!storeServiceAnswers) core::env().settings->set("endpoints.makerService", refused.url());
    auto root = g.dataDir / "content";
    std::filesystem::create_directories(root / "sound");
    std::ofstream(root / "sound" / "module.json") << R"({"sounds": {}})";
    g.frames().modules.reset();
    modules = std::make_shared<platform::ModuleLoader>(root);
    core::env().modules = modules;
    g.frames().modules = g.host.stage().addFrameScheduler(*modules);
    app = rt::Library::instance().createAs<MainApplication>("MainApplication");
    g.host.stage().addChild(app);
  }
  ~GameRun() {
    g.host.stage().removeChildren();
    g.frames().modules.reset();
  }

  std::shared_ptr<ui::StartScene> title() const {
    return std::dynamic_pointer_cast<ui::StartScene>(app->curActivity());
  }
  bool until(const std::function<bool()>& done) { return shelltest::stepUntil(g, done, 15000); }
  void tap(const std::shared_ptr<rt::DisplayObject>& button) {
    ASSERT_TRUE(button);
    const rt::Rectangle r = button->getBounds(&g.host.stage());
    g.host.tap(1, r.x + r.width / 2, r.y + r.height / 2);
  }
  // Plays from the title once it takes taps; true when the game screen is on show.
  bool play() {
    if (!until([&] { return title() && title()->isArmed(); })) return false;
    tap(title()->getChildByName("btnPlay"));
    return until([&] { return !app->isFading() && app->curActivity() == app->game(); });
  }
  std::shared_ptr<GameApp> game() const { return app->game(); }
  bool settled() {
    return until([&] { return !game()->inTransition(); });
  }

  gametest::GameHost g;
  shelltest::Standin standin;
  shelltest::RefusedSite refused;
  std::shared_ptr<platform::ModuleLoader> modules;
  std::shared_ptr<MainApplication> app;
};

// What the child sees of the bar.
struct Seen {
  bool bar, back, map, titleSet;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{bar " << s.bar << ", back " << s.back << ", map " << s.map << ", rate/privacy/strip " << s.titleSet
            << "}";
}

Seen seen() {
  auto bar = ui::CrossPromo::getInstance();
  auto shows = [&](const char* name) {
    auto c = bar->getChildByName(name);
    return c && c->visible();
  };
  EXPECT_TRUE(shows("btnRate") == shows("btnPrivacy") && shows("btnPrivacy") == shows("cp"));
  for (const char* never : {"btnHome", "btnMore", "btnCollection"}) EXPECT_FALSE(shows(never)) << never;
  return {bar->visible() && bar->stage() != nullptr, shows("btnBack"), shows("btnMap"), shows("btnRate")};
}

TEST(ButtonBarFlowTest, TheBarShowsEachScreensButtonsThroughARun) {
  struct Platform {
    const char* name;
    std::string platform;
    bool serviceAnswers;
    bool mapShows;  // on the selection page after a hall
  };
  const Platform platforms[] = {
      {"desktop", "desktop", true, true},
      {"android, store status on", "android", true, true},
      {"android, store status off", "android", false, false},
      {"ios ignores the store status", "ios", false, true},
  };
  for (const auto& p : platforms) {
    SCOPED_TRACE(p.name);
    GameRun r(p.platform, p.serviceAnswers);
    ASSERT_TRUE(r.until([&] { return r.title() != nullptr; }));
    EXPECT_EQ(seen(), (Seen{true, false, false, true})) << "title";

    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "first play" : "second play");
      ASSERT_TRUE(r.play());
      EXPECT_EQ(seen(), (Seen{true, false, false, false})) << "selection page, first showing";
      auto page = r.game()->selectPage();
      r.g.host.stepFor(5000);  // the hall buttons have popped in
      r.tap(page->getChildByName("b2"));
      ASSERT_TRUE(r.game()->inTransition());
      EXPECT_EQ(seen(), (Seen{true, false, false, false})) << "curtain to a hall";
      ASSERT_TRUE(r.settled());
      ASSERT_EQ(r.game()->storeName(), "ShiQi");
      EXPECT_EQ(seen(), (Seen{true, true, false, false})) << "hall";
      r.tap(ui::CrossPromo::getInstance()->getChildByName("btnBack"));
      EXPECT_TRUE(r.game()->inTransition());
      EXPECT_EQ(seen(), (Seen{true, false, false, false})) << "curtain back to the page";
      ASSERT_TRUE(r.settled());
      ASSERT_EQ(r.game()->storeName(), "");
      EXPECT_EQ(seen(), (Seen{true, false, p.mapShows, false})) << "selection page after a hall";
      r.tap(page->getChildByName("btnBack"));
      ASSERT_TRUE(r.until([&] { return !r.app->isFading() && r.title(); }));
      EXPECT_EQ(seen(), (Seen{true, false, false, true})) << "back on the title";
      EXPECT_EQ(ui::CrossPromo::getInstance()->iconLayer()->visible(), p.mapShows) << "the icons follow the store";
    }
  }
}

}  // namespace
