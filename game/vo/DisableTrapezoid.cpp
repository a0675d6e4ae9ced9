/*
 * Measures the vertical gap between the rectangle's bottom middle and the line at that x.
 */
#include "game/vo/DisableTrapezoid.h"

namespace vo {

std::optional<rt::Point> DisableTrapezoid::handleView(const rt::Rectangle& rect, double) const {
  double px = rect.x + rect.width / 2;
  // A vertical line has no single y to set the object on.
  if (line.isVertical() || !line.containX(px)) return std::nullopt;
  double y = line.getY(px);
  if (moveDir == MOVE_DOWN ? y < rect.bottom() : y > rect.bottom()) return std::nullopt;
  return rt::Point(0, y - rect.bottom());
}

}  // namespace vo
