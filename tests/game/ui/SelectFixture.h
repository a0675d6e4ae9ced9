// The hall-selection page on a headless stage, inside a layer that stands in for the game screen's select layer
// (letterboxed like it). Voices are silent files of known lengths, the ticker runs, and what the page sends up is
// recorded at the layer with the time it arrived.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "game/controller/sound/SoundFixture.h"
#include "game/ui/SelectPage.h"
#include "game/ui/XunZhangPage.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace selecttest {

constexpr int INTRO_MS = 6000;  // longer than the pop-in, so a tap on a grown button can cut it

struct Sent {
  std::string type;
  core::Record data;
  double atMs;
};

class SelectHost {
 public:
  explicit SelectHost(int width = 1920, int height = 1080) : s("select") {
    auto& lib = rt::Library::instance();
    lib.loadSymbols("symbols/selectpage.json");
    lib.loadSymbols("symbols/medals.json");
    MouseTouch::init();
    s.addSound("FX_READ_INTRO_EN", INTRO_MS);
    s.addSound("FX_CS_EN", 1000);
    s.addSound("FX_REWARD_EN", 1000);
    for (int i = 1; i <= 4; ++i) s.addSound("FX_CLICK" + std::to_string(i), 200);
    s.g.host.stage().setSize(width, height);
    auto screen = controller::ScreenSolution::getInstance();
    screen->init(1920, 1080);
    screen->update(width, height);
    layer = rt::makeObject<rt::Sprite>();
    layer->setScaleX(screen->scale);
    layer->setScaleY(screen->scale);
    layer->setX(screen->xOffset);
    layer->setY(screen->yOffset);
    s.g.host.stage().addChild(layer);
    page = ui::SelectPage::getInstance();
    layer->addChild(page);
    for (const char* type : {events::msg::SELECT_BOOK, events::msg::SHOW_SMOKE, events::msg::BACK_2_MAIN})
      layer->addEventListener(type, [this](rt::Event& e) {
        auto* ex = dynamic_cast<events::ExEvent*>(&e);
        sent.push_back({e.type(), ex ? ex->data() : core::Record(), now()});
      });
    startMs = now();
  }

  double now() { return s.g.host.clock().now(); }
  double sinceStart() { return now() - startMs; }
  void waitUntil(double msSinceStart) {
    while (sinceStart() < msSinceStart) s.g.host.step();
  }
  std::shared_ptr<rt::MovieClip> child(const std::string& name) const {
    return page->getChildByNameAs<rt::MovieClip>(name);
  }
  // Taps the centre of a child of the page with the touch `id`.
  void tapChild(const std::string& name, int id = 1) {
    auto pt = child(name)->localToGlobal({0, 0});
    s.g.host.tap(id, pt.x, pt.y);
  }
  int count(const std::string& type) const {
    int n = 0;
    for (auto& e : sent) n += e.type == type;
    return n;
  }
  int rabbitFrame() const { return child("rabbit")->currentFrame(); }
  double music() const { return controller::sound::SoundCtrller::getInstance()->bgVolume(); }
  bool voicePlaying(const std::string& id) const {
    return controller::sound::SoundCtrller::getInstance()->isPlaying(id);
  }

  soundtest::SoundHost s;
  std::shared_ptr<rt::Sprite> layer;
  std::shared_ptr<ui::SelectPage> page;
  std::vector<Sent> sent;
  double startMs = 0;
};

}  // namespace selecttest
