// A host without a window: a stage of a given size on a manual clock, frames of exactly 1000 / frame rate ms, and
// synthetic mouse and touch input. Scenario tests and the headless player drive the game with it.
#pragma once

#include <memory>

#include "runtime/Clock.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace rt {

class HeadlessHost {
 public:
  // Makes the host's own runtime (tweens, timers, enter-frame list) on its clock and gives it to the stage; being
  // the newest, it is the current runtime until another host is made (see Runtime.h).
  HeadlessHost(int width, int height, double frameRate = 24);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  ManualClock& clock() { return *clock_; }
  Runtime& runtime() { return *runtime_; }
  // For services that keep the clock (the tween engine takes a shared clock).
  std::shared_ptr<const Clock> sharedClock() const { return clock_; }
  double frameMs() const { return 1000.0 / stage_->frameRate(); }

  // Advances the clock by one frame's length, then runs the frame; `frames` times.
  void step(int frames = 1);
  // Steps as many whole frames as it takes for at least `ms` to pass.
  void stepFor(double ms);

  void touchDown(int id, double x, double y) { stage_->pointerDown(id, x, y, PointerKind::Touch); }
  void touchMove(int id, double x, double y) { stage_->pointerMove(id, x, y, PointerKind::Touch); }
  void touchUp(int id, double x, double y) { stage_->pointerUp(id, x, y, PointerKind::Touch); }
  // Down and up at one point with no frame between.
  void tap(int id, double x, double y);
  void mouseDown(double x, double y) { stage_->pointerDown(MOUSE_POINTER_ID, x, y, PointerKind::Mouse); }
  void mouseMove(double x, double y) { stage_->pointerMove(MOUSE_POINTER_ID, x, y, PointerKind::Mouse); }
  void mouseUp(double x, double y) { stage_->pointerUp(MOUSE_POINTER_ID, x, y, PointerKind::Mouse); }
  void click(double x, double y);

 private:
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<Runtime> runtime_;
  std::shared_ptr<Stage> stage_;
};

}  // namespace rt
