// A floating bubble of its own (no stand hands it out): it rises when let go, a hand holds it by its grip (child
// "holder") leaning 35 degrees, and it takes a fixed place box (-80, -99, 160 by 200) in a hall.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::nanji {

class Bubble3 : public base::InteractiveObj {
 public:
  static constexpr double IN_HAND_ROTATION = -35;

  Bubble3();
  rt::Rectangle getPlaceArea() override { return {-80, -99, 160, 200}; }
};

}  // namespace ui::nanji
