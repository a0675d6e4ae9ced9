// Points, rectangles and 2D affine matrices in the display list's convention:
// a matrix maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double px, double py) : x(px), y(py) {}
  Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
  Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
  bool operator==(const Point& o) const = default;
  double length() const { return std::hypot(x, y); }
  static double distance(const Point& p, const Point& q) { return (p - q).length(); }
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rectangle() = default;
  Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}
  bool operator==(const Rectangle& o) const = default;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  bool intersects(const Rectangle& o) const {
    return !isEmpty() && !o.isEmpty() && o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
  }
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // The smallest rectangle holding both; an empty rectangle counts as nothing.
  Rectangle united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
};

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}
  bool operator==(const Matrix& o) const = default;

  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

  // this, then m: the result maps p to m.transformPoint(this->transformPoint(p)).
  Matrix concatenated(const Matrix& m) const {
    return {a * m.a + b * m.c,        a * m.b + b * m.d,        c * m.a + d * m.c,
            c * m.b + d * m.d,        tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
  }
  double determinant() const { return a * d - b * c; }
  // The inverse; a singular matrix (a zero scale) inverts to one that maps everything to the origin's preimage of nothing.
  Matrix inverted() const {
    double det = determinant();
    if (std::abs(det) < 1e-300) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // Bounds of a rectangle after this transform.
  Rectangle transformRect(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                  transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace rt
