/*
 * Finds the hall of an object through its display parents: holding looks exactly two levels up,
 * above takes the nearest hall at any height.
 */
#include "game/ui/base/IHall.h"

#include "game/ui/base/ISceneItem.h"
#include "runtime/Library.h"

namespace ui::base {

std::shared_ptr<IHall> IHall::holding(const rt::DisplayObject& object) {
  auto parent = object.parent();
  if (!parent) return nullptr;
  // A missing grandparent and one that is no hall both give null.
  return std::dynamic_pointer_cast<IHall>(parent->parent());
}

std::shared_ptr<IHall> IHall::above(const rt::DisplayObject& object) {
  for (auto p = object.parent(); p; p = p->parent())
    if (auto hall = std::dynamic_pointer_cast<IHall>(p)) return hall;
  return nullptr;
}

std::string qualifiedName(const rt::DisplayObject& object) {
  return object.symbol() ? object.symbol()->name : std::string();
}

}  // namespace ui::base
