#include "runtime/MovieClip.h"

#include <algorithm>

#include "runtime/Library.h"

namespace rt {

MovieClip::MovieClip(int frames) : total_(std::max(1, frames)) {}

void MovieClip::applySymbol(std::shared_ptr<const SymbolDefinition> symbol) {
  DisplayObjectContainer::applySymbol(symbol);
  if (!symbol) return;
  total_ = std::max(1, symbol->frames);
  slots_.assign(symbol->children.size(), {});
}

void MovieClip::gotoAndPlay(int frame) {
  gotoFrame(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
  gotoFrame(frame, false);
}
void MovieClip::nextFrame() {
  gotoFrame(std::min(frame_ + 1, total_), false);
}
void MovieClip::prevFrame() {
  gotoFrame(std::max(frame_ - 1, 1), false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
  if (frame < 1) return;
  // Frames past the end are kept: a constructor may add scripts before the symbol gives the frame count.
  if (scripts_.size() < static_cast<std::size_t>(frame)) scripts_.resize(frame);
  scripts_[frame - 1] = std::move(fn);
}

void MovieClip::gotoFrame(int frame, bool play) {
  frame = std::clamp(frame, 1, total_);
  playing_ = play;
  fresh_ = false;
  if (frame == frame_) return;
  auto self = shared();  // the script or a removal listener may drop the last other reference
  frame_ = frame;
  pendingScript_ = 0;
  updateTimeline();
  runScript(frame);
}

bool MovieClip::advancePlayhead() {
  if (fresh_ || !playing_ || total_ <= 1) return false;
  frame_ = frame_ == total_ ? 1 : frame_ + 1;
  pendingScript_ = frame_;
  return true;
}

void MovieClip::runPendingScript() {
  fresh_ = false;
  if (pendingScript_ == 0) return;
  const int frame = pendingScript_;
  pendingScript_ = 0;
  // A clip that an earlier script of this frame took off the display (an inner animation whose parent moved on)
  // no longer shows the frame it entered, so its script does not run.
  if (frame == frame_ && stage()) runScript(frame);
}

void MovieClip::runScript(int frame) {
  if (static_cast<std::size_t>(frame) > scripts_.size() || !scripts_[frame - 1]) return;
  auto self = shared();
  // A copy: the script may replace itself.
  std::function<void()> fn = scripts_[frame - 1];
  fn();
}

void MovieClip::updateTimeline() {
  const auto& def = symbol();
  if (!def || def->children.empty()) return;
  // Added and removed listeners may move the playhead again; the outer pass then starts over.
  if (updating_) {
    updateAgain_ = true;
    return;
  }
  updating_ = true;
  auto self = shared();
  do {
    updateAgain_ = false;
    const int frame = frame_;
    for (std::size_t i = 0; i < def->children.size() && !updateAgain_; ++i) {
      const Placement& p = def->children[i];
      Slot& slot = slots_[i];
      std::shared_ptr<DisplayObject> inst = slot.instance.lock();
      const bool mine = inst && inst->parent().get() == this && inst->timelineSlot_ == static_cast<int>(i);
      if (p.onFrame(frame)) {
        if (!slot.live) {
          slot.live = true;
          auto child = Library::instance().createPlaced(p, frame);
          slot.instance = child;
          if (!child) continue;
          child->timelineSlot_ = static_cast<int>(i);
          // Above the timeline children of earlier placements, below everything else.
          int index = 0;
          for (int j = 0; j < numChildren(); ++j) {
            const int s = children()[j]->timelineSlot_;
            if (s >= 0 && s < static_cast<int>(i)) index = j + 1;
          }
          addChildAt(child, index);
        } else if (mine && !p.keyframes.empty()) {
          applyPlacementTransform(*inst, p.transformAt(frame));
        }
      } else if (slot.live) {
        slot.live = false;
        slot.instance.reset();
        if (mine) removeChild(inst);
      }
    }
  } while (updateAgain_);
  updating_ = false;
}

}  // namespace rt
