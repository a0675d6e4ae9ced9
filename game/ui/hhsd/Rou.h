// The age-of-sail hall's pieces of roast meat, food the characters eat; the dispensers hand them out.
#pragma once

#include "game/ui/base/FoodItem.h"

namespace ui::hhsd {

class Rou1 : public base::FoodItem {
 public:
  Rou1() { type = vo::ItemType::NIU_ROU; }
};

class Rou2 : public Rou1 {};

}  // namespace ui::hhsd
