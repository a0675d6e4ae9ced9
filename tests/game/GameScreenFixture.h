// The game screen alone on the headless stage, as the shell shows it after the title: the screen model sized, the
// ticker running, and (unless real halls are asked for) the fixture hall behind every hall key, so that each case
// shows the screen's own rules.
#pragma once

#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/ui/SelectPage.h"
#include "game/ui/base/FixtureHall.h"
#include "game/ui/base/Store.h"
#include "game/vo/GameData.h"

namespace screentest {

using halltest::Crate;

class ScreenHost {
 public:
  // A hall is made when it is first entered, so a test may register classes of its own after this.
  explicit ScreenHost(bool fixtureHalls = true, const gametest::GameOptions& o = {},
                      const std::string& name = "gameapp")
      : g(o, name), stage(g.host.stage()) {
    halltest::registerFixtureHall();
    MouseTouch::init();
    vo::GameData::stage() = g.host.stagePtr();
    core::Ticker::getInstance()->init(g.host.stagePtr(), 24);
    controller::ScreenSolution::getInstance()->update(o.width, o.height);
    app = GameApp::getInstance();
    if (fixtureHalls)
      for (const auto& key : GameApp::bookKeys()) app->storeInfo(key)->hallClass = "test.hall.FixtureHall";
    if (!o.quizLibrary.empty()) app->setQuizLibrary(o.quizLibrary);
    stage.addChild(app);
    app->onStart();
  }
  ~ScreenHost() {
    vo::GameData::stage() = nullptr;
    vo::GameData::dragLayer() = nullptr;
  }

  // The window changes size, as the shell passes it on.
  void resize(int w, int h) {
    stage.setSize(w, h);
    controller::ScreenSolution::getInstance()->update(w, h);
  }
  void leave() {
    app->back2Hall();
    settle();
  }
  void selectBook(int idx) {
    events::ExEvent e(events::msg::SELECT_BOOK, core::Record().set("idx", idx), true);
    app->selectPage()->dispatchEvent(e);
  }
  void settle() {
    for (int i = 0; i < 200 && app->inTransition(); ++i) g.host.step();
  }
  void enter(int idx) {
    selectBook(idx);
    settle();
  }
  std::shared_ptr<Crate> crate(const std::string& name) {
    for (const auto& info : app->curStore()->sceneItems())
      if (info->view->name() == name) return std::dynamic_pointer_cast<Crate>(info->view);
    return nullptr;
  }
  // A finger put down and lifted at once on the screen point `at`.
  void tap(const rt::Point& at, int id = 1) {
    g.host.touchDown(id, at.x, at.y);
    g.host.step();
    g.host.touchUp(id, at.x, at.y);
  }
  // A finger on the object at its middle, moved far enough to become a drag.
  void pick(int id, const std::shared_ptr<rt::DisplayObject>& obj) {
    rt::Point p = obj->localToGlobal({0, -40});
    g.host.touchDown(id, p.x, p.y);
    g.host.touchMove(id, p.x + 30, p.y);
    g.host.step();
  }
  double hallX() const { return app->curStore()->x(); }
  bool inDragLayer(const std::shared_ptr<rt::DisplayObject>& obj) const { return obj->parent() == app->dragLayer(); }
  bool placedInHall(const std::shared_ptr<rt::DisplayObject>& obj) const {
    for (const auto& info : app->curStore()->sceneItems())
      if (info->view == obj) return true;
    return false;
  }

  gametest::GameHost g;
  rt::Stage& stage;
  std::shared_ptr<GameApp> app;
};

}  // namespace screentest
