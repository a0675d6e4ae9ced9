// The stone age's hanging lamp: a plain lamp (frame 1 off, 2 on) with no name, so it lights no night cut-out. Its
// fixed footprint leaves out the long chain it hangs by.
#pragma once

#include "game/ui/base/BaseLamp.h"

namespace ui::shiqi {

class DiaoDeng2 : public base::BaseLamp {
 public:
  rt::Rectangle getPlaceArea() override { return {-55, -40, 111, 76}; }
};

}  // namespace ui::shiqi
