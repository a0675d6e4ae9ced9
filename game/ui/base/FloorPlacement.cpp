/*
 * Runs a copy of the footprint through the bounds, the areas and the segments in turn, each step
 * seeing the shifts made before it. The glide is therefore relative to the position after the
 * nudge.
 */
#include "game/ui/base/FloorPlacement.h"

namespace ui::base {

Landing landOnFloor(rt::Rectangle r, bool floating, const FloorBounds& bounds,
                    const std::vector<vo::DisableArea>& areas, const std::vector<vo::DisableTrapezoid>& segments,
                    double floatTop) {
  Landing landing;
  if (floating) {
    landing.glide = rt::Point(0, floatTop - r.top());
    return landing;
  }

  // The bottom edge is tested first, so an object taller than the hall rests on the floor. With
  // height 600, a bottom of 650 gives dy = -50.
  double dy = 0;
  if (r.bottom() > bounds.height)
    dy = bounds.height - r.bottom();
  else if (r.top() < 0)
    dy = -r.top();
  double dx = 0;
  if (r.left() < bounds.left)
    dx = bounds.left - r.left();
  else if (r.right() > bounds.right)
    dx = bounds.right - r.right();
  landing.nudge = {dx, dy};
  r.x += dx;
  r.y += dy;

  std::optional<rt::Point> total;
  std::vector<const vo::DisableArea*> left;
  for (const auto& a : areas) left.push_back(&a);
  // An area is erased once it has moved the object, so the passes end even when two areas push in
  // opposite directions.
  for (bool moved = true; moved;) {
    moved = false;
    for (auto it = left.begin(); it != left.end();) {
      if (auto off = (*it)->adjust(r)) {
        r.x += off->x;
        r.y += off->y;
        total = total.value_or(rt::Point()) + *off;
        it = left.erase(it);
        moved = true;
      } else {
        ++it;
      }
    }
  }
  for (const auto& seg : segments) {
    if (auto off = seg.handleView(r, 0)) {
      total = total.value_or(rt::Point()) + *off;
      break;
    }
  }
  landing.glide = total;
  return landing;
}

}  // namespace ui::base
