// One host's runtime: its tween engine, its timers and its enter-frame list, on the host's clock. Each host (the
// headless host, the window) owns one and hands it to its stage; the stage steps it in its frames, so two hosts
// alive at once never step each other's tweens, timers or enter-frame objects.
//
// Code that does not know its host (the classic TweenEngine::getInstance(), a Timer's start, an object that starts
// listening for enterFrame) reaches the current runtime: while a stage runs a frame or hands on input, that stage's
// runtime; otherwise the one made last of those alive; with no host at all, a spare one that nothing steps.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Timer.h"
#include "runtime/Tween.h"

namespace rt {

class DisplayObject;

// The objects that listen for enterFrame, held weakly, in the order they started listening.
class EnterFrameList {
 public:
  void add(const std::shared_ptr<DisplayObject>& object) { objects_.push_back(object); }
  // Sends enterFrame to every live object of the list that listens, on or off the display. Objects that start
  // listening during the pass wait for the next frame.
  void dispatch();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<std::weak_ptr<DisplayObject>> objects_;
};

class Runtime {
 public:
  explicit Runtime(std::shared_ptr<const Clock> clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();

  TweenEngine& tweens() { return tweens_; }
  TimerScheduler& timers() { return timers_; }
  EnterFrameList& enterFrame() { return enterFrame_; }

  // Makes a runtime the current one while it lives; a null runtime changes nothing.
  class Scope {
   public:
    explicit Scope(Runtime* runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* previous_;
    bool set_;
  };

 private:
  struct Spare {};
  explicit Runtime(Spare);

  TweenEngine tweens_;
  TimerScheduler timers_;
  EnterFrameList enterFrame_;
  bool registered_;
};

}  // namespace rt
