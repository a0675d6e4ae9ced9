// A floating item a stand hands out (a bubble, a balloon): a draggable object that rises when it is let go
// (gravity -1), held in a character's hand by its grip (child "holder"). It remembers the stand's child it came
// from, so that the stand shows that child again when the item is given back. A touch straightens it at once.
#pragma once

#include <string>

#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class FloatingItem : public InteractiveObj {
 public:
  explicit FloatingItem(vo::ItemType kind);
  void doAction(const ActionObj& actionObj) override;

  // The stand's child it was handed out from; empty for an item no stand handed out.
  std::string targetName;
};

}  // namespace ui::base
