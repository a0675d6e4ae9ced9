/*
 * Tests the dropped rectangle against the area once per policy and sums the pushes, never moving
 * the object itself.
 */
#include "game/vo/DisableArea.h"

namespace vo {

std::optional<rt::Point> DisableArea::adjust(const rt::Rectangle& c) const {
  double dx = 0, dy = 0;
  double cx = c.x + c.width / 2;
  bool bottomInside = c.bottom() > rect.top() && c.bottom() < rect.bottom();
  for (const AdjustMethod& m : adjustMethods) {
    if (!bottomInside) continue;
    if (m.direction == AdjustMethod::X) {
      // With the area from 100 to 200, a left edge at 180 and offset 5, dx is 5 + 20 = 25, which
      // puts the edge at 205.
      if (m.offset > 0 && c.left() > rect.left() && c.left() < rect.right())
        dx += m.offset + (rect.right() - c.left());
      else if (m.offset < 0 && c.right() > rect.left() && c.left() < rect.right())
        dx += m.offset + (rect.left() - c.right());
    } else if (m.direction == AdjustMethod::Y && cx > rect.left() && cx < rect.right()) {
      if (m.offset > 0)
        dy += m.offset + (rect.bottom() - c.bottom());
      else if (m.offset < 0)
        dy += m.offset + (rect.top() - c.bottom());
    }
  }
  if (dx == 0 && dy == 0) return std::nullopt;
  return rt::Point(dx, dy);
}

}  // namespace vo
