// The empire hall's window and skylight: a tap on either turns the whole museum from day to night or back. Each
// shows the sky of the moment in its child "view" (frame 1 by day, 2 by night).
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/core/Record.h"
#include "game/ui/base/NormalSceneItem.h"

namespace ui::diguo {

class Window1 : public base::NormalSceneItem {
 public:
  void onCreated() override;

 private:
  void onTap(const rt::Point&);
  void onDayNight(core::Record&);
  void showSky(bool day);

  std::shared_ptr<MouseClick> tap_;
};

class TianChuang : public Window1 {};

}  // namespace ui::diguo
