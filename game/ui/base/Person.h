// A character of the museum: one of the twenty visitors that live in the tray and can be carried into any hall.
// For now a character is a plain draggable object with its number and its labelled figure; its faces, voice,
// clothes and reactions come with the characters' own work.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class Person : public InteractiveObj {
 public:
  static constexpr int FIRST = 1;
  static constexpr int LAST = 20;

  Person();

  // The character's number, 1 to 20 (0 until the tray names it).
  int number() const { return number_; }
  void setNumber(int n);

 private:
  int number_ = 0;
};

}  // namespace ui::base
