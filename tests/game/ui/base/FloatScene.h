// The floating items' hall: the game screen with a hall of its own behind the first hall button, holding the
// clown's bubble stand, the ward's balloon stand, a big bubble, an escalator and character 3. No hall of the game
// places these, so this hall supplies what a hall that placed them would: the escalator's numbers and its lanes'
// paths (FixtureEscalator, made in place of the escalator class for the shipped escalator art).
//
// At the hall's entry the view stands at -400, so a table point (x, y) is the screen point (x, y).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/BaseEscalator.h"
#include "game/ui/base/FloatStand.h"
#include "game/ui/base/FloatingItem.h"
#include "game/ui/base/Person.h"
#include "game/ui/f1/AutoEscalator.h"
#include "game/vo/LineVo.h"
#include "runtime/Library.h"

namespace floattest {

// Each lane: from its foot along the lower landing, up the steps, along the upper landing (lane space).
inline std::vector<rt::Point> lanePath() {
  return {{140, -20}, {240, -20}, {600, -340}, {700, -340}};
}

class FixtureEscalator : public ui::base::BaseEscalator {
 public:
  FixtureEscalator() {
    objPt1 = {360, -40};
    objPt2 = {720, -320};
    objLeft = 100;
    personX = 330;
    personY = -420;
    personX2 = 60;
    personLiftY = -90;
    objBaseX = 150;
    objBaseY = -20;
  }
  void onCreated() override {
    BaseEscalator::onCreated();
    const auto path = lanePath();
    const std::vector<rt::Point> back(path.rbegin(), path.rend());
    for (const auto& [lane, dir] : {std::pair{down(), -1}, std::pair{up(), 1}}) {
      if (!lane) continue;
      lane->lines = vo::LineVo::parseLines(path);
      lane->antiLines = vo::LineVo::parseLines(back);
      lane->dir = dir;
    }
  }
};

class FloatHall : public ui::base::Store {
 protected:
  void initData() override {
    Store::initData();
    viewWidth = 3000;
    auto rec = [](const char* c, const char* n, double x, double y, bool isTop = false) {
      vo::ItemRecord r = {};
      r.c = c;
      r.n = n;
      r.x = x;
      r.y = y;
      r.isTop = isTop;
      r.m = rt::Matrix(1, 0, 0, 1, x, y);
      return r;
    };
    itemsData = {
        rec("ui.shiwai.ClawnBubbles", "bubbles", 300, 560),  rec("ui.bingfang.BingFangBalloonC", "balloons", 750, 560),
        rec("ui.base.BaseEscalator", "escalator", 950, 880), rec("ui.nanji.Bubble3", "bigBubble", 1100, 200, true),
        rec("ui.base.Person", "person3", 130, 900),
    };
    introSd = "FX_FIXTURE_INTRO";
  }
};

class FloatScreen {
 public:
  explicit FloatScreen(const std::string& name = "float") : h(true, {}, name) {
    auto& lib = rt::Library::instance();
    lib.loadSymbols(MUSEUM_SOURCE_DIR "/tests/game/ui/base/float_hall.json");
    lib.registerClass("test.float.FloatHall", [] { return std::make_shared<FloatHall>(); });
    lib.registerClass("ui.base.BaseEscalator", [] { return std::make_shared<FixtureEscalator>(); });
    auto* row = h.app->storeInfo(GameApp::bookKeys()[0]);
    row->hallClass = "test.float.FloatHall";
    row->residents = {3};  // the tray leaves character 3 where the table puts it
    h.enter(1);
    h.app->scroller()->hardStep(-400 - h.hallX());
    h.g.host.step();
    person = ui::PersonPanel::getInstance()->getPerson(3);
  }

  template <class T>
  std::shared_ptr<T> placed(const std::string& name) {
    for (const auto& info : h.app->curStore()->sceneItems())
      if (info->view->name() == name) return std::dynamic_pointer_cast<T>(info->view);
    return nullptr;
  }
  std::shared_ptr<ui::base::FloatStand> stand(const std::string& name) { return placed<ui::base::FloatStand>(name); }
  std::shared_ptr<FixtureEscalator> escalator() { return placed<FixtureEscalator>("escalator"); }
  std::shared_ptr<rt::DisplayObjectContainer> items() { return h.app->curStore()->itemsLayer(); }

  // A finger put down on a stand's slot (at its look's middle); the item handed out, in the drag layer.
  std::shared_ptr<ui::base::FloatingItem> handOut(const std::string& standName, const std::string& slot) {
    auto s = stand(standName);
    auto child = s->getChildByName(slot);
    const rt::Point at = child->localToGlobal({0, 0});
    h.g.host.touchDown(finger, at.x, at.y);
    auto dragged = h.app->dragLayer();
    return dragged->numChildren()
               ? std::dynamic_pointer_cast<ui::base::FloatingItem>(dragged->getChildAt(dragged->numChildren() - 1))
               : nullptr;
  }
  // Moves the finger carrying `obj` so that obj's registration point lands on `target`'s point p, and lifts it.
  void carryTo(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::DisplayObject& target,
               const rt::Point& p, const rt::Point& finger0) {
    const rt::Point now = obj->parent()->localToGlobal({obj->x(), obj->y()});
    const rt::Point want = target.localToGlobal(p);
    const rt::Point to{finger0.x + want.x - now.x, finger0.y + want.y - now.y};
    // Lifted with no frame between, so that no edge scroll moves the hall under the finger.
    h.g.host.touchMove(finger, to.x, to.y);
    h.g.host.touchUp(finger, to.x, to.y);
    ++finger;
  }
  // Picks `obj` where it stands (a press and a short move) and lets it go with its registration point on p.
  void dropAt(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::DisplayObject& target, const rt::Point& p,
              const rt::Point& grab = {0, -40}) {
    const rt::Point pressed = obj->localToGlobal(grab);
    h.g.host.touchDown(finger, pressed.x, pressed.y);
    h.g.host.touchMove(finger, pressed.x + 30, pressed.y);
    h.g.host.step();
    carryTo(obj, target, p, pressed);  // the object keeps its offset from where the finger first pressed
  }
  // Where the finger of the last hand-out pressed.
  rt::Point slotPoint(const std::string& standName, const std::string& slot) {
    return stand(standName)->getChildByName(slot)->localToGlobal({0, 0});
  }
  // The object's registration point in `target`'s space.
  static rt::Point pointIn(const rt::DisplayObject& obj, const rt::DisplayObject& target) {
    return target.globalToLocal(obj.parent()->localToGlobal({obj.x(), obj.y()}));
  }

  screentest::ScreenHost h;
  std::shared_ptr<ui::base::Person> person;
  int finger = 1;
};

}  // namespace floattest
