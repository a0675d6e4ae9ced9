/*
 * Builds segments from point pairs and answers geometric questions about them. The constructor
 * works out slope, intercept and bounds once, and the other methods read these cached values, so
 * changing pt1 or pt2 afterwards would leave them stale. Vertical segments take their own branch
 * wherever k is used, because k is then not a number.
 */
#include "game/vo/LineVo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vo {

namespace {
constexpr double TOLERANCE = 0.001;
}

LineVo::LineVo(const rt::Point& p1, const rt::Point& p2) : pt1(p1), pt2(p2) {
  vertical_ = std::abs(p2.x - p1.x) < 1;
  if (vertical_) {
    k = std::numeric_limits<double>::quiet_NaN();
    // For a vertical segment b holds an x, not an intercept, so it must not be compared with the b
    // of a sloped one.
    b = p1.x;
  } else {
    k = (p2.y - p1.y) / (p2.x - p1.x);
    b = p1.y - k * p1.x;
  }
  minX = std::min(p1.x, p2.x);
  maxX = std::max(p1.x, p2.x);
  minY = std::min(p1.y, p2.y);
  maxY = std::max(p1.y, p2.y);
}

std::vector<LineVo> LineVo::parseLines(const std::vector<rt::Point>& pts) {
  std::vector<LineVo> lines;
  for (std::size_t i = 1; i < pts.size(); ++i) lines.emplace_back(pts[i - 1], pts[i]);
  return lines;
}

double LineVo::getY(double x) const { return vertical_ ? minY : k * x + b; }

double LineVo::getX(double y) const {
  if (vertical_) return b;
  // A slope of zero would divide by zero below.
  if (k == 0) return minX;
  return (y - b) / k;
}

double LineVo::getAngle() const { return std::atan2(pt2.y - pt1.y, pt2.x - pt1.x); }
double LineVo::getAngle2() const { return std::atan2(pt1.y - pt2.y, pt1.x - pt2.x); }

bool LineVo::isPtOnLine(const rt::Point& pt) const {
  return pt.x >= minX - TOLERANCE && pt.x <= maxX + TOLERANCE && pt.y >= minY - TOLERANCE &&
         pt.y <= maxY + TOLERANCE;
}

bool LineVo::isContainPt(const rt::Point& pt) const {
  // The helper line runs from pt to an end at least 1 px away where possible; a shorter one would
  // count as vertical whatever its direction.
  const rt::Point& other = rt::Point::distance(pt, pt1) < 1 ? pt2 : pt1;
  LineVo through(pt, other);
  if (vertical_ || through.vertical_) return vertical_ && through.vertical_ && std::abs(through.b - b) < TOLERANCE;
  return std::abs(through.k - k) < TOLERANCE && std::abs(through.b - b) < TOLERANCE;
}

std::optional<rt::Point> LineVo::getCrossPoint(const LineVo& line1, const LineVo& line2) {
  if (line1.vertical_ && line2.vertical_) return std::nullopt;
  rt::Point p;
  if (line1.vertical_) {
    p = {line1.b, line2.getY(line1.b)};
  } else if (line2.vertical_) {
    p = {line2.b, line1.getY(line2.b)};
  } else {
    if (std::abs(line1.k - line2.k) < TOLERANCE) return std::nullopt;
    // From k1 * x + b1 = k2 * x + b2: y = x and y = -x + 10 give x = (10 - 0) / (1 + 1) = 5.
    double x = (line2.b - line1.b) / (line1.k - line2.k);
    p = {x, line1.getY(x)};
  }
  if (!line1.isPtOnLine(p) || !line2.isPtOnLine(p)) return std::nullopt;
  return p;
}

std::optional<rt::Point> LineVo::getNormalLineFarPt(const std::vector<rt::Point>& pts) const {
  for (const rt::Point& pt : pts) {
    if (isContainPt(pt)) continue;
    rt::Point foot;
    if (vertical_) {
      foot = {b, pt.y};
    } else {
      // Projection of pt on the line through pt1 along (1, k).
      double ux = 1 / std::sqrt(1 + k * k), uy = k * ux;
      double t = (pt.x - pt1.x) * ux + (pt.y - pt1.y) * uy;
      foot = {pt1.x + t * ux, pt1.y + t * uy};
    }
    // For the segment (0,0)-(10,0) and the point (3,4), the foot is (3,0), d is (0,4) and the
    // result (0,10).
    rt::Point d = pt - foot;
    double len = d.length();
    if (len == 0) continue;
    return rt::Point(d.x / len * 10, d.y / len * 10);
  }
  return std::nullopt;
}

std::string LineVo::toString() const {
  std::ostringstream s;
  s << "LineVo (" << pt1.x << "," << pt1.y << ")-(" << pt2.x << "," << pt2.y << ") k=" << k << " b=" << b;
  return s.str();
}

}  // namespace vo
