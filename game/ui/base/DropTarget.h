// The drop search shared by the two drop-target bases (DropContainer, InteractiveContainer):
//
// 1. the dragged object itself is never offered to itself;
// 2. each holder of childContainers, in list order, has its direct children that take drops asked, back to front;
//    the first answer wins (nested targets go as deep as they are stacked);
// 3. the last handler (the target that let the object go) is skipped, though targets resting on it were asked;
// 4. the type filter: when acceptableList is not empty the type must be in it, else it must not be in
//    disacceptableList (carts by default); the target must be visible;
// 5. then the target's own test canAcceptItem decides.
#pragma once

#include <memory>
#include <vector>

#include "game/ui/base/IDropHandler.h"
#include "game/vo/Constant.h"
#include "runtime/DisplayObject.h"

namespace ui::base {

class DropTarget : public IDropHandler {
 public:
  std::shared_ptr<IDropHandler> findHandler(const vo::TouchedPointItem& item,
                                            const IDropHandler* lastHandler = nullptr) override;
  void handleDrop(const vo::TouchedPointItem& item) override {}
  void handleEnter(const vo::TouchedPointItem& item) override {}

 protected:
  // The target's own test of a drop by position and state.
  virtual bool canAcceptItem(const vo::TouchedPointItem& item) { return false; }
  virtual bool canAccept(vo::ItemType type);
  virtual bool isVisible() = 0;
  // Asks the direct children of `c` that take drops, from index 0 up.
  virtual std::shared_ptr<IDropHandler> findInContainer(rt::DisplayObjectContainer& c, const vo::TouchedPointItem& item,
                                                        const IDropHandler* lastHandler);
  // Called before the holders are asked (a DropContainer adds itself on its first search).
  virtual void beforeSearch() {}
  virtual rt::DisplayObject& targetView() = 0;

  // Whether `object` and every ancestor up to its topmost are shown.
  static bool shownUpwards(const rt::DisplayObject& object);
  // `view`'s registration point in `target`'s space through the screen.
  static rt::Point pointThroughScreen(const rt::DisplayObject& view, const rt::DisplayObject& target);

  std::vector<vo::ItemType> acceptableList;
  std::vector<vo::ItemType> disacceptableList{vo::ItemType::CART};
  // Held weakly: holders are the target's own children, or the target itself.
  std::vector<std::weak_ptr<rt::DisplayObjectContainer>> childContainers;
};

}  // namespace ui::base
