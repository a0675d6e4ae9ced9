// The display tree: objects with a transform in their parent's space, containers that own their children, and the
// hooks a renderer and the content pack need. Objects are always held by std::shared_ptr; a child knows its parent
// without owning it.
//
// Spaces: an object's content space is where its art and children live. With a scroll window (scrollRect) the
// content is shifted by the window's top-left corner and clipped to the window, so transformToParent() maps content
// space to the parent's content space as the window's offset, then matrix().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Art.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class MovieClip;
class Stage;
struct SymbolDefinition;

enum class BlendMode { Normal, Layer, Erase };

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::shared_ptr<DisplayObject> shared() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // Position, scale, rotation (degrees, read back in -180..180); skew lives only in the full matrix.
  double x() const { return matrix_.tx; }
  void setX(double v) {
    if (matrix_.tx == v) return;
    matrix_.tx = v;
    invalidate();
  }
  double y() const { return matrix_.ty; }
  void setY(double v) {
    if (matrix_.ty == v) return;
    matrix_.ty = v;
    invalidate();
  }
  double scaleX() const { return scaleX_; }
  void setScaleX(double v);
  double scaleY() const { return scaleY_; }
  void setScaleY(double v);
  double rotation() const;
  void setRotation(double degrees);
  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // Content space to the parent's content space: the scroll window's offset, then matrix().
  Matrix transformToParent() const;
  // Content space to the space of the topmost ancestor (the stage when on the display).
  Matrix concatenatedMatrix() const;

  double alpha() const { return alpha_; }
  void setAlpha(double v) {
    if (alpha_ == v) return;
    alpha_ = v;
    invalidate();
  }
  bool visible() const { return visible_; }
  void setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    invalidate();
  }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) {
    if (blendMode_ == m) return;
    blendMode_ = m;
    invalidate();
  }

  // A window onto the content: drawing and hit tests are clipped to it and the content is shifted by its corner.
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rectangle> r) {
    if (scrollRect_ == r) return;
    scrollRect_ = r;
    invalidate();
  }

  // Another object whose shape stands for this one's in pointer hit tests (its own visibility does not matter). It
  // is held weakly and never becomes a pointer target itself.
  std::shared_ptr<DisplayObject> hitArea() const { return hitArea_.lock(); }
  void setHitArea(const std::shared_ptr<DisplayObject>& area);

  std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
  // The stage this object is shown on, or null when it is off the display.
  Stage* stage() const;
  // The topmost ancestor (this object when it has no parent).
  std::shared_ptr<DisplayObject> root();

  // Between this object's content space and the topmost ancestor's (the stage's when on the display).
  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;
  // From this object's content space to another's. Objects in different trees meet at their roots' origins.
  Point localTo(const DisplayObject& other, const Point& p) const;

  // Bounds of this object and its descendants in the content space of `targetSpace` (own space when null).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
  // A point in the topmost ancestor's space: inside the bounds, or (shapeFlag) on the shape of this object or a
  // visible descendant.
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

  // Size in the parent's space; setting it scales the object.
  double width() const;
  void setWidth(double w);
  double height() const;
  void setHeight(double h);

  // Art of the content pack, shared between every instance of a symbol; null when the object has none.
  const std::shared_ptr<const std::vector<ArtPrimitive>>& art() const { return art_; }
  void setArt(std::shared_ptr<const std::vector<ArtPrimitive>> art) {
    art_ = std::move(art);
    artMeasured_ = false;
    invalidate();
  }
  // The symbol this object was made from (null for objects made by code alone).
  const std::shared_ptr<const SymbolDefinition>& symbol() const { return symbol_; }
  // The symbol's declared box; a symbol with no art of its own is drawn and hit as this box.
  std::optional<Rectangle> declaredBounds() const;

  // Hooks for kinds of object that draw something other than art (bitmaps, text): the box and shape of the
  // object's own content, in content space, without children.
  virtual Rectangle localContentBounds() const;
  // Where each primitive of the art may put paint (artReach), in content space; empty without art.
  const std::vector<Rectangle>& artReaches() const;
  virtual bool hitTestLocal(const Point& local) const;

  // Called once after the library has made the object and built its content children: look children up here.
  virtual void onCreated() {}

  // Makes the object share its symbol definition and art. The library calls it before onCreated.
  virtual void applySymbol(std::shared_ptr<const SymbolDefinition> symbol);

  virtual MovieClip* asMovieClip() { return nullptr; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
  // What kind of content of its own the object draws: the renderer asks it of every object every frame.
  enum class Content : std::uint8_t { Art, Bitmap, Text, EditedArt };
  virtual Content content() const { return Content::Art; }

  // Tells the stage this object is shown on that what it draws changed, so that the next frame repaints it. Every
  // setter that changes the picture calls it; code that changes what an object draws in place (a drawing that
  // grows) calls it too. Off the display it does nothing: adding an object to the display counts as its change.
  void invalidate();

  // Joins the current runtime's enter-frame list for listeners added before the object was held by a shared_ptr
  // (in a constructor). The library, containers and makeObject call it.
  void joinFrameList();

  // The object that takes a pointer at `local` (content space) in this subtree, or null. `stagePt` is the same
  // point in the topmost ancestor's space, for hit areas.
  virtual DisplayObject* findTarget(const Point& local, const Point& stagePt);

 protected:
  std::shared_ptr<EventDispatcher> propagationParent() const override;
  void listenerTypeAdded(const std::string& type) override;

  // Bounds under `m`, which maps content space to the wanted space.
  virtual Rectangle boundsUnder(const Matrix& m) const;
  // Whether the point lies on this object's shape or that of a visible descendant.
  virtual bool hitShape(const Point& local) const;
  bool hitsOwnArea(const Point& local, const Point& stagePt) const;
  bool insideScrollWindow(const Point& local) const { return !scrollRect_ || scrollRect_->containsPoint(local); }

 private:
  friend class DisplayObjectContainer;
  friend class EnterFrameList;
  friend class MovieClip;
  friend class Renderer;
  friend class FramePainter;
  friend class Stage;
  void composeMatrix();
  // The art's bounds and reaches are measured once and kept until the art is replaced (a drawing edits its art in
  // place and says so by invalidating).
  void measureArt() const;

  Matrix matrix_;
  double scaleX_ = 1, scaleY_ = 1;
  double skewX_ = 0, skewY_ = 0;  // radians; skewY_ is the rotation
  double alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  BlendMode blendMode_ = BlendMode::Normal;
  std::string name_;
  std::optional<Rectangle> scrollRect_;
  std::weak_ptr<DisplayObject> hitArea_;
  int hitAreaUsers_ = 0;
  std::weak_ptr<DisplayObjectContainer> parent_;
  std::shared_ptr<const std::vector<ArtPrimitive>> art_;
  std::shared_ptr<const SymbolDefinition> symbol_;
  // The placement of the parent clip's timeline that made this child, or -1.
  int timelineSlot_ = -1;
  bool inFrameList_ = false;
  bool frameListPending_ = false;
  // The frame painter's record: where the last painted frame shows this object's own content (frame pixels),
  // and the stage's change round in which this object was last reported changed.
  mutable Rectangle paintedRect_;
  mutable Rectangle artBounds_;
  mutable std::vector<Rectangle> artReaches_;
  mutable bool artMeasured_ = false;
  std::uint64_t changeRound_ = 0;
};

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  // Adding a child that has a parent takes it from there first. Returns the child, or null when refused (the
  // child is this container or one of its ancestors).
  std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  // Returns the removed child, or null when it is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  // Removes the children from beginIndex to endIndex inclusive (-1: to the last).
  void removeChildren(int beginIndex = 0, int endIndex = -1);

  int numChildren() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> getChildByNameAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  // -1 when not a child.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
  void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
  void swapChildrenAt(int a, int b);
  // True for this container itself and every descendant.
  bool contains(const DisplayObject* object) const;
  // Children bottom first, for renderers.
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // When false, a pointer on a child makes this container the target.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  DisplayObjectContainer* asContainer() override { return this; }
  DisplayObject* findTarget(const Point& local, const Point& stagePt) override;

 protected:
  Rectangle boundsUnder(const Matrix& m) const override;
  bool hitShape(const Point& local) const override;

 private:
  void insertChild(const std::shared_ptr<DisplayObject>& child, int index);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

// A plain container for game objects.
class Sprite : public DisplayObjectContainer {
 public:
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

 private:
  bool buttonMode_ = false;
};

// Makes an object and lets it join the enter-frame list (for listeners its constructor added).
template <class T, class... Args>
std::shared_ptr<T> makeObject(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  object->joinFrameList();
  return object;
}

}  // namespace rt
