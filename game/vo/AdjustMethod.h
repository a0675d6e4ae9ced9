// One push-out policy of a no-go rectangle: the axis it moves along and a signed offset whose sign gives the way
// and whose size the gap left beyond the rectangle's edge.
#pragma once

#include <string>

namespace vo {

struct AdjustMethod {
  static constexpr const char* X = "x";
  static constexpr const char* Y = "y";

  std::string direction = X;
  double offset = 0;
};

}  // namespace vo
