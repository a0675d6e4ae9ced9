// The age-of-sail hall's big gold coins, which the dispensers hand out.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::hhsd {

class BigCoin1 : public base::InteractiveObj {
 public:
  BigCoin1() { type = vo::ItemType::COIN; }
};

class BigCoin2 : public BigCoin1 {};

}  // namespace ui::hhsd
