// The industrial hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::gygm {

// The textile machine.
class FangZhiJiZiLiao : public base::ZiLiaoView {
 public:
  FangZhiJiZiLiao() { idx = 23; }
};

// The steam engine.
class ZhengQiJiZiLiao : public base::ZiLiaoView {
 public:
  ZhengQiJiZiLiao() { idx = 24; }
  rt::Rectangle getPlaceArea() override { return {-617, -412, 1250, 587}; }
};

// Cars.
class CarZiLiao : public base::ZiLiaoView {
 public:
  CarZiLiao() { idx = 25; }
};

// The electric light.
class LightZiLiao : public base::ZiLiaoView {
 public:
  LightZiLiao() { idx = 27; }
};

}  // namespace ui::gygm
