// The game screen in one of the museum's real halls, with the helpers the exhibit tests share: finding an exhibit
// the hall's table or art placed, and scrolling the hall until it stands in the middle of the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/RunEnv.h"
#include "platform/Sound.h"

namespace exhibittest {

struct HallHost : screentest::ScreenHost {
  // Entered on the hall-selection page's button `idx` (1 the prehistoric hall, 2 the stone age...).
  // The exhibits' sounds come from the shipped pack, so that they play for their real lengths.
  explicit HallHost(int idx, const char* name) : ScreenHost(false, {}, name) {
    auto pack = std::make_shared<platform::SoundLibrary>();
    const std::filesystem::path sound = std::filesystem::path(MUSEUM_CONTENT_DIR) / "sound";
    for (const char* id : {"FX_SHI_QIAN_SIWTCHER", "FX_GWM_TY_OPEN", "FX_GWM_TY_CLOSE", "FX_FIRE_OFF"})
      pack->add(id, sound / "fx" / (std::string(id) + ".wav"));
    pack->add("FX_FIRE", sound / "loop" / "FX_FIRE.wav");
    core::env().sound->addLibrary(pack);
    enter(idx);
  }

  // The first object of class T anywhere in the current hall: its table's items or what its art placed.
  template <class T>
  std::shared_ptr<T> find() {
    auto hall = app->curStore();
    for (const auto& info : hall->sceneItems())
      if (auto found = std::dynamic_pointer_cast<T>(info->view)) return found;
    for (const auto& child : hall->children())
      if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    return nullptr;
  }
  // Scrolls the hall (as the child's finger would, inside the hall's limits) so that `obj` stands mid-screen.
  void bringIntoView(const std::shared_ptr<rt::DisplayObject>& obj) {
    for (int i = 0; i < 3; ++i) {
      const double gx = obj->localToGlobal({0, 0}).x;
      app->scroller()->hardStep(stage.stageWidth() / 2 - gx);
      g.host.step();
    }
  }
  // A tap of one finger on the point `local` of `obj`.
  void tapOn(const std::shared_ptr<rt::DisplayObject>& obj, const rt::Point& local = {0, 0}, int id = 1) {
    tap(obj->localToGlobal(local), id);
    g.host.step();
  }
  void frames(int n) { g.host.step(n); }
  static std::shared_ptr<controller::sound::SoundCtrller> sound() {
    return controller::sound::SoundCtrller::getInstance();
  }
};

}  // namespace exhibittest
