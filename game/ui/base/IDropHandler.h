// The role of a drop target: the search for the target that takes a dragged object (nested targets first, the
// last handler skipped), taking it, and being dragged over.
#pragma once

#include <memory>

#include "game/vo/TouchedPointItem.h"

namespace ui::base {

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  // The target that takes the drop, or null. `lastHandler` is the target that let the object go (it is skipped,
  // while targets resting on it are still asked).
  virtual std::shared_ptr<IDropHandler> findHandler(const vo::TouchedPointItem& item,
                                                    const IDropHandler* lastHandler = nullptr) = 0;
  // Called only after this target's own findHandler answered itself.
  virtual void handleDrop(const vo::TouchedPointItem& item) = 0;
  virtual void handleEnter(const vo::TouchedPointItem& item) = 0;
};

}  // namespace ui::base
