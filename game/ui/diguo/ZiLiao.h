// The empire hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::diguo {

// Knights.
class QiShiZiLiao : public base::ZiLiaoView {
 public:
  QiShiZiLiao() { idx = 12; }
};

// War elephants.
class ZhanXiangZiLiao : public base::ZiLiaoView {
 public:
  ZhanXiangZiLiao() { idx = 13; }
};

// The sword in the stone.
class SwordZiLiao : public base::ZiLiaoView {
 public:
  SwordZiLiao() { idx = 14; }
};

}  // namespace ui::diguo
