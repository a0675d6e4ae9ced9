// Keeps a host's frame in step with its stage at the cost of what changed: nothing when nothing that draws
// changed, the parts that changed when a few objects did (the union of where they showed and where they show
// now, with everything over and under them there), the whole frame otherwise. The region is never guessed: a
// change that cannot be bounded (the stage's size, the stage itself, too many objects, an unbounded transform)
// or a region covering most of the frame repaints it all.
//
// A hall scrolled sideways by whole pixels is not repainted: the last frame's pixels are moved with it, and only
// what the move cannot carry is painted (the strip it uncovers at the frame's edge, everything that stands still
// over or under the hall, what changed inside it). This is done only where the moved pixels are sure to be those
// of a whole repaint; anything else repaints the whole frame.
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
  // the rectangles whose pixels changed, in target pixels (all of the frame when its pixels were moved); empty
  // when nothing changed.
  const std::vector<Rectangle>& update(Stage& stage, BitmapData& target);
  // Whether the last update repainted the whole frame.
  bool lastWasFull() const { return full_; }
  // Whether the last update moved the frame's pixels with a scrolled hall and painted only around them: every
  // pixel may have changed (update returned the whole frame), though little was painted.
  bool lastWasShifted() const { return shifted_; }

 private:
  // Where a container that may scroll was painted: its matrix to the frame, built as the renderer builds it.
  struct Placed {
    const DisplayObject* object;
    std::weak_ptr<const DisplayObject> weak;
    Matrix matrix;
  };

  bool damageFromChanges(Stage& stage, const BitmapData& target, bool sameFrame);
  // Fills region_ for a frame whose pixels move by shift_ with the containers in moved_, or returns false (and
  // changes nothing) when the move cannot be proven to give the pixels of a whole repaint.
  bool damageAroundShift(Stage& stage, const BitmapData& target, const Stage::Changes& changes,
                         const std::vector<Rectangle>& bitmaps);
  // Keeps `damage` (cut to the frame and merged) as region_, or returns false when it covers most of the frame.
  bool settle(std::vector<Rectangle>& damage, const Rectangle& frame, bool aroundMove = false);
  void notePlaced(const Stage& stage);
  static void shiftPainted(const DisplayObject& o, const Point& by, const Rectangle& frame);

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
  int wholeFrames_ = 0;         // frames still to paint whole after a part that could not be proven
  bool stageChanged_ = false;   // a change that may have moved a container
  bool shownExact_ = false;     // the frame shows no picture that a move could change (a scaled smoothed one)
  std::vector<Placed> placed_;  // by object, as the last frame painted them
  std::vector<std::shared_ptr<DisplayObject>> moved_;
  Point shift_;
  bool shifted_ = false;
  bool moveSeen_ = false;  // the last try found a container moved by whole pixels
  int shiftTries_ = 0;     // frames to wait before a move is tried again after one could not be carried
};

}  // namespace rt
