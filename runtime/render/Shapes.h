// Vector shapes made by code rather than by the content pack, for what the game draws itself (a veil, a mask)
// and for scenes built in code.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Art.h"
#include "runtime/DisplayObject.h"

namespace rt {

// A primitive that fills `box` (rectangle, rounded rectangle, ellipse, text or picture box) with `fill`.
ArtPrimitive filledShape(ArtPrimitive::Kind kind, const Rectangle& box, Argb fill);
// A sprite that draws `art` in its own space.
std::shared_ptr<Sprite> makeShape(std::vector<ArtPrimitive> art);

// A sprite whose art code draws and goes on extending while it is shown: filled rectangles and stroked lines,
// painted in the order they were drawn (an erase mask that grows under a finger, a scribble).
class Drawing : public Sprite {
 public:
  // Its art is edited in place, so nothing of it may be kept between frames.
  Content content() const override { return Content::EditedArt; }
  Drawing();

  void fillRect(const Rectangle& box, Argb fill);
  // The stroke of the lines begun after it.
  void lineStyle(const Stroke& stroke) { stroke_ = stroke; }
  // Begins a new line at `pt`; lineTo draws it on. A lineTo with no line begun starts one at the origin.
  void moveTo(const Point& pt);
  void lineTo(const Point& pt);
  void clear();

 private:
  std::shared_ptr<std::vector<ArtPrimitive>> drawn_;
  Stroke stroke_;
  bool lineOpen_ = false;
};

}  // namespace rt
