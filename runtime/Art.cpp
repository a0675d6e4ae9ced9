// Path data parsing, flattening, bounds and hit tests of the content pack's art.
// Filled shapes are tested with the nonzero winding rule, the same rule the renderer fills with.
#include "runtime/Art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace rt {
namespace {

using Op = PathCommand::Op;

// Takes at most six values, the size of pts; slots not given stay 0.
PathCommand makeCommand(Op op, std::initializer_list<double> values) {
  PathCommand c;
  c.op = op;
  int i = 0;
  for (double v : values) c.pts[i++] = v;
  return c;
}

// A cursor over path data that moves only forward. It keeps a reference, so the string must
// outlive the reader. A failed number() or flag() has skipped separators but consumed nothing
// else, which leaves position() at the offending character for the error message.
class PathReader {
 public:
  PathReader(const std::string& s) : s_(s) {}

  void skipSeparators() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ',')) ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= s_.size();
  }
  // The letter e is left out because it can only belong to an exponent, never to a command.
  bool atCommand() {
    skipSeparators();
    return pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])) && s_[pos_] != 'e' && s_[pos_] != 'E';
  }
  // True for any other character too, such as '#'. The parser then tries to read a number there
  // and reports the failure instead of ending the command quietly.
  bool atNumber() { return !atEnd() && !atCommand(); }
  // Does not check the end of the string; call it only after atCommand() returned true.
  char command() { return s_[pos_++]; }
  std::size_t position() const { return pos_; }

  // Numbers may run together ("1-2", "1.5.5") as path data allows.
  bool number(double& out) {
    skipSeparators();
    std::size_t start = pos_, i = pos_;
    if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) ++i;
    bool digits = false, dot = false;
    while (i < s_.size()) {
      char ch = s_[i];
      if (std::isdigit(static_cast<unsigned char>(ch))) {
        digits = true;
      } else if (ch == '.' && !dot) {
        // A second dot ends the number, so "1.5.5" gives 1.5 and then .5.
        dot = true;
      } else {
        break;
      }
      ++i;
    }
    // A lone sign or dot is not a number.
    if (!digits) return false;
    // The exponent is taken only when a digit follows it; otherwise the e stays unread and the
    // number ends before it.
    if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
        i = j;
      }
    }
    // Only the scanned characters are converted, so strtod cannot apply its wider syntax, such as
    // hexadecimal, to what follows.
    out = std::strtod(s_.substr(start, i - start).c_str(), nullptr);
    pos_ = i;
    return true;
  }
  // Arc flags are single characters and may touch the next number ("a1 1 0 104 4").
  bool flag(bool& out) {
    skipSeparators();
    if (pos_ < s_.size() && (s_[pos_] == '0' || s_[pos_] == '1')) {
      // Exactly one character is consumed, so "104" reads as flag 1, flag 0 and then the
      // coordinate 4.
      out = s_[pos_++] == '1';
      return true;
    }
    return false;
  }

 private:
  const std::string& s_;
  std::size_t pos_ = 0;
};

// Appends cubics approximating the elliptical arc from p0 to p1 (endpoint parameterisation of path data).
void arcToCubics(Point p0, double rx, double ry, double xAxisDeg, bool largeArc, bool sweep, Point p1,
                 std::vector<PathCommand>& out) {
  // Coinciding end points draw nothing. This also keeps den below from being zero through a zero
  // half-chord.
  if (p0 == p1) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    out.push_back(makeCommand(Op::Line, {p1.x, p1.y}));
    return;
  }
  // The half-chord between the end points is turned into the ellipse's own axes, where the centre
  // is easier to solve for.
  const double phi = xAxisDeg * M_PI / 180, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const double dx = (p0.x - p1.x) / 2, dy = (p0.y - p1.y) / 2;
  const double x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
  // Above 1, the radii are too small to span the end points, so both grow by the same factor until
  // they just do. From (0,0) to (10,0) with radii 1, x1 is -5 and lambda is 25, so the radii
  // become 5 and the centre falls on the midpoint.
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Rounding can leave num slightly negative when the ellipse only just fits, hence the floor of 0
  // before the root.
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two ellipses of this size pass through both points; the two flags together pick which centre
  // to use.
  if (largeArc == sweep) coef = -coef;
  const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  const double cx = cosPhi * cx1 - sinPhi * cy1 + (p0.x + p1.x) / 2;
  const double cy = sinPhi * cx1 + cosPhi * cy1 + (p0.y + p1.y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  // The angle comes out between -pi and pi, so the next two lines add or remove a full turn to
  // make its sign follow sweep. With sweep set, -pi/2 becomes 3pi/2, the long way round.
  double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  if (!sweep && delta > 0) delta -= 2 * M_PI;
  if (sweep && delta < 0) delta += 2 * M_PI;

  // One cubic covers at most a quarter turn, which keeps the error small. The 1e-9 stops rounding
  // from adding a piece: a half turn computed as 2.0000000001 quarters still gives 2.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
  const double step = delta / segments;
  // Handle length relative to the derivative, about 0.5523 for a quarter turn. A negative step
  // makes k negative too, so the handles point along the direction of travel.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double t, double& x, double& y, double& tx, double& ty) {
    const double ct = std::cos(t), st = std::sin(t);
    x = cx + rx * ct * cosPhi - ry * st * sinPhi;
    y = cy + rx * ct * sinPhi + ry * st * cosPhi;
    tx = -rx * st * cosPhi - ry * ct * sinPhi;  // derivative
    ty = -rx * st * sinPhi + ry * ct * cosPhi;
  };
  double t = theta1;
  for (int i = 0; i < segments; ++i) {
    double ax, ay, adx, ady, bx, by, bdx, bdy;
    onEllipse(t, ax, ay, adx, ady);
    onEllipse(t + step, bx, by, bdx, bdy);
    // The last piece ends exactly on p1, so rounding cannot leave a gap before the next command,
    // which starts from there.
    if (i == segments - 1) {
      bx = p1.x;
      by = p1.y;
    }
    out.push_back(makeCommand(Op::Cubic, {ax + k * adx, ay + k * ady, bx - k * bdx, by - k * bdy, bx, by}));
    t += step;
  }
}

// How many numbers one repetition of a command reads. Z never gets here, as the parser handles it
// first.
int argumentCount(char upper) {
  switch (upper) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
    case 'Q':
      return 4;
    case 'A':
      return 7;
    default:
      return 0;
  }
}

// Evaluates the curve by its Bernstein weights: t = 0 gives p0 and t = 1 gives the command's end
// point.
Point cubicAt(const Point& p0, const PathCommand& c, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p0.x + w1 * c.pts[0] + w2 * c.pts[2] + w3 * c.pts[4],
          w0 * p0.y + w1 * c.pts[1] + w2 * c.pts[3] + w3 * c.pts[5]};
}

// Nonzero winding number of closed rings around a point.
int winding(const std::vector<Point>& ring, const Point& p) {
  int w = 0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = ring[i];
    // The index wraps, so the ring is closed without repeating its first point.
    const Point& b = ring[(i + 1) % n];
    const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // Each edge includes its lower y and excludes its upper one, so a corner shared by two edges
    // is not counted twice and level edges count nothing. For the square (0,0) (10,0) (10,10)
    // (0,10) and the point (5,5), only the edge at x = 10 passes the sign test, giving 1.
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0) ++w;
    } else if (b.y <= p.y && cross < 0) {
      --w;
    }
  }
  return w;
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  // The projection onto the line, clamped to the segment's ends. From (0,0) to (10,0), the point
  // (13,4) gives 1.3, clamped to 1, and so a distance of 5 from the end. A segment of no length is
  // measured as a point.
  double t = len2 == 0 ? 0 : ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return Point::distance(p, {a.x + t * vx, a.y + t * vy});
}

// Outline of a primitive as closed rings, for the shapes whose fill is not a plain box test.
std::vector<std::vector<Point>> outline(const ArtPrimitive& p) {
  switch (p.kind) {
    case ArtPrimitive::Kind::Polygon:
      return {p.points};
    case ArtPrimitive::Kind::Path:
      return flattenPath(p.path);
    case ArtPrimitive::Kind::Ellipse: {
      std::vector<Point> ring;
      // Serves the stroke test only, since insideFill uses the exact ellipse equation. With 48
      // corners the polygon strays from the curve by about 0.2 percent of the radius.
      const int n = 48;
      for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        ring.push_back({p.x + p.width / 2 * (1 + std::cos(t)), p.y + p.height / 2 * (1 + std::sin(t))});
      }
      return {ring};
    }
    default:
      return {{{p.x, p.y}, {p.x + p.width, p.y}, {p.x + p.width, p.y + p.height}, {p.x, p.y + p.height}}};
  }
}

bool insideFill(const ArtPrimitive& p, const Point& pt) {
  switch (p.kind) {
    case ArtPrimitive::Kind::Rect:
    case ArtPrimitive::Kind::Text:
    case ArtPrimitive::Kind::Image:
      return pt.x >= p.x && pt.x <= p.x + p.width && pt.y >= p.y && pt.y <= p.y + p.height;
    case ArtPrimitive::Kind::RoundRect: {
      if (!(pt.x >= p.x && pt.x <= p.x + p.width && pt.y >= p.y && pt.y <= p.y + p.height)) return false;
      // Limiting the radius to half of each side keeps the lower bound of both clamps from passing
      // the upper one, which std::clamp does not allow.
      const double r = std::min({p.radius, p.width / 2, p.height / 2});
      // The nearest point of the rectangle shrunk by r; being within r of it means being inside.
      // In a 100 by 100 box at the origin with r = 10, (1,1) maps to (10,10) at distance 12.7 and
      // is outside, while (50,0) is exactly 10 away and inside.
      const double cx = std::clamp(pt.x, p.x + r, p.x + p.width - r);
      const double cy = std::clamp(pt.y, p.y + r, p.y + p.height - r);
      return Point::distance(pt, {cx, cy}) <= r + 1e-9;
    }
    case ArtPrimitive::Kind::Ellipse: {
      const double rx = p.width / 2, ry = p.height / 2;
      // A flat ellipse contains nothing, and returning here avoids dividing by zero.
      if (rx <= 0 || ry <= 0) return false;
      const double nx = (pt.x - p.x - rx) / rx, ny = (pt.y - p.y - ry) / ry;
      return nx * nx + ny * ny <= 1;
    }
    case ArtPrimitive::Kind::Polygon:
    case ArtPrimitive::Kind::Path: {
      int w = 0;
      // Windings are summed over all rings before the test, so a hole drawn in the opposite
      // direction cancels its surroundings: 1 - 1 = 0 is outside. Testing rings one by one would
      // fill the hole.
      for (const auto& ring : outline(p)) w += winding(ring, pt);
      return w != 0;
    }
  }
  return false;
}

}  // namespace

// Reads one command letter at a time and rewrites every form as absolute Move, Line, Cubic or
// Close. The current point, the subpath's start, the last control point and the previous command
// carry over between commands. Empty data succeeds with an empty path; a failure empties out, so
// no half-read path reaches the caller.
bool parseSvgPath(const std::string& data, std::vector<PathCommand>& out, std::string* error) {
  out.clear();
  PathReader in(data);
  Point cur, start, lastCtrl;
  char prev = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = why + " at offset " + std::to_string(in.position());
    out.clear();
    return false;
  };
  while (!in.atEnd()) {
    if (!in.atCommand()) return fail("expected a command letter");
    const char cmd = in.command();
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    const bool rel = cmd != up;
    if (std::string("MLHVCSQTAZ").find(up) == std::string::npos) return fail(std::string("unknown command ") + cmd);
    if (up == 'Z') {
      out.push_back(makeCommand(Op::Close, {}));
      // Closing returns the pen to the subpath's start, so a relative command after Z measures
      // from there.
      cur = start;
      prev = 'Z';
      continue;
    }
    bool first = true;
    // A command repeats while numbers follow; the first pair after M starts a subpath, the rest are lines.
    do {
      double v[7] = {};
      const int n = argumentCount(up);
      for (int i = 0; i < n; ++i) {
        bool ok;
        // The fourth and fifth arguments of an arc are its flags, which number() would read
        // together with the digits after them.
        if (up == 'A' && (i == 3 || i == 4)) {
          bool f = false;
          ok = in.flag(f);
          v[i] = f ? 1 : 0;
        } else {
          ok = in.number(v[i]);
        }
        if (!ok) return fail(std::string("missing number for ") + cmd);
      }
      // Taken anew on each repetition, so relative pairs chain: "l 10 0 10 0" from the origin
      // draws to (10,0) and then (20,0).
      const Point base = rel ? cur : Point{0, 0};
      switch (up) {
        case 'M':
          cur = {base.x + v[0], base.y + v[1]};
          if (first) {
            out.push_back(makeCommand(Op::Move, {cur.x, cur.y}));
            // Only the first pair sets the start; the line points after it must not, or Z would
            // return to the wrong place.
            start = cur;
          } else {
            out.push_back(makeCommand(Op::Line, {cur.x, cur.y}));
          }
          lastCtrl = cur;
          break;
        case 'L':
          cur = {base.x + v[0], base.y + v[1]};
          out.push_back(makeCommand(Op::Line, {cur.x, cur.y}));
          lastCtrl = cur;
          break;
        case 'H':
          cur.x = (rel ? cur.x : 0) + v[0];
          out.push_back(makeCommand(Op::Line, {cur.x, cur.y}));
          lastCtrl = cur;
          break;
        case 'V':
          cur.y = (rel ? cur.y : 0) + v[0];
          out.push_back(makeCommand(Op::Line, {cur.x, cur.y}));
          lastCtrl = cur;
          break;
        case 'C':
        case 'S': {
          Point c1, c2, end;
          if (up == 'C') {
            c1 = {base.x + v[0], base.y + v[1]};
            c2 = {base.x + v[2], base.y + v[3]};
            end = {base.x + v[4], base.y + v[5]};
          } else {
            // The first control mirrors the previous cubic's second control through the current
            // point: at (10,0) with (8,5) before it, it is (12,-5). After any other command there
            // is nothing to mirror and the current point serves.
            const bool smooth = prev == 'C' || prev == 'S';
            c1 = smooth ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
            c2 = {base.x + v[0], base.y + v[1]};
            end = {base.x + v[2], base.y + v[3]};
          }
          out.push_back(makeCommand(Op::Cubic, {c1.x, c1.y, c2.x, c2.y, end.x, end.y}));
          lastCtrl = c2;
          cur = end;
          break;
        }
        case 'Q':
        case 'T': {
          Point q, end;
          if (up == 'Q') {
            q = {base.x + v[0], base.y + v[1]};
            end = {base.x + v[2], base.y + v[3]};
          } else {
            // Only a preceding quadratic counts, because after C or S lastCtrl holds a cubic's
            // control.
            const bool smooth = prev == 'Q' || prev == 'T';
            q = smooth ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
            end = {base.x + v[0], base.y + v[1]};
          }
          // A quadratic is the cubic whose controls lie two thirds of the way to its one control.
          out.push_back(
              makeCommand(Op::Cubic, {cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y),
                                      end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y), end.x, end.y}));
          // Keeps the quadratic's own control, not the converted ones, since a following T mirrors
          // this point.
          lastCtrl = q;
          cur = end;
          break;
        }
        case 'A': {
          const Point end{base.x + v[5], base.y + v[6]};
          arcToCubics(cur, v[0], v[1], v[2], v[3] != 0, v[4] != 0, end, out);
          // Set even when the arc added no command.
          cur = end;
          lastCtrl = cur;
          break;
        }
      }
      // Checked after each repetition, when a leading L has already been stored; fail() removes
      // it. The empty test comes first because an arc between equal points stores nothing, and
      // front() needs an element.
      if (out.empty() || (out.front().op != Op::Move)) return fail("path must start with M");
      // Updated within the loop, so repeated S or T arguments see their own predecessor as smooth.
      prev = up;
      first = false;
    } while (in.atNumber());
  }
  return true;
}

std::vector<std::vector<Point>> flattenPath(const std::vector<PathCommand>& path, double tolerance) {
  std::vector<std::vector<Point>> rings;
  Point cur;
  // The floor keeps the division below away from zero and negative tolerances.
  tolerance = std::max(tolerance, 1e-3);
  for (const auto& c : path) {
    switch (c.op) {
      case Op::Move:
        rings.emplace_back();
        cur = {c.pts[0], c.pts[1]};
        rings.back().push_back(cur);
        break;
      case Op::Line:
        // A path that draws before any Move starts at the origin.
        if (rings.empty()) rings.push_back({cur});
        cur = {c.pts[0], c.pts[1]};
        rings.back().push_back(cur);
        break;
      case Op::Cubic: {
        if (rings.empty()) rings.push_back({cur});
        // The length of the control polygon, which is never shorter than the curve itself.
        const double hull = Point::distance(cur, {c.pts[0], c.pts[1]}) +
                            Point::distance({c.pts[0], c.pts[1]}, {c.pts[2], c.pts[3]}) +
                            Point::distance({c.pts[2], c.pts[3]}, {c.pts[4], c.pts[5]});
        // Pieces grow with the square root of the length: 200 units at tolerance 0.5 give
        // sqrt(400) = 20. A curve of no length still gets one piece, and 100 caps the cost of long
        // ones.
        const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(hull / tolerance))), 1, 100);
        for (int i = 1; i <= n; ++i) rings.back().push_back(cubicAt(cur, c, static_cast<double>(i) / n));
        // Moved only after the loop, since cubicAt needs the curve's start for every piece.
        cur = {c.pts[4], c.pts[5]};
        break;
      }
      case Op::Close:
        if (!rings.empty()) cur = rings.back().front();
        // Drawing after a close continues from the subpath's start in a new ring.
        rings.push_back({cur});
        break;
    }
  }
  // Drops single points, left by a Move without drawing or by the ring opened after a final Close.
  std::erase_if(rings, [](const std::vector<Point>& r) { return r.size() < 2; });
  return rings;
}

Rectangle artBounds(const ArtPrimitive& p) {
  Rectangle box;
  if (p.kind == ArtPrimitive::Kind::Polygon || p.kind == ArtPrimitive::Kind::Path) {
    // The box starts from the first point; starting from zeros would stretch it to the origin.
    // With no points at all the result is a default rectangle, without any stroke added.
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const auto& ring : outline(p)) {
      for (const Point& q : ring) {
        if (!any) {
          l = r = q.x;
          t = b = q.y;
          any = true;
        }
        l = std::min(l, q.x);
        r = std::max(r, q.x);
        t = std::min(t, q.y);
        b = std::max(b, q.y);
      }
    }
    if (!any) return {};
    box = {l, t, r - l, b - t};
  } else {
    box = {p.x, p.y, p.width, p.height};
  }
  // Half the stroke lies outside the shape on each side: a width of 4 moves the left edge by 2 and
  // adds 4 to the box's width. Text and images ignore their stroke here, as artHitTest does.
  if (p.stroke && p.kind != ArtPrimitive::Kind::Text && p.kind != ArtPrimitive::Kind::Image) {
    const double h = p.stroke->width / 2;
    box = {box.x - h, box.y - h, box.width + 2 * h, box.height + 2 * h};
  }
  return box;
}

// Uses control points where artBounds uses flattened curves. A cubic stays within the hull of its
// points, so this box can be too large but does not cut off a bulge between samples.
Rectangle artReach(const ArtPrimitive& p) {
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
  auto take = [&](double x, double y) {
    if (!any) {
      l = r = x;
      t = b = y;
      any = true;
    }
    l = std::min(l, x);
    r = std::max(r, x);
    t = std::min(t, y);
    b = std::max(b, y);
  };
  if (p.kind == ArtPrimitive::Kind::Polygon) {
    for (const Point& q : p.points) take(q.x, q.y);
  } else if (p.kind == ArtPrimitive::Kind::Path) {
    for (const PathCommand& c : p.path) {
      // Close carries no point, and counting its zeros would pull the origin into the box. A
      // cubic's start was already taken as the previous command's end.
      const int points = c.op == PathCommand::Op::Cubic ? 3 : c.op == PathCommand::Op::Close ? 0 : 1;
      for (int i = 0; i < points; ++i) take(c.pts[2 * i], c.pts[2 * i + 1]);
    }
  } else {
    take(p.x, p.y);
    take(p.x + p.width, p.y + p.height);
  }
  if (!any) return {};
  Rectangle box{l, t, r - l, b - t};
  if (p.stroke && p.kind != ArtPrimitive::Kind::Text && p.kind != ArtPrimitive::Kind::Image) {
    // Cairo's default miter limit lets a mitred tip reach ten half widths from its corner.
    constexpr double MITER_HALVES = 10;
    const double w = p.stroke->width;
    // The largest of the possible extents wins; they do not add up. For a width of 4, the plain
    // edge reaches 2, a square cap's corner 2.83 and a mitred tip 20.
    double reach = w / 2;
    if (p.stroke->join == LineJoin::Miter) reach = std::max(reach, w * MITER_HALVES / 2);
    if (p.stroke->cap == LineCap::Square) reach = std::max(reach, w * M_SQRT2 / 2);
    box = {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  }
  return box;
}

bool artHitTest(const ArtPrimitive& p, const Point& pt) {
  // Text and images are hit anywhere in their box, even without a fill.
  const bool boxKind = p.kind == ArtPrimitive::Kind::Text || p.kind == ArtPrimitive::Kind::Image;
  if ((p.fill || boxKind) && insideFill(p, pt)) return true;
  if (p.stroke && !boxKind) {
    const double half = p.stroke->width / 2;
    const bool closed = p.kind != ArtPrimitive::Kind::Path;
    for (const auto& ring : outline(p)) {
      // When closed, the loop runs one step further to join the last point to the first: four
      // corners give edges 0 to 3, the last from corner 3 to corner 0. Writing i + 1 on the left
      // avoids subtracting from an unsigned size of 0.
      for (std::size_t i = 0; i + 1 < ring.size() + (closed ? 1 : 0); ++i) {
        if (distanceToSegment(pt, ring[i], ring[(i + 1) % ring.size()]) <= half) return true;
      }
    }
  }
  return false;
}

}  // namespace rt
