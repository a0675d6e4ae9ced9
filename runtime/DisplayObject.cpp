/*
 * Places objects in a tree, maps points and boxes between their spaces, and answers bounds and
 * pointer queries by walking that tree. Mapping to global space climbs the parent links, while
 * bounds, shape tests and pointer search descend through the children with one matrix step per
 * level. Changes to matrix, art or order go through invalidate(), which reports to the stage at
 * the top of the tree. Adding links the child before its listeners run; removing runs them while
 * the child is still attached, so both recheck the parent afterwards. Enter-frame listeners are
 * served from a weak list that objects join once.
 */
#include "runtime/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/content/SymbolDefinition.h"

namespace rt {
namespace {
constexpr double DEG = M_PI / 180;

// Folds an angle into -180..180 with both ends kept: 270 gives -90, 540 gives 180 and -540 gives
// -180, since fmod keeps the sign of its input.
double normalizeDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

void dispatchSubtree(const std::shared_ptr<DisplayObject>& top, const char* type) {
  // The subtree is taken before any listener runs; a listener that moves objects does not change who is told.
  std::vector<std::shared_ptr<DisplayObject>> all{top};
  // Walks by index because the vector grows, and may reallocate, while it is read. A parent comes
  // before its own children.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (auto* c = all[i]->asContainer())
      for (const auto& child : c->children()) all.push_back(child);
  }
  for (const auto& o : all) {
    Event e(type);
    o->dispatchEvent(e);
  }
}
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // Gives back the count taken in setHitArea, or the area would stay excluded from pointer targets
  // after its last user is gone.
  if (auto area = hitArea_.lock()) --area->hitAreaUsers_;
}

// Rebuilds the four linear terms from scale and skew and leaves tx and ty alone. Scale 2 with both
// skews at 90 degrees gives a = 0, b = 2, c = -2, d = 0, up to rounding. An unchanged result
// reports nothing.
void DisplayObject::composeMatrix() {
  const Matrix was = matrix_;
  matrix_.a = scaleX_ * std::cos(skewY_);
  matrix_.b = scaleX_ * std::sin(skewY_);
  matrix_.c = -scaleY_ * std::sin(skewX_);
  matrix_.d = scaleY_ * std::cos(skewX_);
  if (!(matrix_ == was)) invalidate();
}

void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  composeMatrix();
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  composeMatrix();
}
double DisplayObject::rotation() const {
  return normalizeDegrees(skewY_ / DEG);
}
void DisplayObject::setRotation(double degrees) {
  const double r = normalizeDegrees(degrees) * DEG;
  // With skewX_ at 30 degrees and skewY_ at 10, a rotation to 40 moves skewX_ to 60, so the 20
  // degrees between the axes stay.
  skewX_ += r - skewY_;  // a skew set through the matrix is kept
  skewY_ = r;
  composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& m) {
  if (!(matrix_ == m)) invalidate();
  matrix_ = m;
  // Scales are taken as axis lengths, so they read back as zero or more; a mirror goes into the
  // skews. A matrix with a = -1 and d = 1 reads as scaleX 1 and rotation 180, and composeMatrix()
  // rebuilds the same mirror from that.
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  skewY_ = std::atan2(m.b, m.a);
  skewX_ = std::atan2(-m.c, m.d);
}

Matrix DisplayObject::transformToParent() const {
  if (!scrollRect_) return matrix_;
  // The offset applies before the matrix: with a window at (10, 20), content point (10, 20)
  // becomes (0, 0) and lands on the object's tx, ty.
  return Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y).concatenated(matrix_);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = transformToParent();
  for (auto p = parent(); p; p = p->parent()) m = m.concatenated(p->transformToParent());
  return m;
}

void DisplayObject::setHitArea(const std::shared_ptr<DisplayObject>& area) {
  if (auto old = hitArea_.lock()) --old->hitAreaUsers_;
  hitArea_ = area;
  if (area) ++area->hitAreaUsers_;
}

// Climbs to the topmost ancestor and yields null unless that is a Stage. Nothing is cached, so
// each call costs the depth of the tree.
Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  for (auto p = parent(); p; p = p->parent()) top = p.get();
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

std::shared_ptr<DisplayObject> DisplayObject::root() {
  std::shared_ptr<DisplayObject> top = shared();
  for (auto p = parent(); p; p = p->parent()) top = p;
  return top;
}

Point DisplayObject::localToGlobal(const Point& p) const {
  return concatenatedMatrix().transformPoint(p);
}
Point DisplayObject::globalToLocal(const Point& p) const {
  return concatenatedMatrix().inverted().transformPoint(p);
}
Point DisplayObject::localTo(const DisplayObject& other, const Point& p) const {
  return other.globalToLocal(localToGlobal(p));
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  if (!targetSpace || targetSpace == this) return boundsUnder(Matrix());
  // Goes up to the topmost space and back down into the target's, in one matrix, so that boxes are
  // transformed once.
  return boundsUnder(concatenatedMatrix().concatenated(targetSpace->concatenatedMatrix().inverted()));
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
  const Point local = globalToLocal({x, y});
  if (!shapeFlag) {
    const Rectangle b = getBounds(this);
    // Edges count as inside, so the empty check is needed to keep a box without area from being
    // hit on its own edge.
    return local.x >= b.x && local.x <= b.right() && local.y >= b.y && local.y <= b.bottom() && !b.isEmpty();
  }
  return hitShape(local);
}

double DisplayObject::width() const {
  return boundsUnder(transformToParent()).width;
}
double DisplayObject::height() const {
  return boundsUnder(transformToParent()).height;
}
void DisplayObject::setWidth(double w) {
  // Measured without the object's own transform, so the current scale does not matter: content 50
  // wide set to 100 gives scaleX 2. Content without width is left as it is, which avoids a
  // division by zero.
  const double own = boundsUnder(Matrix()).width;
  if (own > 0) setScaleX(w / own);
}
void DisplayObject::setHeight(double h) {
  const double own = boundsUnder(Matrix()).height;
  if (own > 0) setScaleY(h / own);
}

std::optional<Rectangle> DisplayObject::declaredBounds() const {
  if (symbol_) return symbol_->bounds;
  return std::nullopt;
}

Rectangle DisplayObject::localContentBounds() const {
  if (art_ && !art_->empty()) {
    measureArt();
    return artBounds_;
  }
  if (auto box = declaredBounds()) return *box;
  return {};
}

const std::vector<Rectangle>& DisplayObject::artReaches() const {
  measureArt();
  return artReaches_;
}

// Fills both caches in one pass, with artReaches_ in the order of the art's primitives. Whoever
// replaces or edits the art must clear artMeasured_, or old boxes keep being returned.
void DisplayObject::measureArt() const {
  if (artMeasured_) return;
  artBounds_ = {};
  artReaches_.clear();
  if (art_) {
    artReaches_.reserve(art_->size());
    for (const auto& p : *art_) {
      artBounds_ = artBounds_.united(artBounds(p));
      artReaches_.push_back(artReach(p));
    }
  }
  artMeasured_ = true;
}

bool DisplayObject::hitTestLocal(const Point& local) const {
  if (art_ && !art_->empty()) {
    for (auto it = art_->rbegin(); it != art_->rend(); ++it)
      if (artHitTest(*it, local)) return true;
    // Where there is art it decides alone; a miss does not fall back to the declared box.
    return false;
  }
  if (auto box = declaredBounds())
    return local.x >= box->x && local.x <= box->right() && local.y >= box->y && local.y <= box->bottom();
  return false;
}

void DisplayObject::applySymbol(std::shared_ptr<const SymbolDefinition> symbol) {
  symbol_ = std::move(symbol);
  art_ = symbol_ ? symbol_->art : nullptr;
  artMeasured_ = false;
  invalidate();
}

void DisplayObject::invalidate() {
  // Must come before the early return: a second edit in the same round would otherwise keep the
  // measurements taken after the first.
  if (content() == Content::EditedArt) artMeasured_ = false;  // its art is edited in place
  if (changeRound_ == Stage::changeRound()) return;           // already reported since the painter last looked
  if (Stage* s = stage()) s->noteChanged(*this);
}

Rectangle DisplayObject::boundsUnder(const Matrix& m) const {
  // The window stands for the whole object, however much or little content lies in it.
  if (scrollRect_) return m.transformRect(*scrollRect_);
  return m.transformRect(localContentBounds());
}

bool DisplayObject::hitShape(const Point& local) const {
  return insideScrollWindow(local) && hitTestLocal(local);
}

bool DisplayObject::hitsOwnArea(const Point& local, const Point& stagePt) const {
  // The area may sit anywhere in the tree, so the point is taken from global space into the area's
  // own. Once the area has been destroyed the lock fails and the object's own content counts
  // again.
  if (auto area = hitArea_.lock()) return area->hitShape(area->globalToLocal(stagePt));
  return hitTestLocal(local);
}

DisplayObject* DisplayObject::findTarget(const Point& local, const Point& stagePt) {
  if (!mouseEnabled_ || !insideScrollWindow(local)) return nullptr;
  return hitsOwnArea(local, stagePt) ? this : nullptr;
}

std::shared_ptr<EventDispatcher> DisplayObject::propagationParent() const {
  return parent_.lock();
}

void DisplayObject::listenerTypeAdded(const std::string& type) {
  if (type != events::ENTER_FRAME || inFrameList_) return;
  // Marked before trying to join, so that a listener added in a constructor is remembered until a
  // later joinFrameList() call succeeds.
  frameListPending_ = true;
  joinFrameList();
}

void DisplayObject::joinFrameList() {
  if (!frameListPending_ || inFrameList_) return;
  std::weak_ptr<EventDispatcher> self = weak_from_this();
  if (self.expired()) return;  // not held by a shared_ptr yet: joins when it is
  frameListPending_ = false;
  inFrameList_ = true;
  Runtime::current().enterFrame().add(std::static_pointer_cast<DisplayObject>(self.lock()));
}

void EnterFrameList::dispatch() {
  auto& list = objects_;
  Event e(events::ENTER_FRAME);
  // Objects that start listening during this pass wait for the next frame.
  const std::size_t n = list.size();
  // Indexing stays valid if a listener makes the list grow, and the locked pointer keeps the
  // object alive through its own dispatch.
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<DisplayObject> o = list[i].lock();
    if (o && o->hasEventListener(events::ENTER_FRAME)) o->dispatchEvent(e);
  }
  // Entries are dropped only after the pass, so indexes do not shift under it. Clearing
  // inFrameList_ lets an object join again later; one that removed and re-added its listener
  // during the pass keeps its single entry.
  std::erase_if(list, [](const std::weak_ptr<DisplayObject>& w) {
    auto o = w.lock();
    if (o && o->hasEventListener(events::ENTER_FRAME)) return false;
    if (o) o->inFrameList_ = false;
    return true;
  });
}

// ---------------------------------------------------------------------------------------------------------------

DisplayObjectContainer::DisplayObjectContainer() = default;

// Children held elsewhere outlive the container, so their link and timeline slot are cleared. No
// removal events are sent here.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : children_) {
    c->parent_.reset();
    c->timelineSlot_ = -1;
  }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child) return nullptr;
  if (child->parent_.lock().get() == this) {
    // A child already here only moves to the top, without added or removed events.
    setChildIndex(child, numChildren() - 1);
    return child;
  }
  return addChildAt(child, numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                                  int index) {
  if (!child) return nullptr;
  // Climbs from this container to the root looking for the child. A loop in the tree would make
  // the parent walks endless and keep its objects owning each other.
  for (const DisplayObject* p = this; p; p = p->parent_.lock().get()) {
    if (p == child.get()) {
      trace("rt.DisplayObjectContainer", "refused to add an object to itself or to one of its descendants");
      return nullptr;
    }
  }
  if (auto old = child->parent()) {
    if (old.get() == this) {
      setChildIndex(child, index);
      return child;
    }
    old->removeChild(child);
  }
  insertChild(child, index);
  return child;
}

void DisplayObjectContainer::insertChild(const std::shared_ptr<DisplayObject>& child, int index) {
  // Out-of-range positions go to the nearest end: -5 becomes the bottom and 99 the top of a
  // shorter list.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = std::static_pointer_cast<DisplayObjectContainer>(shared());
  child->joinFrameList();
  // Goes straight to the stage, because invalidate() would stay silent for a child already
  // reported in this round.
  if (Stage* s = stage()) s->noteChanged(*child, true);
  Event added(events::ADDED, true);
  child->dispatchEvent(added);
  // An ADDED listener may have moved or removed the child, so its parent is checked again before
  // the subtree is told.
  if (child->parent_.lock().get() == this && stage()) dispatchSubtree(child, events::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
  return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  const int index = getChildIndex(child);
  return index < 0 ? nullptr : removeChildAt(index);
}

// Runs the listeners first and unlinks last, so they still see the child under its parent and
// stage. The child is returned even when a listener has already taken it away.
std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  std::shared_ptr<DisplayObject> child = getChildAt(index);
  if (!child) return nullptr;
  auto self = shared();  // a listener may drop the last other reference to this container
  Event removed(events::REMOVED, true);
  child->dispatchEvent(removed);
  if (stage() && child->parent_.lock().get() == this) dispatchSubtree(child, events::REMOVED_FROM_STAGE);
  // Listeners may have moved the child already; remove it from wherever it now stands here.
  const int now = getChildIndex(child.get());
  if (now >= 0) {
    // Reported while the child is still linked, before its parent is cleared.
    if (Stage* s = stage()) s->noteRemoved(*child);
    children_.erase(children_.begin() + now);
    child->parent_.reset();
    child->timelineSlot_ = -1;
  }
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
  if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
  // Copied first because each removal shifts the indexes and may run listeners. With five
  // children, removeChildren(1) takes indexes 1 to 4 and leaves the bottom one.
  std::vector<std::shared_ptr<DisplayObject>> doomed;
  for (int i = std::max(0, beginIndex); i <= endIndex; ++i) doomed.push_back(children_[i]);
  for (auto& c : doomed) removeChild(c);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
  const int from = getChildIndex(child.get());
  if (from < 0) return;
  // The index is the child's final position: moving A to 2 in A B C D gives B C A D.
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(keep));
  children_[index]->invalidate();
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
  // An object that is not a child yields -1, which swapChildrenAt ignores.
  swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
  std::swap(children_[a], children_[b]);
  children_[a]->invalidate();
  children_[b]->invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* p = object; p; p = p->parent_.lock().get())
    if (p == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& m) const {
  if (scrollRect()) return DisplayObject::boundsUnder(m);
  Rectangle r = m.transformRect(localContentBounds());
  // Each child's content is mapped straight into the wanted space rather than boxed level by
  // level, which keeps the result tight: a 10 by 10 square turned 45 degrees inside a parent
  // turned back 45 measures 10, not 20. Hidden children count too.
  for (const auto& c : children_) r = r.united(c->boundsUnder(c->transformToParent().concatenated(m)));
  return r;
}

bool DisplayObjectContainer::hitShape(const Point& local) const {
  if (!insideScrollWindow(local)) return false;
  if (hitTestLocal(local)) return true;
  for (const auto& c : children_) {
    if (c->visible() && c->hitShape(c->transformToParent().inverted().transformPoint(local))) return true;
  }
  return false;
}

// Searches children from the top down, and the first one that yields a target ends the search. The
// container's own content or hit area is tried only after all children miss. With mouseChildren_
// off, a hit on a child counts as a hit on the container.
DisplayObject* DisplayObjectContainer::findTarget(const Point& local, const Point& stagePt) {
  if ((!mouseChildren_ && !mouseEnabled()) || !insideScrollWindow(local)) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& c = **it;
    // Objects serving as a hit area are passed over with their whole subtree, so the pointer
    // reaches what lies beneath.
    if (!c.visible() || c.hitAreaUsers_ > 0) continue;
    if (DisplayObject* t = c.findTarget(c.transformToParent().inverted().transformPoint(local), stagePt))
      return mouseChildren_ ? t : (mouseEnabled() ? this : nullptr);
  }
  return mouseEnabled() && hitsOwnArea(local, stagePt) ? this : nullptr;
}

}  // namespace rt
