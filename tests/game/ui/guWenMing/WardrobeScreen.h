// The game screen in a hall with exhibits that wear outfits and hats: loose wearables laid on the floor, a finger
// that carries one so that its registration point is let go at an exact point of an exhibit's space, a finger that
// presses a worn view and carries off what it hands out, and where a wearable of a given id has got to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/guWenMing/Model.h"
#include "game/ui/hats/Hat.h"

namespace wardrobetest {

enum Hall { STONE_AGE = 2, ANCIENT = 3, RENAISSANCE = 5, INDUSTRY = 7 };

// A hat carrying an id that no hat class of the game carries (at or past the hat view's bare frame).
class OddHat : public ui::hats::Hat {
 public:
  explicit OddHat(int id) : Hat(id) { areaRect = rt::Rectangle(-40, -50, 80, 50); }
};

struct WardrobeScreen : exhibittest::ExhibitScreen {
  WardrobeScreen(const std::string& name, Hall hall) : ExhibitScreen(name) {
    enter(hall);
    clearCharacters();
  }

  std::shared_ptr<ui::clothesstore::Cloth> outfit(int id) {
    auto c = ui::clothesstore::Cloth::make(id);
    lay(c);
    return c;
  }
  std::shared_ptr<ui::base::InteractiveObj> hat(int id) {
    std::shared_ptr<ui::base::InteractiveObj> made = ui::hats::Hat::make(id);
    if (!made) made = rt::makeObject<OddHat>(id);
    lay(made);
    return made;
  }
  // On the floor at the screen point `at`, in front of everything.
  void lay(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::Point& at = {600, 1000}) {
    auto layer = h.app->curStore()->itemsLayer();
    const rt::Point p = layer->globalToLocal(at);
    obj->setX(p.x);
    obj->setY(p.y);
    layer->addChild(obj);
  }

  // Picks `obj` up from where it lies, carries it and lets it go at `p` of `target` (`whileHeld` runs just before).
  void dropAt(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::DisplayObject& target, const rt::Point& p,
              const std::function<void()>& whileHeld = {}) {
    const rt::Point at = obj->localToGlobal({0, -20});
    h.g.host.touchDown(finger, at.x, at.y);
    h.g.host.touchMove(finger, at.x + 30, at.y);
    h.g.host.step();
    carry(obj, {at.x + 30, at.y}, target, p, whileHeld);
  }
  // A finger pressed on `view` (a worn view of an exhibit); what the press hands out, held by that finger.
  std::shared_ptr<ui::base::InteractiveObj> press(const rt::DisplayObject& view) {
    const rt::Rectangle b = view.getBounds(view.stage() ? static_cast<const rt::DisplayObject*>(view.stage()) : &view);
    pressedAt = {b.x + b.width / 2, b.y + b.height / 2};
    h.g.host.touchDown(finger, pressedAt.x, pressedAt.y);
    h.g.host.step();
    auto layer = h.app->dragLayer();
    return layer->numChildren() ? std::dynamic_pointer_cast<ui::base::InteractiveObj>(layer->getChildAt(0)) : nullptr;
  }
  // The finger of the last press carries what it holds to `p` of `target` and lets it go.
  void carryHeld(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::DisplayObject& target,
                 const rt::Point& p) {
    carry(obj, pressedAt, target, p, {});
  }
  // The finger of the last press lifted where it is.
  void lift() {
    h.g.host.touchUp(finger++, pressedAt.x, pressedAt.y);
    h.g.host.step(48);
  }

  // Every outfit (or hat) of `id` anywhere on the screen.
  int countOf(ui::guWenMing::Wardrobe::Kind kind, int id) { return countIn(*h.app, kind, id); }

  int finger = 1;
  rt::Point pressedAt;

 private:
  // The finger, now at `fingerAt`, moves until the object's point stands on `p` of `target`, then lets go.
  void carry(const std::shared_ptr<ui::base::InteractiveObj>& obj, rt::Point fingerAt, const rt::DisplayObject& target,
             const rt::Point& p, const std::function<void()>& whileHeld) {
    for (int i = 0; i < 3; ++i) {
      const rt::Point now = obj->parent()->localToGlobal({obj->x(), obj->y()});
      const rt::Point want = target.localToGlobal(p);
      fingerAt = {fingerAt.x + want.x - now.x, fingerAt.y + want.y - now.y};
      h.g.host.touchMove(finger, fingerAt.x, fingerAt.y);
      h.g.host.step();
    }
    if (whileHeld) whileHeld();
    h.g.host.touchUp(finger++, fingerAt.x, fingerAt.y);
    h.g.host.step(48);
  }
  static int countIn(const rt::DisplayObjectContainer& c, ui::guWenMing::Wardrobe::Kind kind, int id) {
    int n = 0;
    for (const auto& child : c.children()) {
      if (auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(child))
        n += ui::guWenMing::Wardrobe::wearableId(*obj, kind) == id &&
             (kind == ui::guWenMing::Wardrobe::Kind::HAT ? obj->type == vo::ItemType::HAT
                                                         : obj->type == vo::ItemType::CLOTHE);
      if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) n += countIn(*inner, kind, id);
    }
    return n;
  }
};

}  // namespace wardrobetest
