// A no-go rectangle of a hall floor (hall space) with the policies that push a dropped object out of it.
#pragma once

#include <optional>
#include <vector>

#include "game/vo/AdjustMethod.h"
#include "runtime/Geometry.h"

namespace vo {

class DisableArea {
 public:
  DisableArea() = default;
  explicit DisableArea(const rt::Rectangle& r) : rect(r) {}

  void addAdjustPolicy(const AdjustMethod& adjust) { adjustMethods.push_back(adjust); }
  // The offset that moves an object's rectangle out of the area, or none. Every policy is tested against the same
  // rectangle and their offsets add up. Only the rectangle's bottom edge is tested in y, so an object hanging down
  // into the area from above stays where it is.
  std::optional<rt::Point> adjust(const rt::Rectangle& currentRect) const;

  rt::Rectangle rect;
  std::vector<AdjustMethod> adjustMethods;
};

}  // namespace vo
