// The age-of-sail hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::hhsd {

// The sailing ship.
class BoatZiLiao : public base::ZiLiaoView {
 public:
  BoatZiLiao() { idx = 21; }
};

// The Vikings.
class VJZL : public base::ZiLiaoView {
 public:
  VJZL() { idx = 22; }
};

}  // namespace ui::hhsd
