// Where a dropped object lands on the hall's floor, worked out from rectangles alone (no display object is
// touched): first it is brought back inside the hall at once, then it glides out of the no-go rectangles (each
// acts at most once; passes go on while one of them moved it) and onto the first no-go segment that answers. A
// floating item instead rises until its top is at the hall's ceiling margin.
#pragma once

#include <optional>
#include <vector>

#include "game/vo/DisableArea.h"
#include "game/vo/DisableTrapezoid.h"
#include "runtime/Geometry.h"

namespace ui::base {

struct FloorBounds {
  double left = 0;    // the leftmost x an object may reach
  double right = 0;   // the rightmost x
  double height = 0;  // the floor's bottom; its top is 0
};

struct Landing {
  rt::Point nudge;                 // applied at once: back inside the hall
  std::optional<rt::Point> glide;  // then glided there; none when nothing is in the way
};

// `rect`: the object's footprint (its valid rect) in hall space.
Landing landOnFloor(rt::Rectangle rect, bool floating, const FloorBounds& bounds,
                    const std::vector<vo::DisableArea>& areas, const std::vector<vo::DisableTrapezoid>& segments,
                    double floatTop);

}  // namespace ui::base
