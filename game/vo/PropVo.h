// One motion target of a draggable object: the property it drives ("x", "y" or "rotation"), the value it goes to,
// and for a "y" target the planned fall height (target y minus the object's y when the move was asked for).
#pragma once

#include <string>

namespace vo {

struct PropVo {
  std::string name;
  double value = 0;
  double distance = 0;
};

}  // namespace vo
