// The age-of-sail hall's tree stumps, seats for one character at a time at their middle, and the big plate,
// which is carried like any object and takes nothing dropped over it.
#pragma once

#include "game/ui/base/InteractiveContainer.h"
#include "game/ui/base/PlacementShelf.h"

namespace ui::hhsd {

class ShuZhuang1 : public base::PlacementShelf {
 public:
  ShuZhuang1();
};

class ShuZhuang2 : public base::PlacementShelf {
 public:
  ShuZhuang2();
};

class DaPanZi : public base::InteractiveContainer {};

}  // namespace ui::hhsd
