// The role of an object a character holds in place of another one (a book is shown in a hand by an object of its
// own): when the character hands it back, the hall gets the object it stands for, never the one in the hand.
#pragma once

#include <memory>

#include "game/ui/base/IDropHandler.h"
#include "runtime/Geometry.h"

namespace ui::base {

class IHeldItem {
 public:
  virtual ~IHeldItem() = default;
  // Puts the object it stands for back at this object's place, lets it glide by `by` and release itself to the
  // hall (skipping `lastHandler`); this object leaves the display for good.
  virtual void handBack(const rt::Point& by, const std::shared_ptr<IDropHandler>& lastHandler) = 0;
};

}  // namespace ui::base
