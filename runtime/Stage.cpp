#include "runtime/Stage.h"

#include <algorithm>
#include <utility>

#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"

namespace rt {

Point PointerEvent::localPoint() const {
  if (auto o = currentTargetObject()) return o->globalToLocal(stage_);
  if (auto o = targetObject()) return o->globalToLocal(stage_);
  return stage_;
}

Point PointerEvent::localPointIn(const DisplayObject& space) const {
  return space.globalToLocal(stage_);
}

Stage::Stage(int width, int height) : width_(width), height_(height) {}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Runtime::Scope use(runtime_.get());
  width_ = width;
  height_ = height;
  everything_ = true;
  Event e(events::RESIZE);
  dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
  if (fps > 0) frameRate_ = fps;
}

// ---- the frame ---------------------------------------------------------------------------------------------------

// One frame, in this order:
//   1. every playing clip on the display moves its playhead one frame on (a clip shown for the first time stays
//      on frame 1 this once);
//   2. the clips whose frame changed build the timeline children of the new frame and remove those it no longer
//      holds (new children come through addChild, so added and addedToStage fire);
//   3. the frame scripts of the frames entered run, parents before children, for every clip on the display,
//      including the clips built in step 2 (their frame 1);
//   4. enterFrame goes to every live object of the stage's runtime that listens, on the display or off it;
//   5. the runtime's tweens step, then its timers;
//   6. the frame schedulers step in the order they were added (the platform services: HTTP replies, module loads,
//      sound ends, the network monitor);
// then the host renders. Every host steps frames through here, so a tween that a step 6 call starts begins on the
// same frame in the window and headless.
void Stage::advanceFrame(double nowMs) {
  auto self = shared();
  Runtime::Scope use(runtime_.get());

  frameClips_.clear();
  collectClips(*this);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < frameClips_.size(); ++i) {
    if (frameClips_[i]->advancePlayhead()) std::swap(frameClips_[changed++], frameClips_[i]);
  }
  for (std::size_t i = 0; i < changed; ++i) {
    // A clip that an earlier clip's timeline removed builds nothing.
    if (frameClips_[i]->stage() == this) frameClips_[i]->updateTimeline();
  }

  frameClips_.clear();
  collectClips(*this);
  for (auto& clip : frameClips_) clip->runPendingScript();
  frameClips_.clear();

  if (runtime_) {
    runtime_->enterFrame().dispatch();
    runtime_->tweens().advance(nowMs);
    runtime_->timers().advance(nowMs);
  }

  ++steppingSchedulers_;
  const std::size_t n = schedulers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (schedulers_[i].scheduler) schedulers_[i].scheduler->advance(nowMs);
  }
  if (--steppingSchedulers_ == 0) std::erase_if(schedulers_, [](const SchedulerEntry& e) { return !e.scheduler; });
}

void Stage::collectClips(DisplayObject& o) {
  auto* c = o.asContainer();
  if (!c) return;
  for (const auto& child : c->children()) {
    if (child->asMovieClip()) frameClips_.push_back(std::static_pointer_cast<MovieClip>(child));
    collectClips(*child);
  }
}

FrameSubscription Stage::addFrameScheduler(FrameScheduler& scheduler) {
  const std::uint64_t id = nextSchedulerId_++;
  schedulers_.push_back({id, &scheduler});
  return FrameSubscription(std::static_pointer_cast<Stage>(weak_from_this().lock()), id);
}

void Stage::removeFrameScheduler(std::uint64_t id) {
  auto it = std::find_if(schedulers_.begin(), schedulers_.end(), [&](const SchedulerEntry& e) { return e.id == id; });
  if (it == schedulers_.end()) return;
  if (steppingSchedulers_ > 0)
    it->scheduler = nullptr;  // keeps the others where the running step expects them
  else
    schedulers_.erase(it);
}

FrameSubscription::FrameSubscription(FrameSubscription&& other) noexcept
    : stage_(std::move(other.stage_)), id_(std::exchange(other.id_, 0)) {}

FrameSubscription& FrameSubscription::operator=(FrameSubscription&& other) noexcept {
  if (this != &other) {
    reset();
    stage_ = std::move(other.stage_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void FrameSubscription::reset() {
  if (id_ == 0) return;
  if (auto stage = stage_.lock()) stage->removeFrameScheduler(id_);
  stage_.reset();
  id_ = 0;
}

bool FrameSubscription::active() const {
  if (id_ == 0) return false;
  auto stage = stage_.lock();
  if (!stage) return false;
  return std::any_of(stage->schedulers_.begin(), stage->schedulers_.end(),
                     [&](const Stage::SchedulerEntry& e) { return e.id == id_ && e.scheduler; });
}

// ---- what changed ----------------------------------------------------------------------------------------------

namespace {
std::uint64_t currentRound = 1;
// Beyond this many changed objects in one round a full repaint costs no more than sorting them out.
constexpr std::size_t MAX_LISTED = 4096;
}  // namespace

Rectangle Stage::paintedArea(const DisplayObject& o, Rectangle area) {
  area = area.united(o.paintedRect_);
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) area = paintedArea(*child, area);
  return area;
}

std::uint64_t Stage::changeRound() {
  return currentRound;
}

void Stage::noteChanged(DisplayObject& object, bool added) {
  if (object.changeRound_ == currentRound && !added) return;
  object.changeRound_ = currentRound;
  if (everything_) return;
  std::weak_ptr<EventDispatcher> weak = object.weak_from_this();
  if (&object == this || weak.expired() || changed_.size() >= MAX_LISTED) {
    everything_ = true;
    changed_.clear();
    uncovered_.clear();
    return;
  }
  changed_.push_back(std::move(weak));
}

void Stage::noteRemoved(const DisplayObject& object) {
  if (everything_) return;
  Rectangle area = paintedArea(object);
  if (area.isEmpty()) return;
  if (uncovered_.size() >= MAX_LISTED) {
    everything_ = true;
    changed_.clear();
    uncovered_.clear();
    return;
  }
  uncovered_.push_back(area);
}

Stage::Changes Stage::takeChanges(const void* painter) {
  Changes c;
  c.everything = everything_ || painter != lastPainter_;
  if (!c.everything) {
    c.uncovered = std::move(uncovered_);
    for (const auto& weak : changed_) {
      auto o = std::static_pointer_cast<DisplayObject>(weak.lock());
      if (!o || o->stage() != this) continue;  // gone from the display: its removal uncovered what it showed
      Rectangle was = paintedArea(*o);
      if (!was.isEmpty()) c.uncovered.push_back(was);
      c.objects.push_back(std::move(o));
    }
  }
  lastPainter_ = painter;
  everything_ = false;
  changed_.clear();
  uncovered_.clear();
  ++currentRound;
  return c;
}

// ---- pointers ----------------------------------------------------------------------------------------------------

Stage::PointerRecord* Stage::record(int id, PointerKind kind) {
  for (auto& r : pointers_)
    if (r.id == id && r.kind == kind) return &r;
  return nullptr;
}

Stage::PointerRecord& Stage::ensureRecord(int id, PointerKind kind) {
  if (auto* r = record(id, kind)) return *r;
  PointerRecord& r = pointers_.emplace_back();
  r.kind = kind;
  r.id = id;
  return r;
}

bool Stage::isPointerDown(int id, PointerKind kind) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [&](const PointerRecord& r) { return r.id == id && r.kind == kind && r.down; });
}

std::shared_ptr<DisplayObject> Stage::objectUnderPoint(double x, double y) {
  const Point p{x, y};
  DisplayObject* t = findTarget(p, p);
  if (!t || t == this) return nullptr;
  return t->shared();
}

std::shared_ptr<DisplayObject> Stage::targetAt(const Point& p) {
  auto t = objectUnderPoint(p.x, p.y);
  return t ? t : shared();
}

void Stage::dispatchPointer(DisplayObject& target, const char* mouseType, const char* touchType, PointerKind kind,
                            int id, const Point& p, bool bubbles) {
  if (kind == PointerKind::Mouse) {
    MouseEvent e(mouseType, bubbles, p);
    target.dispatchEvent(e);
  } else {
    TouchEvent e(touchType, bubbles, id, p);
    target.dispatchEvent(e);
  }
}

// Roll out of every object that the pointer left (the old target and its ancestors that do not hold the new one),
// then roll over every object it entered, outermost first. Roll events do not bubble.
void Stage::moveOver(int id, PointerKind kind, const std::shared_ptr<DisplayObject>& now, const Point& p) {
  PointerRecord* r = record(id, kind);
  if (!r) return;
  std::shared_ptr<DisplayObject> old = r->over.lock();
  if (old == now) return;
  r->over = now;
  rollOld_.clear();
  rollNew_.clear();
  for (auto o = old; o; o = o->parent()) rollOld_.push_back(o);
  for (auto o = now; o; o = o->parent()) rollNew_.push_back(o);
  // Drop the shared ancestors from both ends.
  while (!rollOld_.empty() && !rollNew_.empty() && rollOld_.back() == rollNew_.back()) {
    rollOld_.pop_back();
    rollNew_.pop_back();
  }
  auto outs = std::move(rollOld_);
  auto overs = std::move(rollNew_);
  for (auto& o : outs) dispatchPointer(*o, events::ROLL_OUT, events::TOUCH_ROLL_OUT, kind, id, p, false);
  for (auto it = overs.rbegin(); it != overs.rend(); ++it)
    dispatchPointer(**it, events::ROLL_OVER, events::TOUCH_ROLL_OVER, kind, id, p, false);
  // Kept for their capacity only: holding the objects (the stage among them) would keep the tree alive.
  outs.clear();
  overs.clear();
  rollOld_ = std::move(outs);
  rollNew_ = std::move(overs);
}

void Stage::pointerDown(int id, double x, double y, PointerKind kind) {
  auto self = shared();
  Runtime::Scope use(runtime_.get());
  const Point p{x, y};
  if (isPointerDown(id, kind)) pointerUp(id, x, y, kind);  // a lost release: end the old press first
  PointerRecord& r = ensureRecord(id, kind);
  r.down = true;
  r.last = p;
  auto target = targetAt(p);
  r.pressed = target;
  moveOver(id, kind, target, p);
  dispatchPointer(*target, events::MOUSE_DOWN, events::TOUCH_BEGIN, kind, id, p);
}

void Stage::pointerMove(int id, double x, double y, PointerKind kind) {
  auto self = shared();
  Runtime::Scope use(runtime_.get());
  const Point p{x, y};
  PointerRecord* r = kind == PointerKind::Mouse ? &ensureRecord(id, kind) : record(id, kind);
  if (!r || (kind == PointerKind::Touch && !r->down)) return;
  r->last = p;
  auto target = targetAt(p);
  moveOver(id, kind, target, p);
  dispatchPointer(*target, events::MOUSE_MOVE, events::TOUCH_MOVE, kind, id, p);
}

void Stage::pointerUp(int id, double x, double y, PointerKind kind) {
  auto self = shared();
  Runtime::Scope use(runtime_.get());
  const Point p{x, y};
  PointerRecord* r = record(id, kind);
  if (!r || !r->down) return;
  r->down = false;
  r->last = p;
  std::shared_ptr<DisplayObject> pressed = r->pressed.lock();
  r->pressed.reset();
  // The release goes to whatever is under the point, whoever took the press, and so reaches the stage.
  auto target = targetAt(p);
  moveOver(id, kind, target, p);
  dispatchPointer(*target, events::MOUSE_UP, events::TOUCH_END, kind, id, p);
  if (pressed && pressed == target) dispatchPointer(*target, events::CLICK, events::TOUCH_TAP, kind, id, p);
  if (kind == PointerKind::Touch) {
    // A lifted finger is over nothing any more.
    moveOver(id, kind, nullptr, p);
    std::erase_if(pointers_, [&](const PointerRecord& q) { return q.id == id && q.kind == kind && !q.down; });
  }
}

void Stage::pointerCancel(int id, PointerKind kind) {
  PointerRecord* r = record(id, kind);
  if (!r || !r->down) return;
  const Point last = r->last;
  pointerUp(id, last.x, last.y, kind);
}

void Stage::activate() {
  Runtime::Scope use(runtime_.get());
  Event e(events::ACTIVATE);
  dispatchEvent(e);
}

void Stage::deactivate() {
  auto self = shared();
  Runtime::Scope use(runtime_.get());
  Event e(events::DEACTIVATE);
  dispatchEvent(e);
  std::vector<std::pair<int, PointerKind>> held;
  for (const auto& r : pointers_)
    if (r.down) held.emplace_back(r.id, r.kind);
  for (const auto& [id, kind] : held) pointerCancel(id, kind);
}

}  // namespace rt
