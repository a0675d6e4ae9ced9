// The shy plant: tapped at rest it folds its leaves ("FX_HXC_OPEN" as it starts), waits folded, opens again
// ("FX_HXC_CLOSE" at frame 36) and comes back to rest on frame 1. A tap while it moves only clicks.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::f1 {

class HanXiuCao : public base::Click2Play {
 public:
  static constexpr int CLOSE_FRAME = 36;

  HanXiuCao();
  rt::Rectangle getPlaceArea() override { return {-104, -170, 208, 334}; }

 protected:
  void handleClick() override;
};

}  // namespace ui::f1
