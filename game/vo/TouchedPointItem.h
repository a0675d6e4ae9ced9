// The record that goes with every drag: the dragged object, the finger's touch id (-9999 for the mouse) and the
// two points the drag code keeps (where the finger came down, where it is now or its offset from the object).
#pragma once

#include <memory>

#include "game/core/Record.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace vo {

struct TouchedPointItem {
  std::shared_ptr<rt::DisplayObject> view;
  int touchedId = 0;
  rt::Point touchedPoint;
  rt::Point curPoint;
  core::Record extraData;
};

}  // namespace vo
