// Folded suits lying in the halls' art: not draggable themselves, each names the outfit it turns into. The chest of
// the age-of-sail hall turns a Suit1 into an outfit when touched; a Suit2 turns itself into one when touched.
#pragma once

#include "game/MouseTouch.h"
#include "runtime/MovieClip.h"

namespace ui::clothesstore {

class BaseSuit : public rt::MovieClip {
 public:
  int clothId = 0;
};

class Suit1 : public BaseSuit {
 public:
  Suit1() { clothId = 38; }
};

class Suit2 : public BaseSuit {
 public:
  Suit2();

 private:
  // The touch-down: an outfit of this suit's id takes its place and goes on with the same finger.
  void onPress(rt::Event& e);

  MouseTouch::Registration press_;
};

}  // namespace ui::clothesstore
