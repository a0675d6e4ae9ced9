// The dispenser high on the wall, and the trophy it hands out among coins and meat. Every press on it clicks and
// lets one new object drop out under the finger: a coin, a piece of meat or a trophy, drawn with equal chance. What
// it hands out never goes back to a birth place: eaten, it is gone for good. At most MAX_ALIVE of its objects are
// in the hall at once; at that many a press is still taken but gives nothing, until one is eaten or gone.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/NormalSceneItem.h"

namespace ui::diguo {

class FeiChong : public base::NormalSceneItem {
 public:
  static constexpr std::array<const char*, 5> KINDS{"ui.hhsd.BigCoin1", "ui.hhsd.BigCoin2", "ui.hhsd.Rou1",
                                                    "ui.hhsd.Rou2", "ui.diguo.JiangBei"};
  static constexpr std::size_t MAX_ALIVE = 40;
  static constexpr double DROP_OUT = 100;  // px the new object first rises before it is let go

  void onCreated() override;
  // Its objects still in the game.
  std::size_t aliveCount();

 private:
  void onPress(rt::Event& e);

  MouseTouch::Registration press_;
  std::vector<std::weak_ptr<base::InteractiveObj>> made_;
};

class JiangBei : public base::InteractiveObj {
 public:
  JiangBei() { bottomOffset = -10; }
};

}  // namespace ui::diguo
