// The game screen on the headless stage for scene-object tests that need the whole chain: a press on an object in
// a hall, the message it sends, and what the game screen does with it. With `fixtureHalls` every hall key opens
// the fixture hall (tests/game/ui/base/FixtureHall.h); without, the shipped halls open.
#pragma once

#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/ui/SelectPage.h"
#include "game/ui/base/FixtureHall.h"
#include "game/vo/GameData.h"

namespace screentest {

class ScreenHost {
 public:
  explicit ScreenHost(bool fixtureHalls, const std::string& name = "screen") : g({}, name), stage(g.host.stage()) {
    if (fixtureHalls) halltest::registerFixtureHall();
    MouseTouch::init();
    vo::GameData::stage() = g.host.stagePtr();
    core::Ticker::getInstance()->init(g.host.stagePtr(), 24);
    controller::ScreenSolution::getInstance()->update(1920, 1080);
    app = GameApp::getInstance();
    if (fixtureHalls)
      for (const auto& key : GameApp::bookKeys()) app->storeInfo(key)->hallClass = "test.hall.FixtureHall";
  }
  ~ScreenHost() {
    vo::GameData::stage() = nullptr;
    vo::GameData::dragLayer() = nullptr;
  }
  // Shows the game screen; a test registers its own classes before this.
  void start() {
    stage.addChild(app);
    app->onStart();
  }
  // Opens the hall of selection-page button `idx` and waits for the curtain.
  void enter(int idx) {
    events::ExEvent e(events::msg::SELECT_BOOK, core::Record().set("idx", idx), true);
    app->selectPage()->dispatchEvent(e);
    for (int i = 0; i < 200 && app->inTransition(); ++i) g.host.step();
  }
  // A finger put down and lifted at once on the screen point `at`.
  void tap(const rt::Point& at, int id = 1) {
    g.host.touchDown(id, at.x, at.y);
    g.host.step();
    g.host.touchUp(id, at.x, at.y);
  }

  gametest::GameHost g;
  rt::Stage& stage;
  std::shared_ptr<GameApp> app;
};

}  // namespace screentest
