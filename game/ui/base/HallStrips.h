// The hall's background art as bitmap strips: drawing one wide scene into a few pictures of about a screen each,
// and keeping on the display only those near the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace ui::base {

// One bitmap strip of the hall's art: its left edge in hall space, the bitmap's width and the bytes of pixels it
// holds (both pictures of a day/night pair).
struct Strip {
  std::shared_ptr<rt::DisplayObject> view;
  double x = 0;
  double width = 0;
  std::size_t bytes = 0;
};

// Draws `art` (through its own transform into its parent's space) into strips of `stripWidth` covering
// 0..windowWidth, each `overlap` px wider than its piece so that neighbours overlap, and `height` high.
std::vector<Strip> cutStrips(const rt::DisplayObject& art, double windowWidth, double stripWidth, double height,
                             double overlap);
// The bytes of pixels that `strips` hold.
std::size_t stripBytes(const std::vector<Strip>& strips);
// Attaches to `layer` the strips that reach into left..right (with `overlap` of slack) and detaches the others.
void showNearStrips(const std::vector<Strip>& strips, rt::DisplayObjectContainer& layer, double left, double right,
                    double overlap);

}  // namespace ui::base
