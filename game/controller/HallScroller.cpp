/*
 * Moves a hall sideways by drag, glide and spring-back, reporting each new x through the place_
 * callback. A press starts the tick, which measures the finger's speed while sliding and uses it
 * up as a glide after release. A release past an end hands over to a tween instead, so tick and
 * spring-back don't compete. A new press, a new range or a new hall ends either motion.
 */
#include "game/controller/HallScroller.h"

#include <algorithm>
#include <cmath>

#include "game/core/Ticker.h"
#include "runtime/Tween.h"

namespace controller {

namespace {
// The tween changes this field of the shared Spring, and its update callback passes the value to
// setPosition, so place_ hears of spring-back steps too.
constexpr auto SPRING_VALUE = rt::field<&HallScroller::Spring::value>();
}

HallScroller::~HallScroller() {
  rt::TweenEngine::getInstance().killTweensOf(spring_, false);
}

// Stores the position without calling place_ or limiting it to the range; the caller has to have
// the hall there already.
void HallScroller::setHall(double position, Place place, double minX) {
  clearHall();
  place_ = std::move(place);
  position_ = position;
  minX_ = minX;
}

void HallScroller::setMinX(double minX) {
  minX_ = minX;
  if (!place_) return;
  stop();
  setPosition(inRange(position_, minX_));
}

// With minX -1000 the range runs from -1000 - ART_SHIFT to -ART_SHIFT. With minX 200 both ends are
// 100 - ART_SHIFT, so the hall has a single resting place.
double HallScroller::lowest(double minX) {
  // A hall narrower than the screen: centred, with as much room on each side.
  return minX > 0 ? minX / 2 - ART_SHIFT : minX - ART_SHIFT;
}

double HallScroller::highest(double minX) {
  return minX > 0 ? lowest(minX) : -ART_SHIFT;
}

double HallScroller::inRange(double x, double minX) {
  return std::clamp(x, lowest(minX), highest(minX));
}

void HallScroller::clearHall() {
  stop();
  sliding_ = false;
  touchedId_.reset();
  place_ = {};
}

void HallScroller::stop() {
  rt::TweenEngine::getInstance().killTweensOf(spring_, false);
  // Cleared by hand with the kill, as in press: otherwise only the tween's completion clears it,
  // and while it is set onTick does not glide.
  springing_ = false;
  speed_ = 0;
  tick_.reset();
}

void HallScroller::press(std::optional<int> touchId, double x) {
  if (sliding_ || !place_) return;
  // A press catches the hall where it is: it ends a glide and a spring-back alike.
  rt::TweenEngine::getInstance().killTweensOf(spring_, false);
  springing_ = false;
  // A press without a move must leave no speed behind, so the last step starts at zero.
  curVal_ = 0;
  sliding_ = true;
  speed_ = 0;
  if (touchId) touchedId_ = touchId;
  lastX_ = x;
  tick_.reset();
  listenTicker();
}

void HallScroller::move(std::optional<int> touchId, double x) {
  if (!sliding_) return;
  if (touchId && touchId != touchedId_) return;
  double dx = x - lastX_;
  lastX_ = x;
  curVal_ = dx;
  stretchStep(dx);
}

void HallScroller::release(std::optional<int> touchId) {
  if (!sliding_) return;
  if (touchId && touchId != touchedId_) return;
  sliding_ = false;
  double c = position_;
  std::optional<double> target;
  if (c > highest(minX_))
    target = highest(minX_);
  else if (c < lowest(minX_))
    target = lowest(minX_);
  if (!target) return;  // the tick carries the release speed on
  // Past an end only the spring-back moves the hall: the tick would clamp it at once.
  speed_ = 0;
  tick_.reset();
  springing_ = true;
  spring_->value = c;
  std::weak_ptr<HallScroller> weak = weak_from_this();
  rt::TweenEngine::getInstance().to(spring_, SPRING_SECONDS, {{SPRING_VALUE, *target}},
                                    {.ease = rt::Ease::linear(),
                                     .onUpdate =
                                         [weak] {
                                           if (auto s = weak.lock()) s->setPosition(s->spring_->value);
                                         },
                                     .onComplete =
                                         [weak] {
                                           if (auto s = weak.lock()) s->springing_ = false;
                                         }});
}

void HallScroller::stretchStep(double m) {
  double c = position_;
  // The test uses the position before the step, so the step that crosses an end counts in full and
  // damping begins with the next. For a hall wider than the screen the farthest stretch to the
  // right is x = 0, ART_SHIFT past the end.
  if (c > highest(minX_) || c < lowest(minX_)) m *= factor_;
  setPosition(std::clamp(c + m, lowest(minX_) - ART_SHIFT, highest(minX_) + ART_SHIFT));
}

void HallScroller::hardStep(double m) {
  setPosition(inRange(position_ + m, minX_));
}

void HallScroller::setPosition(double x) {
  position_ = x;
  if (place_) place_(x);
}

void HallScroller::onTick(core::Record& r) {
  double dt = std::floor(r.number("dt"));
  if (sliding_) {
    // A zero dt is skipped because it would divide by zero. The last step shrinks on each tick, so
    // a finger that rests before lifting loses its throw: 32 px over 16 ms gives 2 * MOVE_KEEP px
    // per ms, and another such tick without a move multiplies by MOVE_KEEP again.
    if (dt > 0 && std::isfinite(curVal_)) {
      curVal_ *= MOVE_KEEP;
      speed_ = std::clamp(curVal_ / dt, -MAX_SPEED, MAX_SPEED);
    }
    return;
  }
  if (springing_) return;
  hardStep(speed_ * dt);
  // The decay is per tick, not per millisecond, so the glide's length depends on the tick rate.
  speed_ *= GLIDE_KEEP;
  if (std::abs(speed_) * 1000 < STOP_SPEED * 1000) {
    speed_ = 0;
    tick_.reset();
  }
}

void HallScroller::listenTicker() {
  if (!tick_.active()) tick_ = core::Ticker::getInstance()->subscribe(&HallScroller::onTick, shared_from_this());
}

}  // namespace controller
