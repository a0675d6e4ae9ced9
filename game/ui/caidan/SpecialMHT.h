// The special sweet: food a character holds at up to 100 px wide, and which, once eaten, is gone for good instead
// of coming back at its birth place. Only the game screen's easter-egg message would bring one out, and nothing in
// the halls sends it, so no hall shows the sweet.
#pragma once

#include "game/ui/base/FoodItem.h"

namespace ui::caidan {

class SpecialMHT : public base::FoodItem {
 public:
  static constexpr double HAND_LIMIT = 100;

  SpecialMHT() { inHandLimit = HAND_LIMIT; }
  void doEatAndReborn() override;
};

}  // namespace ui::caidan
