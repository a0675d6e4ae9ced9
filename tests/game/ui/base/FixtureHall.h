// The fixture hall: a 3000-wide hall with a small item table (a static plinth, a top banner, crates, a shelf that
// takes crates, a throne-like shelf that lets its crate go when it takes a new one, a standing lamp and one
// character of the tray), a no-go rectangle and a no-go segment in its art, and the empire night layer above it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/IDropHandler.h"
#include "game/ui/base/ISceneItem.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Store.h"
#include "game/vo/Constant.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/Library.h"

namespace halltest {

// Placed scenery that is never dragged (a plinth, a banner, a lamp stand).
class Scenery : public rt::MovieClip, public ui::base::ISceneItem {
 public:
  rt::Rectangle getPlaceArea() override { return getBounds(this); }
  void setSceneInfo(const std::shared_ptr<vo::SceneItemInfo>& info) override { info_ = info; }
  std::shared_ptr<vo::SceneItemInfo> getSceneInfo() override { return info_.lock(); }
  void initChildren(const std::vector<vo::ItemRecord>&) override {}

 private:
  std::weak_ptr<vo::SceneItemInfo> info_;
};

class Crate : public ui::base::InteractiveObj {
 public:
  Crate() { type = vo::ItemType::CUP; }
};

class Character : public ui::base::InteractiveObj {
 public:
  Character() { type = vo::ItemType::PERSON; }
};

// A shelf that takes crates whose bottom middle lies over its board (own space x -120..120, y -200..-100) and
// stands them on the board. A shelf that `swaps` lets the crate it holds go back to the hall first, as the throne
// does with the character it seats.
class Shelf : public Scenery, public ui::base::IDropHandler {
 public:
  std::shared_ptr<ui::base::IDropHandler> findHandler(const vo::TouchedPointItem& item,
                                                      const ui::base::IDropHandler* lastHandler) override {
    auto crate = std::dynamic_pointer_cast<Crate>(item.view);
    if (!crate || lastHandler == this) return nullptr;
    rt::Rectangle r = crate->getValidRect(*this);
    double mx = r.x + r.width / 2;
    if (mx > -120 && mx < 120 && r.bottom() > -200 && r.bottom() < -100)
      return std::dynamic_pointer_cast<ui::base::IDropHandler>(shared());
    return nullptr;
  }
  void handleDrop(const vo::TouchedPointItem& item) override {
    auto crate = std::dynamic_pointer_cast<Crate>(item.view);
    if (swaps && held) {
      auto old = held;
      held.reset();
      vo::TouchedPointItem out;
      out.view = old;
      // The game screen hands a released object straight back to the hall it stands in.
      if (auto hall = std::dynamic_pointer_cast<ui::base::BaseFloor>(ui::base::IHall::above(*this)))
        hall->handleDrop(out, this);
    }
    addChild(crate);
    crate->setX(0);
    crate->setY(-160);
    held = crate;
    ++taken;
  }
  void handleEnter(const vo::TouchedPointItem&) override {}

  bool swaps = false;
  std::shared_ptr<Crate> held;
  int taken = 0;
};

class Throne : public Shelf {
 public:
  Throne() { swaps = true; }
};

inline std::vector<vo::ItemRecord> fixtureTable() {
  auto rec = [](const char* c, const char* n, double x, double y, bool isStatic = false, bool isTop = false) {
    vo::ItemRecord r;
    r.c = c;
    r.n = n;
    r.x = x;
    r.y = y;
    r.isStatic = isStatic;
    r.isTop = isTop;
    r.m = rt::Matrix(1, 0, 0, 1, x, y);
    return r;
  };
  // Table order is not depth order: the build sorts static, movable and top objects apart.
  return {
      rec("test.hall.Banner", "banner", 700, 300, false, true),
      rec("test.hall.Crate", "crateA", 300, 800),
      rec("test.hall.Plinth", "plinthB", 500, 950, true),
      rec("test.hall.Crate", "crateD", 900, 700),
      rec("test.hall.Plinth", "plinthE", 1100, 600, true),
      rec("test.hall.Shelf", "shelf", 1300, 900),
      rec("test.hall.Lamp", "lamp1", 1100, 700),
      rec("ui.base.Person", "person3", 1500, 960),
      rec("test.hall.Throne", "throne", 1900, 900),
      rec("test.hall.Crate", "farCrate", 2800, 800),
  };
}

class FixtureHall : public ui::base::Store {
 protected:
  void initData() override {
    Store::initData();
    viewWidth = 3000;
    itemsData = fixtureTable();
    introSd = "FX_FIXTURE_INTRO";
  }
};

class PlainHall : public ui::base::Store {
 protected:
  void initData() override {
    Store::initData();
    viewWidth = 3000;
  }
};

// The fixture's art and classes, in the library of the current game.
inline void registerFixtureHall() {
  auto& lib = rt::Library::instance();
  lib.loadSymbols(MUSEUM_SOURCE_DIR "/tests/game/ui/base/fixture_hall.json");
  lib.registerClass("test.hall.FixtureHall", [] { return std::make_shared<FixtureHall>(); });
  lib.registerClass("test.hall.PlainHall", [] { return std::make_shared<PlainHall>(); });
  for (const char* n : {"test.hall.Plinth", "test.hall.Banner", "test.hall.Lamp"})
    lib.registerClass(n, [] { return std::make_shared<Scenery>(); });
  lib.registerClass("test.hall.Crate", [] { return std::make_shared<Crate>(); });
  lib.registerClass("test.hall.Shelf", [] { return std::make_shared<Shelf>(); });
  lib.registerClass("test.hall.Throne", [] { return std::make_shared<Throne>(); });
  lib.registerClass("test.hall.Character", [] { return std::make_shared<Character>(); });
}

// The game host with the fixture's classes and art, a tray holding character 3, and the screen model sized.
class HallHost {
 public:
  explicit HallHost(const std::string& name = "hall", int width = 1920, int height = 1080)
      : g(gametest::GameOptions{.width = width, .height = height}, name) {
    registerFixtureHall();
    auto& lib = rt::Library::instance();
    controller::ScreenSolution::getInstance()->update(width, height);

    tray = rt::makeObject<rt::Sprite>();
    g.host.stage().addChild(tray);
    person3 = lib.createAs<Character>("test.hall.Character");
    person3->setName("person3");
    vo::SceneItemInfo::personLookup() = [p = person3](int n) -> std::shared_ptr<ui::base::InteractiveObj> {
      return n == 3 ? p : nullptr;
    };
  }
  ~HallHost() { vo::SceneItemInfo::personLookup() = nullptr; }

  // A hall made by the library, shown at scroll position `x` (-400 shows the art's left edge).
  template <class T = FixtureHall>
  std::shared_ptr<T> showHall(const char* name = "test.hall.FixtureHall", double x = -400) {
    auto hall = rt::Library::instance().createAs<T>(name);
    hall->setX(x);
    g.host.stage().addChildAt(hall, 0);
    return hall;
  }
  std::shared_ptr<Crate> crate() { return rt::Library::instance().createAs<Crate>("test.hall.Crate"); }

  gametest::GameHost g;
  std::shared_ptr<rt::Sprite> tray;
  std::shared_ptr<Character> person3;
};

// The names of a container's children, back to front.
inline std::vector<std::string> childNames(const rt::DisplayObjectContainer& c) {
  std::vector<std::string> names;
  for (const auto& child : c.children()) names.push_back(child->name());
  return names;
}

}  // namespace halltest
