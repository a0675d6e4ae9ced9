// What the scene objects need of the hall view they stand in. The hall view implements it; scene objects find it
// as the parent of the container that holds them (a hall's items layer) or by walking up their parents.
//
// - putItem: registers an object put down on the floor at `targetPt` (hall space, i.e. the items layer's space)
//   and gives it its depth. Respawn calls it once an object is back at its birth point.
// - removeItem: forgets the object's record (the object stays where it is on the display). A gift box calls it
//   when it is unwrapped, respawn when an object goes for good.
// - itemsLayer: the container that holds the hall's placed objects. Respawn puts an object there when the
//   container it was born in has gone.
#pragma once

#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace ui::base {

class InteractiveObj;

class IHall {
 public:
  virtual ~IHall() = default;
  virtual void putItem(const std::shared_ptr<InteractiveObj>& view, const rt::Point& targetPt) = 0;
  virtual void removeItem(const std::shared_ptr<InteractiveObj>& view) = 0;
  virtual std::shared_ptr<rt::DisplayObjectContainer> itemsLayer() = 0;

  // The hall whose items layer holds `object` directly (its parent's parent), or null.
  static std::shared_ptr<IHall> holding(const rt::DisplayObject& object);
  // The first ancestor of `object` that is a hall, or null.
  static std::shared_ptr<IHall> above(const rt::DisplayObject& object);
};

}  // namespace ui::base
