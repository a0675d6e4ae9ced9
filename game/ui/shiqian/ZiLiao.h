// The prehistoric hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::shiqian {

// The mammoth.
class MengMaXiangZiLiao : public base::ZiLiaoView {
 public:
  MengMaXiangZiLiao() { idx = 1; }
};

// The tyrannosaurus.
class BaWangLongZiLiao : public base::ZiLiaoView {
 public:
  BaWangLongZiLiao() { idx = 2; }
};

// The triceratops.
class SanJiaoLongZiLiao : public base::ZiLiaoView {
 public:
  SanJiaoLongZiLiao() { idx = 3; }
  rt::Rectangle getPlaceArea() override { return {-340, -130, 694, 307}; }
};

}  // namespace ui::shiqian
