// The no-go markers drawn in a hall's art inside its "areaViews" child. The hall reads them once when it is built
// and then throws them away: a rectangle marker gives a no-go rectangle whose push-out policies follow from the
// marker's class, a line marker gives no-go segments between its corner points "p1", "p2", ...
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/vo/AdjustMethod.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"

namespace ui::disableShapes {

class DisableShape : public rt::MovieClip {
 public:
  explicit DisableShape(std::string className = "ui.disableShapes.DisableShape") : className_(std::move(className)) {}

  // The qualified class name the marker was made under.
  const std::string& className() const { return className_; }
  // The markers themselves move nothing.
  rt::Point adjust(const rt::Rectangle&) const { return {0, 0}; }

  // The push-out policies of a rectangle marker of the given class; none for a class that is not a rectangle
  // marker (such an area never moves anything).
  static std::vector<vo::AdjustMethod> policiesOf(const std::string& className);

 private:
  std::string className_;
};

class DisableLine : public DisableShape {
 public:
  explicit DisableLine(std::string className = "ui.disableShapes.DisableLine", int dir = 1)
      : DisableShape(std::move(className)), moveDir(dir) {}

  // The corner points "p1", "p2", ... in order while they exist, in the space of `space`.
  std::vector<rt::Point> cornerPoints(const rt::DisplayObject& space) const;

  int moveDir = 1;
};

}  // namespace ui::disableShapes
