// The stone pillar of the prehistoric hall: scenery kept in front of everything, with a fixed footprint.
#pragma once

#include "game/ui/base/NormalSceneItem.h"

namespace ui::shiqian {

class ShiZhu : public base::NormalSceneItem {
 public:
  rt::Rectangle getPlaceArea() override { return {-98, -580, 196, 1120}; }
};

}  // namespace ui::shiqian
