// The self-motion of a draggable object. Pending targets (x, y, rotation) are worked in the order they were asked
// for by a per-frame step that runs only while there is something to do: y falls under gravity and bounces, x
// glides, rotation turns the short way. When the last target is reached the completion callback is taken, cleared,
// then called (so it may start a new move with a callback of its own).
//
// An x target glides at XSPEED and ends only when the next step would carry the body past it: a step that lands
// exactly on it leaves it pending, and it ends (set on the target) on the frame after. A rotation target ends as
// soon as a turn reaches or passes it.
#pragma once

#include <functional>
#include <vector>

#include "game/vo/PropVo.h"
#include "runtime/DisplayObject.h"
#include "runtime/Event.h"

namespace ui::base {

class Motion {
 public:
  using Callback = std::function<void()>;

  static constexpr double ROTATE_SPEED = 0.5;
  static constexpr double BREAK_DISTANCE = 200;
  static constexpr double BOUNCE_KEEP = 0.5;
  static constexpr double BOUNCE_MIN_SPEED = 0.5;

  // Moves `body`, which owns this motion. `breaks` is asked when a falling body passes a target planned more than
  // BREAK_DISTANCE below where it started; it answers whether the body broke there (the fall then ends uncorrected).
  Motion(rt::DisplayObject& body, std::function<bool()> breaks);
  ~Motion();
  Motion(const Motion&) = delete;
  Motion& operator=(const Motion&) = delete;

  // Appends an x and a y target; a completion callback replaces the one pending. A target above the body (ty < y)
  // starts from rest.
  void moveTo(double tx, double ty, Callback completeCall = {});
  void rotateTo(double angle);
  // Removes the x and y targets; rotation targets and the completion callback stay.
  void stopMove();
  // Removes every target (a completion still pending fires at the next step).
  void dropTargets() { targets_.clear(); }
  void dropCompletion() { completeCall_ = {}; }
  void resetSpeed() { ySpeed_ = 0; }
  // Ends the step for good: nothing moves the body again.
  void halt();

  const std::vector<vo::PropVo>& targets() const { return targets_; }
  // No x or y target pending.
  bool isStatic() const;
  double ySpeed() const { return ySpeed_; }
  bool hasMoveComplete() const { return static_cast<bool>(completeCall_); }
  // Whether the per-frame step is registered now.
  bool isStepping() const { return frameListener_ != 0; }

  // 1 falls, -1 floats.
  int gravity = 1;

 private:
  void start();
  void stop();
  void onFrame();
  // Works one target for `dt` ms; true when it is reached.
  bool work(const vo::PropVo& p, double dt);

  rt::DisplayObject& body_;
  std::function<bool()> breaks_;
  std::vector<vo::PropVo> targets_;
  Callback completeCall_;
  double ySpeed_ = 0;
  long long lastStamp_ = 0;
  rt::ListenerId frameListener_ = 0;
  bool halted_ = false;
};

}  // namespace ui::base
