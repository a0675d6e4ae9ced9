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

}  // namespace rt
