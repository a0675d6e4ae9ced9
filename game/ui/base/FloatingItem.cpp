/*
 * Sets upward gravity at construction and zeroes the rotation on selection, without waiting for
 * the base's tween.
 */
#include "game/ui/base/FloatingItem.h"

namespace ui::base {

FloatingItem::FloatingItem(vo::ItemType kind) {
  type = kind;
  motion().gravity = -1;
}

void FloatingItem::doAction(const ActionObj& actionObj) {
  InteractiveObj::doAction(actionObj);
  if (actionObj.type == Action::SELECTED) setRotation(0);
}

}  // namespace ui::base
