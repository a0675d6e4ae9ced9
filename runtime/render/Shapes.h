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

}  // namespace rt
