// One no-go segment of a hall floor: an object whose bottom middle lies over the segment is set onto it, moved
// down onto it (moveDir 1) when it stands above, or up onto it (any other moveDir) when it stands below.
#pragma once

#include <optional>

#include "game/vo/LineVo.h"
#include "runtime/Geometry.h"

namespace vo {

class DisableTrapezoid {
 public:
  static constexpr int MOVE_DOWN = 1;

  DisableTrapezoid(const LineVo& l, int dir) : line(l), moveDir(dir) {}

  // The offset that sets the rectangle onto the segment, or none. An object already on the line gets (0, 0),
  // which is an answer. `tx` is not used.
  std::optional<rt::Point> handleView(const rt::Rectangle& rect, double tx = 0) const;

  LineVo line;
  int moveDir = MOVE_DOWN;
};

}  // namespace vo
