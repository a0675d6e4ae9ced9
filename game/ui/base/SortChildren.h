// Re-orders a holder's children back to front by the bottom edge of their rectangles in the holder's space, so that
// what stands further down the screen is drawn in front. Drop targets call it after taking an object, respawn after
// an object is back; the new child counts where its pending glide will end.
#pragma once

#include <memory>
#include <optional>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace ui::base {

class SortChildren {
 public:
  // Objects that mark themselves static go behind the others (the rule below).
  class StaticMark {
   public:
    virtual ~StaticMark() = default;
  };

  // `newChild` must be a child of `c`; its rectangle is moved by `moveBy` before its bottom is taken. With `debug`
  // one trace line is written per child in the new order.
  //
  // The order comes from an exchange sort: for each position i from the first, each later position j is compared
  // with it and the two are swapped when out of order. It is not stable: equal bottoms are never swapped with each
  // other, but a swap with a third child may carry one past the other. A pair is out of order when both are marked
  // static and i's bottom is greater, never when only i is marked, always when only j is marked, and, when neither
  // is marked, when i's bottom is greater.
  static void sort(const std::shared_ptr<rt::DisplayObjectContainer>& c, const std::shared_ptr<rt::DisplayObject>& newChild,
                   const std::optional<rt::Point>& moveBy = std::nullopt, bool debug = false);

  // The bottom of a child's rectangle in `c`'s space, to the nearest whole pixel: the valid rectangle of a
  // draggable object, the bounds of anything else.
  static double bottomOf(rt::DisplayObject& child, rt::DisplayObjectContainer& c,
                         const std::optional<rt::Point>& moveBy = std::nullopt);
};

}  // namespace ui::base
