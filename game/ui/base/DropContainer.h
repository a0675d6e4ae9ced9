// A placed drop target (shelves, seats, desks, racks, chests...). It searches the holders it lists and then its
// own children before answering for itself (it adds itself last to childContainers on its first search), counts
// as visible off the display unless an ancestor is hidden, and finds a dropped object's point in its own space
// also when culled, through its record's items layer.
//
// A subclass fills in: the type lists and holders in its constructor, canAcceptItem (a test in its own space on
// item.view's getValidRect(*this) or getLocalPt), handleDrop (take the point, set x and y, add to a holder,
// settle with moveBy, sort the holder), and lets objects go with releaseSelf(this) or moveByAndRelease.
#pragma once

#include "game/ui/base/DropTarget.h"
#include "game/ui/base/SceneClip.h"

namespace ui::base {

class InteractiveObj;

class DropContainer : public SceneClip, public DropTarget {
 protected:
  bool isVisible() override { return shownUpwards(*this); }
  void beforeSearch() override;
  rt::DisplayObject& targetView() override { return *this; }
  // The object's registration point in this target's space.
  rt::Point getLocalPt(const InteractiveObj& view);

 private:
  bool searched_ = false;
};

}  // namespace ui::base
