// A draggable object that is also a drop target: the characters are built on it. Unlike DropContainer it asks
// only the holders it lists, never its own children, and it takes no drop while it is off the display.
#pragma once

#include "game/ui/base/DropTarget.h"
#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class InteractiveContainer : public InteractiveObj, public DropTarget {
 public:
  // The object's registration point in this object's space, through the screen.
  rt::Point getLocalPt(const InteractiveObj& view) { return pointThroughScreen(view, *this); }

 protected:
  bool isVisible() override { return stage() != nullptr && parent() != nullptr && shownUpwards(*this); }
  rt::DisplayObject& targetView() override { return *this; }
};

}  // namespace ui::base
