// The empire hall's weapon rack: a top board at 0 and a floor at 290 inside its glass case. Its art also carries
// three of the hall's lamps (lamp3 to lamp5), which switch on their own.
#pragma once

#include "game/ui/base/PlacementShelf.h"

namespace ui::diguo {

class WeaponContainer : public base::PlacementShelf {
 public:
  WeaponContainer();
};

}  // namespace ui::diguo
