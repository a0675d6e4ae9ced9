// The stone-age hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::shiqi {

// The ape-man.
class YuanRenZiLiao : public base::ZiLiaoView {
 public:
  YuanRenZiLiao() { idx = 4; }
};

// Stone tools.
class ShiQiZiLiao : public base::ZiLiaoView {
 public:
  ShiQiZiLiao() { idx = 5; }
};

// Cave paintings.
class BiHuaZiLiao : public base::ZiLiaoView {
 public:
  BiHuaZiLiao() { idx = 6; }
};

// Pottery.
class TaoGuanZiLiao : public base::ZiLiaoView {
 public:
  TaoGuanZiLiao() { idx = 7; }
};

}  // namespace ui::shiqi
