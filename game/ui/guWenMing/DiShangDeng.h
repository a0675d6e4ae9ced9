// The ancient-civilisations floor lamp, a long strip of lights along the floor: each tap steps it one frame on,
// from the last back to frame 1 (off). Its fixed footprint is the strip on the floor.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::guWenMing {

class DiShangDeng : public base::Click2Loop {
 public:
  rt::Rectangle getPlaceArea() override { return {-292, 3, 583, 61}; }
};

}  // namespace ui::guWenMing
