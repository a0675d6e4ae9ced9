/*
 * Makes art from code, where a Drawing edits in place the same primitive list it gave the sprite
 * as art, and invalidates after each change.
 */
#include "runtime/render/Shapes.h"

namespace rt {

ArtPrimitive filledShape(ArtPrimitive::Kind kind, const Rectangle& box, Argb fill) {
  ArtPrimitive p;
  p.kind = kind;
  p.x = box.x;
  p.y = box.y;
  p.width = box.width;
  p.height = box.height;
  p.fill = fill;
  return p;
}

std::shared_ptr<Sprite> makeShape(std::vector<ArtPrimitive> art) {
  auto s = makeObject<Sprite>();
  s->setArt(std::make_shared<const std::vector<ArtPrimitive>>(std::move(art)));
  return s;
}

Drawing::Drawing() : drawn_(std::make_shared<std::vector<ArtPrimitive>>()) {
  setArt(drawn_);
}

void Drawing::fillRect(const Rectangle& box, Argb fill) {
  drawn_->push_back(filledShape(ArtPrimitive::Kind::Rect, box, fill));
  // The last primitive is now a rectangle, so the next lineTo must begin a new path instead of
  // adding to it.
  lineOpen_ = false;
  invalidate();
}

void Drawing::moveTo(const Point& pt) {
  ArtPrimitive line;
  line.kind = ArtPrimitive::Kind::Path;
  // The stroke is copied here, so a later lineStyle leaves this line as it is.
  line.stroke = stroke_;
  PathCommand start;
  start.op = PathCommand::Op::Move;
  start.pts[0] = pt.x;
  start.pts[1] = pt.y;
  line.path.push_back(start);
  drawn_->push_back(std::move(line));
  lineOpen_ = true;
  invalidate();
}

void Drawing::lineTo(const Point& pt) {
  if (!lineOpen_) moveTo({0, 0});
  PathCommand step;
  step.op = PathCommand::Op::Line;
  step.pts[0] = pt.x;
  step.pts[1] = pt.y;
  drawn_->back().path.push_back(step);
  invalidate();
}

void Drawing::clear() {
  drawn_->clear();
  lineOpen_ = false;
  invalidate();
}

}  // namespace rt
