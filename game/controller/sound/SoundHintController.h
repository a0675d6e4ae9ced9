// A spoken hint after the player has been idle for a while, repeated after each further idle spell. Every press
// or move anywhere on the screen counts as activity. A screen registers the hint and arms it with restart().
#pragma once

#include <memory>
#include <string>

#include "game/controller/sound/SoundPlayback.h"
#include "runtime/Stage.h"

namespace controller::sound {

class SoundHintController : public std::enable_shared_from_this<SoundHintController> {
 public:
  static std::shared_ptr<SoundHintController> getInstance();

  // Starts counting presses and moves on the display root as activity. Called once at start-up.
  void init(rt::Stage& stage);
  // Activity now: the app came back from the background.
  void reactive();
  // Stores the hint; `onStart` and `onComplete` are called for as long as `thisObj` lives (always without one).
  // Disarms and counts from now; arms nothing.
  void registerHint(const std::string& soundId, SoundCall onStart, SoundCall onComplete,
                    const std::shared_ptr<const void>& thisObj = nullptr, double delay = 5000);
  // Counts from now and watches the idle time.
  void restart();
  // Stops watching the idle time.
  void pause();
  // Stops the hint's sound, stops watching and forgets the callbacks.
  void clear();

  bool watching() const { return watching_; }
  double times() const { return times_; }
  double lastActive() const { return lastActive_; }

  // The per-frame idle test.
  void update();

 private:
  static double now();
  void call(const SoundCall& fn) const;
  void listen();

  std::string soundId_;
  SoundCall onStart_;
  SoundCall onComplete_;
  std::weak_ptr<const void> thisObj_;
  bool hasThisObj_ = false;
  double times_ = 5000;
  double lastActive_ = 0;
  bool watching_ = false;
  bool listening_ = false;
  bool inputWatched_ = false;
};

}  // namespace controller::sound
