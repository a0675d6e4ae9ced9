// The display root: the stage's size and frame rate, the raw pointer input of the host, activation, and the one
// function that steps a frame of the whole runtime. The host gives the stage its runtime (Runtime.h): while the
// stage runs a frame or hands on input, that runtime is the current one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/PointerEvent.h"
#include "runtime/Scheduler.h"

namespace rt {

class MovieClip;
class Runtime;

class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Dispatches "resize" when the size changes.
  void setSize(int width, int height);
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);

  // The runtime whose enter-frame list, tweens and timers this stage's frames step; null until the host gives one
  // (a stage without a runtime steps only its clips and its frame schedulers).
  Runtime* runtime() const { return runtime_.get(); }
  void setRuntime(std::shared_ptr<Runtime> runtime) { runtime_ = std::move(runtime); }

  // Raw pointer input, points in stage pixels. Events go to the topmost object under the point (the stage itself
  // when nothing else is there) and bubble; moves of a finger that is not down are ignored, the mouse moves freely.
  void pointerDown(int id, double x, double y, PointerKind kind = PointerKind::Touch);
  void pointerMove(int id, double x, double y, PointerKind kind = PointerKind::Touch);
  void pointerUp(int id, double x, double y, PointerKind kind = PointerKind::Touch);
  // Ends a press with a release at its last point.
  void pointerCancel(int id, PointerKind kind = PointerKind::Touch);
  void activate();
  // Dispatches "deactivate", then ends every press with a release at its last point.
  void deactivate();
  bool isPointerDown(int id, PointerKind kind = PointerKind::Touch) const;

  // The object that a pointer at this stage point would target, or null when only the stage is there.
  std::shared_ptr<DisplayObject> objectUnderPoint(double x, double y);

  // Stepped once a frame in the order added, after the runtime's tweens and timers, until the subscription goes
  // (keep it no longer than the scheduler). The stage must be held by a shared_ptr. Adding or ending one during a
  // step is safe: an added one is first stepped in the next frame, an ended one is not stepped again.
  FrameSubscription addFrameScheduler(FrameScheduler& scheduler);

  // One frame of the runtime; see Stage.cpp for the order of its steps.
  void advanceFrame(double nowMs);

  // What changed on the display since a frame painter last looked, so that it repaints only that (or nothing).
  // Objects report themselves through DisplayObject::invalidate; adding and removing children, the stage's size
  // and the stage's own drawing count too. A bitmap's pixels are the painter's to watch (BitmapData::version).
  struct Changes {
    // Repaint the whole frame: the size changed, another painter looked last, the stage itself changed, or too
    // much changed to list.
    bool everything = false;
    // The objects that changed (still on this stage) and, in frame pixels, where the last painted frame showed
    // them and everything that left the display since.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    std::vector<Rectangle> uncovered;
  };
  // Whether takeChanges would hand `painter` anything.
  bool hasChangesFor(const void* painter) const {
    return painter != lastPainter_ || everything_ || !changed_.empty() || !uncovered_.empty();
  }
  // Hands over what changed and starts a new round. `painter` names who asks: one painter per stage repaints
  // from changes; when another one asks, it is told to repaint everything.
  Changes takeChanges(const void* painter);
  // Counts the rounds of every stage; an object already reported in the current round is not listed again.
  static std::uint64_t changeRound();
  // Where the last painted frame showed `o` and its descendants, united with `area`.
  static Rectangle paintedArea(const DisplayObject& o, Rectangle area = {});
  // For DisplayObject: `object` (on this stage) changed; `added` lists it even when it was reported already.
  void noteChanged(DisplayObject& object, bool added = false);
  // For DisplayObjectContainer: `object` is about to leave the display.
  void noteRemoved(const DisplayObject& object);

 private:
  struct PointerRecord {
    PointerKind kind = PointerKind::Touch;
    int id = 0;
    bool down = false;
    Point last;
    std::weak_ptr<DisplayObject> pressed;
    std::weak_ptr<DisplayObject> over;
  };
  PointerRecord* record(int id, PointerKind kind);
  PointerRecord& ensureRecord(int id, PointerKind kind);
  std::shared_ptr<DisplayObject> targetAt(const Point& p);
  void dispatchPointer(DisplayObject& target, const char* mouseType, const char* touchType, PointerKind kind, int id,
                       const Point& p, bool bubbles = true);
  void moveOver(int id, PointerKind kind, const std::shared_ptr<DisplayObject>& now, const Point& p);
  void collectClips(DisplayObject& o);
  friend class FrameSubscription;
  void removeFrameScheduler(std::uint64_t id);
  int width_;
  int height_;
  double frameRate_ = 24;
  std::vector<PointerRecord> pointers_;
  struct SchedulerEntry {
    std::uint64_t id;
    FrameScheduler* scheduler;  // null once removed during a step
  };
  std::shared_ptr<Runtime> runtime_;
  std::vector<SchedulerEntry> schedulers_;
  std::uint64_t nextSchedulerId_ = 1;
  int steppingSchedulers_ = 0;
  std::vector<std::shared_ptr<MovieClip>> frameClips_;  // reused every frame
  std::vector<std::shared_ptr<DisplayObject>> rollOld_, rollNew_;
  bool everything_ = true;
  std::vector<std::weak_ptr<EventDispatcher>> changed_;
  std::vector<Rectangle> uncovered_;
  const void* lastPainter_ = nullptr;
};

}  // namespace rt
