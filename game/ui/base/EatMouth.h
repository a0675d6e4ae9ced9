// The character's mouth, seen with the eating face: frame 1 holds the opening mouth, frame 2 the chewing one, each
// an animation clip as its first child. Opening stops at its last frame and stays open; chewing plays once, then
// the mouth closes again (frame 1) and the character is back to NORMAL.
#pragma once

#include <memory>

#include "game/core/Listener.h"
#include "runtime/MovieClip.h"

namespace ui::base {

class Person;

class EatMouth : public rt::MovieClip {
 public:
  EatMouth();
  void eat();
  void wait();
  void reset();
  std::shared_ptr<Person> person() const { return person_.lock(); }
  // The animation of the frame shown.
  std::shared_ptr<rt::MovieClip> curView() const;

 private:
  void takeView(bool rewind);
  void onTick(core::Record& r);

  std::weak_ptr<Person> person_;
  rt::ListenerId attached_ = 0;
  core::Subscription ticks_;
};

}  // namespace ui::base
