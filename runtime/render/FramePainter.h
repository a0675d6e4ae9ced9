// Keeps a host's frame in step with its stage at the cost of what changed: nothing when nothing that draws
// changed, the parts that changed when a few objects did (the union of where they showed and where they show
// now, with everything over and under them there), the whole frame otherwise. The region is never guessed: a
// change that cannot be bounded (the stage's size, the stage itself, too many objects, an unbounded transform)
// or a region covering most of the frame repaints it all.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Stage.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace rt {

class FramePainter {
 public:
  explicit FramePainter(Renderer& renderer, Argb background = 0xFFFFFFFF);

  // Whether update would paint anything; costs nothing worth counting (no walk of the tree).
  bool needsUpdate(const Stage& stage, const BitmapData& target) const;
  // Brings `target` (the stage's size, holding what the last update painted) up to date with the stage. Returns
  // the rectangles repainted, in target pixels; empty when nothing changed.
  const std::vector<Rectangle>& update(Stage& stage, BitmapData& target);
  // Whether the last update repainted the whole frame.
  bool lastWasFull() const { return full_; }

 private:
  bool damageFromChanges(Stage& stage, const BitmapData& target);

  Renderer& renderer_;
  Argb background_;
  const Stage* stage_ = nullptr;
  const BitmapData* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t pixelChangesSeen_ = 0;
  std::vector<std::weak_ptr<const DisplayObject>> shownBitmaps_;
  std::vector<Rectangle> region_;
  bool full_ = false;
  int wholeFrames_ = 0;  // frames still to paint whole after a part that could not be proven
};

}  // namespace rt
