// The record that goes with every drag: the dragged object, the finger's touch id (-9999 for the mouse) and the
// two points the drag code keeps (where the finger came down, where it is now or its offset from the object).
// A record that only hands an object back to the hall carries the view alone, touch id 0.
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

  // The dragged object as one of its classes or roles, or null.
  template <class T>
  std::shared_ptr<T> viewAs() const {
    return std::dynamic_pointer_cast<T>(view);
  }
};

}  // namespace vo
