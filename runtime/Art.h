// Vector art of the content pack: the primitives a symbol draws, in the symbol's own space.
// Definitions are immutable once loaded; display objects share them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

// Colours are straight (not premultiplied) 0xAARRGGBB.
using Argb = std::uint32_t;

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class TextAlign { Left, Center, Right };

struct Stroke {
  Argb color = 0xFF000000;
  double width = 1;
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
};

// One step of a path. Arcs of the SVG syntax are converted to cubics when parsed.
struct PathCommand {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  // Move/Line: pts[0..1]; Cubic: control 1, control 2, end point.
  double pts[6] = {0, 0, 0, 0, 0, 0};
};

struct ArtPrimitive {
  enum class Kind { Rect, RoundRect, Ellipse, Polygon, Path, Text, Image };
  Kind kind = Kind::Rect;

  // Rect, RoundRect, Ellipse (its bounding box), Text (its box), Image (where it is drawn).
  double x = 0, y = 0, width = 0, height = 0;
  double radius = 0;                // RoundRect corner radius
  std::vector<Point> points;        // Polygon, closed
  std::vector<PathCommand> path;    // Path
  std::optional<Argb> fill;         // no fill when empty
  std::optional<Stroke> stroke;     // no outline when empty

  // Text
  std::string text;
  double fontSize = 24;
  std::string fontFamily = "Sans";
  bool bold = false;
  TextAlign align = TextAlign::Left;
  Argb textColor = 0xFF000000;

  // Image: a path relative to the content root.
  std::string image;
};

// Parses SVG path data ("M10 10 L20 20 C ... Z", relative and absolute, H V S Q T A included) into commands.
// Returns false and leaves `error` set for malformed data.
bool parseSvgPath(const std::string& data, std::vector<PathCommand>& out, std::string* error = nullptr);

// A polyline approximation of a path (curves flattened), one closed ring per subpath, for hit testing and bounds.
std::vector<std::vector<Point>> flattenPath(const std::vector<PathCommand>& path, double tolerance = 0.5);

// Bounds of one primitive in the symbol's space (stroke included).
Rectangle artBounds(const ArtPrimitive& p);
// Where painting one primitive may put paint, in the symbol's space: its shape's hull (a curve's control points
// included), widened by half its outline, a mitred corner's tip and a square end. A text's glyphs may ink past
// its box, which is all this counts of a text.
Rectangle artReach(const ArtPrimitive& p);

// Whether a point in the symbol's space lies on the primitive's filled shape (or its stroke, or text/image box).
bool artHitTest(const ArtPrimitive& p, const Point& pt);

}  // namespace rt
