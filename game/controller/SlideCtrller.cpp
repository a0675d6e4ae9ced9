/*
 * Scrolls a view along one axis through a drag, then a glide or a spring-back. A press starts the
 * drag and hooks move, release and frame listeners; moves only store the pointer, and the frame
 * step turns it into a new position and a speed. The release unhooks them and hands over to a
 * tween when the view is past a bound, or to a ticker glide that uses the last measured speed. A
 * new press stops either one, so they do not compete with the finger for the coordinate.
 */
#include "game/controller/SlideCtrller.h"

#include <cmath>

#include "game/core/Ticker.h"
#include "game/core/Time.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Tween.h"

namespace controller {

std::shared_ptr<SlideCtrller> SlideCtrller::make(const std::shared_ptr<rt::DisplayObject>& view, Axis direction,
                                                 double initVal, double minVal, double maxVal,
                                                 const std::shared_ptr<rt::DisplayObject>& clickMc) {
  // Listening needs shared_from_this, which works only once a shared_ptr owns the object, so it
  // cannot happen in the constructor.
  std::shared_ptr<SlideCtrller> s(new SlideCtrller(view, direction, initVal, minVal, maxVal));
  s->listen(clickMc ? clickMc : view);
  return s;
}

SlideCtrller::SlideCtrller(const std::shared_ptr<rt::DisplayObject>& view, Axis direction, double initVal,
                           double minVal, double maxVal)
    : minVal(minVal), maxVal(maxVal), view_(view), direction_(direction), initVal_(initVal) {}

SlideCtrller::~SlideCtrller() {
  // A scroller may go in mid-drag, so the listeners on the root and the view are removed here as
  // well.
  endDrag();
  if (auto t = pressTarget_.lock()) MouseTouch::removeEventListener(*t, pressReg_);
}

void SlideCtrller::listen(const std::shared_ptr<rt::DisplayObject>& target) {
  pressTarget_ = target;
  pressReg_ = MouseTouch::addEventListener<SlideCtrller>(*target, rt::events::MOUSE_DOWN, shared_from_this(),
                                                         &SlideCtrller::onPress);
}

double SlideCtrller::value() const {
  auto v = view_.lock();
  if (!v) return 0;
  return direction_ == Axis::X ? v->x() : v->y();
}

void SlideCtrller::setValue(double v) {
  auto view = view_.lock();
  if (!view) return;
  if (direction_ == Axis::X)
    view->setX(v);
  else
    view->setY(v);
}

rt::Point SlideCtrller::inParentSpace(const rt::Point& stagePt) const {
  auto view = view_.lock();
  auto parent = view ? view->parent() : nullptr;
  return parent ? parent->globalToLocal(stagePt) : stagePt;
}

void SlideCtrller::reset() {
  setValue(initVal_);
}

void SlideCtrller::slideTo(double val) {
  // A running glide would keep writing the coordinate against the tween.
  glide_.reset();
  auto view = view_.lock();
  if (!view) return;
  rt::TweenEngine::getInstance().to(view, SETTLE_SECONDS, {{direction_ == Axis::X ? rt::prop::X : rt::prop::Y, val}});
}

void SlideCtrller::onPress(rt::Event& e) {
  auto view = view_.lock();
  // A second finger is ignored while the first one drags.
  if (!view || dragging_) return;
  glide_.reset();
  // The finger catches the content where it is, also halfway through a spring-back.
  rt::TweenEngine::getInstance().killTweensOf(view, false);
  touchId_ = MouseTouch::getTouchID(e);
  pointerStagePt_ = MouseTouch::getStagePt(e);
  // The press point is kept for the client, while lastPt_ advances with each frame step.
  touchedPt_ = inParentSpace(pointerStagePt_);
  lastPt_ = *touchedPt_;
  scrollSpeed_ = 0;
  lastStamp_ = core::nowMs();
  dragging_ = true;

  // The finger is followed, and its release heard, on the root of the display wherever it goes.
  std::shared_ptr<rt::DisplayObject> root = view;
  while (auto p = root->parent()) root = p;
  root_ = root;
  auto self = shared_from_this();
  moveReg_ = MouseTouch::addEventListener<SlideCtrller>(*root, rt::events::MOUSE_MOVE, self, &SlideCtrller::onMove);
  upReg_ = MouseTouch::addEventListener<SlideCtrller>(*root, rt::events::MOUSE_UP, self, &SlideCtrller::onRelease);
  std::weak_ptr<SlideCtrller> weak = self;
  // The weak pointer keeps the view's listener from holding the scroller alive.
  frameId_ = view->addEventListener(rt::events::ENTER_FRAME, [weak](rt::Event&) {
    if (auto s = weak.lock()) s->onFrame();
  });
}

void SlideCtrller::onMove(rt::Event& e) {
  if (!dragging_ || MouseTouch::getTouchID(e) != touchId_) return;
  // The position is left to onFrame, so several moves within one frame make a single step,
  // measured over the frame's time.
  pointerStagePt_ = MouseTouch::getStagePt(e);
}

void SlideCtrller::onFrame() {
  double now = core::nowMs();
  double dt = now - lastStamp_;
  // Returning before lastStamp_ and lastPt_ change carries the movement over to the next frame.
  // The negated test also catches a NaN.
  if (!(dt > 0)) return;
  rt::Point p = inParentSpace(pointerStagePt_);
  // A finger going from 100 to 90 in 16 ms gives d = 10 and a speed of 0.625; the coordinate falls
  // by 10, or by 5 at or past a bound. The test looks at the position before the step, so the step
  // that crosses a bound still counts in full.
  double d = along(lastPt_) - along(p);
  double speed = d / dt;
  double c = value();
  double next = (c <= minVal || c >= maxVal) ? c - d * OVERDRAG : c - d;
  if (!std::isfinite(speed) || !std::isfinite(next)) return;
  lastStamp_ = now;
  scrollSpeed_ = speed;
  setValue(next);
  lastPt_ = p;
}

void SlideCtrller::endDrag() {
  // Both the release and the destructor come here, so a call without a drag must do nothing.
  if (!dragging_) return;
  dragging_ = false;
  if (auto view = view_.lock(); view && frameId_) view->removeEventListener(rt::events::ENTER_FRAME, frameId_);
  frameId_ = 0;
  if (auto root = root_.lock()) {
    MouseTouch::removeEventListener(*root, moveReg_);
    MouseTouch::removeEventListener(*root, upReg_);
  }
  root_.reset();
}

void SlideCtrller::onRelease(rt::Event& e) {
  if (!dragging_ || MouseTouch::getTouchID(e) != touchId_) return;
  endDrag();
  double c = value();
  if (c < minVal)
    slideTo(minVal);
  else if (c > maxVal)
    slideTo(maxVal);
  else if (!glide_.active())
    glide_ = core::Ticker::getInstance()->subscribe(&SlideCtrller::onTick, shared_from_this());
  if (!touchedPt_) return;
  rt::Point released = inParentSpace(MouseTouch::getStagePt(e));
  if (auto c2 = client.lock()) c2->handleSlideTouch(*touchedPt_, released);
}

void SlideCtrller::onTick(core::Record& r) {
  double dt = r.number("dt");
  if (std::isnan(scrollSpeed_)) scrollSpeed_ = 0;
  // The speed is positive toward smaller coordinates, hence the minus.
  double v = value() - scrollSpeed_ * dt;
  if (!(dt > 0) || !std::isfinite(v)) return;
  // A glide stops exactly on a bound; only a finger can stretch past it.
  if (v <= minVal) {
    setValue(minVal);
    glide_.reset();
    return;
  }
  if (v >= maxVal) {
    setValue(maxVal);
    glide_.reset();
    return;
  }
  setValue(v);
  scrollSpeed_ *= GLIDE_KEEP;
  // The factor 1000 turns px per ms into px per second. From 1 px per ms, 12 ticks leave about
  // 13.8 px per second and the 13th about 9.7, which ends the glide if no bound came first.
  if (std::abs(scrollSpeed_) * 1000 < STOP_SPEED) glide_.reset();
}

}  // namespace controller
