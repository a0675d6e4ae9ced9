// The game screen with the real halls, for exhibits that take drops: enter a hall, scroll an exhibit to the
// middle of the screen, and carry a crate or a character there with a finger so that its registration point is
// let go at an exact point of the exhibit's own space.
#pragma once

#include <memory>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "runtime/Library.h"

namespace exhibittest {

// A crate whose valid rectangle is `width` wide and 80 high, its origin at its bottom middle.
class SizedCrate : public halltest::Crate {
 public:
  explicit SizedCrate(double width) { areaRect = rt::Rectangle(-width / 2, -80, width, 80); }
};

class ExhibitScreen {
 public:
  explicit ExhibitScreen(const std::string& name) : h(false, {}, name) {}

  void enter(int hall) { h.enter(hall); }
  // Every character back in the tray, so that none standing or seated near an exhibit takes a drop meant for
  // the exhibit (a character takes whatever is let go over it).
  void clearCharacters() {
    auto panel = ui::PersonPanel::getInstance();
    for (int n = 1; n <= ui::PersonPanel::PERSON_COUNT; ++n) {
      auto p = panel->getPerson(n);
      if (!p || p->parent() == panel->personList()) continue;
      if (auto hall = ui::base::IHall::holding(*p)) hall->removeItem(p);
      panel->addPerson(p);
    }
    h.g.host.step();
  }
  std::shared_ptr<rt::DisplayObject> exhibit(const std::string& className, int occurrence = 0) {
    for (const auto& info : h.app->curStore()->sceneItems())
      if (info->className() == className && occurrence-- == 0) return info->view;
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> exhibitAs(const std::string& className, int occurrence = 0) {
    return std::dynamic_pointer_cast<T>(exhibit(className, occurrence));
  }
  // Scrolls the hall so that `view`'s origin stands at the screen's middle (as far as the hall goes).
  void centre(const std::shared_ptr<rt::DisplayObject>& view) {
    const rt::Point at = view->parent() ? view->parent()->localToGlobal({view->x(), view->y()})
                                        : h.app->curStore()->itemsLayer()->localToGlobal({view->x(), view->y()});
    h.app->scroller()->hardStep(960 - at.x);
    h.g.host.step();
  }
  // A crate on the floor, away from the screen edges (where a drag scrolls the hall).
  std::shared_ptr<halltest::Crate> crate(double width = 80) {
    auto& lib = rt::Library::instance();
    lib.registerClass("test.hall.Crate", [width] { return std::make_shared<SizedCrate>(width); });
    auto c = lib.createAs<halltest::Crate>("test.hall.Crate");
    standOnFloor(c, {600, 1000});
    return c;
  }
  // Character n taken out of the tray onto the floor at the screen point `at`.
  std::shared_ptr<ui::base::Person> character(int n, const rt::Point& at = {700, 1000}) {
    auto p = ui::PersonPanel::getInstance()->getPerson(n);
    if (p->parent()) p->parent()->removeChild(p);
    standOnFloor(p, at);
    return p;
  }
  // Picks `obj` up and lets it go where its registration point falls on `target`'s point p.
  void dropAt(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::DisplayObject& target, const rt::Point& p,
              int frames = 48) {
    const rt::Point pressed = obj->localToGlobal({0, -40});
    h.pick(finger_, obj);
    const rt::Point now = obj->parent()->localToGlobal({obj->x(), obj->y()});
    const rt::Point want = target.localToGlobal(p);
    // the object keeps its offset from where the finger first pressed
    const rt::Point to{pressed.x + want.x - now.x, pressed.y + want.y - now.y};
    h.g.host.touchMove(finger_, to.x, to.y);
    h.g.host.step();
    h.g.host.touchUp(finger_, to.x, to.y);
    ++finger_;
    h.g.host.step(frames);
  }
  // The object's registration point and valid rectangle's bottom in `target`'s space.
  static rt::Point pointIn(const ui::base::InteractiveObj& obj, const rt::DisplayObject& target) {
    return target.globalToLocal(obj.parent()->localToGlobal({obj.x(), obj.y()}));
  }
  static double bottomIn(ui::base::InteractiveObj& obj, rt::DisplayObject& target) {
    return obj.getValidRect(target).bottom();
  }

  screentest::ScreenHost h;

 private:
  // In front of everything in the hall, so that the finger's press finds it.
  void standOnFloor(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::Point& screen) {
    auto layer = h.app->curStore()->itemsLayer();
    const rt::Point at = layer->globalToLocal(screen);
    obj->setX(at.x);
    obj->setY(at.y);
    layer->addChild(obj);
  }

  int finger_ = 1;
};

}  // namespace exhibittest
