// The food that the age-of-sail hall's stores chest hands out: loaves, a fish, an apple, a tomato and grapes, food
// the characters watch and eat like any other.
#pragma once

#include "game/ui/base/FoodItem.h"

namespace ui::hhsd {

template <vo::ItemType KIND>
class ChestFood : public base::FoodItem {
 public:
  ChestFood() { type = KIND; }
};

using DaMianBao = ChestFood<vo::ItemType::BREAD>;
using Fish = ChestFood<vo::ItemType::FISH>;
using Apple = ChestFood<vo::ItemType::APPLE>;
using XiHongShi = ChestFood<vo::ItemType::FRUIT>;
using Grape = ChestFood<vo::ItemType::GRAPE>;

}  // namespace ui::hhsd
