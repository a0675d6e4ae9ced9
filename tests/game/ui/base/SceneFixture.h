// The headless game for scene-object tests: frames of exactly 10 ms, the frame ticker on the stage, touch input,
// a stand-in hall (an items layer inside a view that takes the hall's part), and helpers that make objects with a
// box of art and record what rises to the stage ("drag_start", "drag_drop", "Lamp", "QA").
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/GameData.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/Art.h"

namespace scenetest {

// Gives an object a filled box of art in its own space.
inline void giveBox(rt::DisplayObject& o, double x, double y, double w, double h) {
  auto art = std::make_shared<std::vector<rt::ArtPrimitive>>(1);
  art->front().kind = rt::ArtPrimitive::Kind::Rect;
  art->front().x = x;
  art->front().y = y;
  art->front().width = w;
  art->front().height = h;
  art->front().fill = 0xFF808080;
  o.setArt(std::move(art));
}

template <class T>
std::shared_ptr<T> boxed(double w = 100, double h = 50) {
  auto o = rt::makeObject<T>();
  giveBox(*o, 0, 0, w, h);
  return o;
}

// A hall as the scene objects see it: its items layer, and what they asked of it.
class TestHall : public rt::Sprite, public ui::base::IHall {
 public:
  TestHall() : layer(std::make_shared<rt::Sprite>()) {}
  void init() { addChild(layer); }
  void putItem(const std::shared_ptr<ui::base::InteractiveObj>& view, const rt::Point& targetPt) override {
    put.push_back({view, targetPt});
  }
  void removeItem(const std::shared_ptr<ui::base::InteractiveObj>& view) override { removed.push_back(view); }
  std::shared_ptr<rt::DisplayObjectContainer> itemsLayer() override { return layer; }

  struct Put {
    std::shared_ptr<ui::base::InteractiveObj> view;
    rt::Point pt;
  };
  std::shared_ptr<rt::Sprite> layer;
  std::vector<Put> put;
  std::vector<std::shared_ptr<ui::base::InteractiveObj>> removed;
};

struct Heard {
  std::string type;
  std::shared_ptr<vo::TouchedPointItem> item;
  std::shared_ptr<rt::DisplayObject> lastHandler;
  core::Record data;
};

class SceneHost {
 public:
  SceneHost() : g({}, "scene"), stage(g.host.stage()) {
    stage.setFrameRate(100);
    MouseTouch::init();
    vo::GameData::stage() = g.host.stagePtr();
    core::Ticker::getInstance()->init(g.host.stagePtr(), 100);
    hall = rt::makeObject<TestHall>();
    hall->init();
    stage.addChild(hall);
    for (const char* type : {events::msg::DRAG_START, events::msg::DRAG_DROP})
      stage.addEventListener(type, [this](rt::Event& e) {
        auto* d = e.as<events::DragEvent>();
        heard.push_back({e.type(), d->touchedPointItem, d->lastHandler, {}});
      });
    for (const char* type : {events::msg::LAMP, events::msg::QA})
      stage.addEventListener(type, [this](rt::Event& e) {
        heard.push_back({e.type(), nullptr, nullptr, e.as<events::ExEvent>()->data()});
      });
  }
  ~SceneHost() {
    vo::SceneItemInfo::personLookup() = {};
    vo::GameData::stage() = nullptr;
  }

  void step(int frames = 1) { g.host.step(frames); }
  std::size_t count(const std::string& type) const {
    std::size_t n = 0;
    for (auto& h : heard) n += h.type == type;
    return n;
  }
  std::shared_ptr<controller::sound::SoundCtrller> sound() { return controller::sound::SoundCtrller::getInstance(); }
  // The effect object now kept under `id` (a new one each time the effect is started).
  const void* fx(const std::string& id) { return sound()->fx(id).get(); }

  gametest::GameHost g;
  rt::Stage& stage;
  std::shared_ptr<TestHall> hall;
  std::vector<Heard> heard;
};

}  // namespace scenetest
