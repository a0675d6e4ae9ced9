// A straight segment of the hall's floor geometry: the back edge of the floor, the rim of a pit, a shelf board. It
// keeps its slope k and intercept b (y = k * x + b); a segment whose ends lie less than 1 px apart in x is vertical,
// with k not-a-number and b its x.
//
// The two degenerate readings never give a NaN or an infinity: a vertical segment's getY(x) is its upper end's y
// (where an object set on it would rest), and a horizontal segment's getX(y) is its left end's x.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace vo {

class LineVo {
 public:
  LineVo(const rt::Point& p1, const rt::Point& p2);

  // Consecutive points to segments: n points give n - 1 segments (none for fewer than two points).
  static std::vector<LineVo> parseLines(const std::vector<rt::Point>& pts);
  // The crossing point of two segments; none when they are parallel (slopes within 0.001, or both vertical) or
  // when the point lies outside either segment's bounds (0.001 tolerance).
  static std::optional<rt::Point> getCrossPoint(const LineVo& line1, const LineVo& line2);

  bool isVertical() const { return vertical_; }
  bool isHorizontal() const { return !vertical_ && k == 0; }
  double getY(double x) const;
  double getX(double y) const;
  // minX <= x <= maxX.
  bool containX(double x) const { return minX <= x && x <= maxX; }
  double getLength() const { return rt::Point::distance(pt1, pt2); }
  // Radians, from pt1 towards pt2; getAngle2 the reverse.
  double getAngle() const;
  double getAngle2() const;
  LineVo clone() const { return LineVo(pt1, pt2); }
  // Within the segment's bounds widened by 0.001.
  bool isPtOnLine(const rt::Point& pt) const;
  rt::Rectangle getRectangle() const { return {minX, minY, maxX - minX, maxY - minY}; }
  // On the segment's straight line (not only between its ends).
  bool isContainPt(const rt::Point& pt) const;
  // For the first point not on the segment's line: the vector of length 10 from the foot of its perpendicular on
  // the line towards it; none when every point is on the line.
  std::optional<rt::Point> getNormalLineFarPt(const std::vector<rt::Point>& pts) const;
  std::string toString() const;

  rt::Point pt1, pt2;
  double k = 0;
  double b = 0;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;

 private:
  bool vertical_ = false;
};

}  // namespace vo
