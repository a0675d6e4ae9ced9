// The ancient-civilisations hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::guWenMing {

// Cuneiform writing.
class XieXingWenZiZiLiao : public base::ZiLiaoView {
 public:
  XieXingWenZiZiLiao() { idx = 8; }
};

// The code of laws.
class FaDianZiLiao : public base::ZiLiaoView {
 public:
  FaDianZiLiao() { idx = 9; }
};

// The pharaoh's golden coffin.
class GuAiJiZiLiao : public base::ZiLiaoView {
 public:
  GuAiJiZiLiao() { idx = 10; }
  rt::Rectangle getPlaceArea() override { return {-305, -384, 610, 687}; }
};

// The four great inventions.
class SiDaFaMingZiLiao : public base::ZiLiaoView {
 public:
  SiDaFaMingZiLiao() { idx = 11; }
};

}  // namespace ui::guWenMing
