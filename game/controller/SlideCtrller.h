// A drag-and-fling scroller for one coordinate (x or y) of a container between two bounds: the content follows the
// finger, stretches at half speed past a bound, springs back when released past it, and glides on after a fling,
// losing 30 % of its speed every tick until it is slower than 10 px a second.
//
// The press is heard on the press target (clickMc, else the view); from then on the pressing finger is followed
// wherever it goes, and its release anywhere ends the drag, so the content never keeps following a lifted finger.
// A step with no elapsed time, or one whose numbers would not be finite, is skipped.
#pragma once

#include <memory>
#include <optional>

#include "game/MouseTouch.h"
#include "game/core/Listener.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace controller {

class SlideCtrller : public std::enable_shared_from_this<SlideCtrller> {
 public:
  enum class Axis { X, Y };

  // Told of every release with the press point and the release point (both in the view's parent's space), so
  // that a short slide can count as a tap.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void handleSlideTouch(const rt::Point& touched, const rt::Point& released) = 0;
  };

  static constexpr double OVERDRAG = 0.5;    // of the finger's movement, at or past a bound
  static constexpr double GLIDE_KEEP = 0.7;  // of the speed, per tick of a glide
  static constexpr double STOP_SPEED = 10;   // px per second
  static constexpr double SETTLE_SECONDS = 0.3;

  static std::shared_ptr<SlideCtrller> make(const std::shared_ptr<rt::DisplayObject>& view, Axis direction,
                                            double initVal, double minVal, double maxVal,
                                            const std::shared_ptr<rt::DisplayObject>& clickMc = nullptr);
  ~SlideCtrller();
  SlideCtrller(const SlideCtrller&) = delete;
  SlideCtrller& operator=(const SlideCtrller&) = delete;

  // The coordinate goes to its starting value at once.
  void reset();
  // Stops any glide and takes the coordinate to `val` in 0.3 s.
  void slideTo(double val);

  bool isDragging() const { return dragging_; }
  bool isGliding() const { return glide_.active(); }
  // Pixels per millisecond, positive when the finger moves toward smaller coordinates.
  double scrollSpeed() const { return scrollSpeed_; }
  double value() const;

  double minVal;
  double maxVal;
  std::weak_ptr<Client> client;

 private:
  SlideCtrller(const std::shared_ptr<rt::DisplayObject>& view, Axis direction, double initVal, double minVal,
               double maxVal);
  void listen(const std::shared_ptr<rt::DisplayObject>& target);
  void onPress(rt::Event& e);
  void onMove(rt::Event& e);
  void onRelease(rt::Event& e);
  void onFrame();
  void onTick(core::Record& r);
  void endDrag();
  void setValue(double v);
  double along(const rt::Point& p) const { return direction_ == Axis::X ? p.x : p.y; }
  // A stage point in the view's parent's space (the stage point itself for a view with no parent).
  rt::Point inParentSpace(const rt::Point& stagePt) const;

  std::weak_ptr<rt::DisplayObject> view_;
  Axis direction_;
  double initVal_;
  std::weak_ptr<rt::DisplayObject> pressTarget_;
  MouseTouch::Registration pressReg_;

  bool dragging_ = false;
  int touchId_ = 0;
  std::optional<rt::Point> touchedPt_;
  rt::Point lastPt_;
  rt::Point pointerStagePt_;
  double lastStamp_ = 0;
  double scrollSpeed_ = 0;
  // While dragging: the frame step on the view, and the finger followed on the root of the display.
  std::weak_ptr<rt::DisplayObject> root_;
  rt::ListenerId frameId_ = 0;
  MouseTouch::Registration moveReg_;
  MouseTouch::Registration upReg_;
  core::Subscription glide_;
};

}  // namespace controller
