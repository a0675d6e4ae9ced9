// The renaissance hall's info boards: each opens the quiz page of its exhibit number (the medal of the same
// number). A fixed place box, where a board has one, only decides culling and depth; the board takes taps over
// its whole art.
#pragma once

#include "game/ui/base/ZiLiaoView.h"

namespace ui::wyfx {

// The girl with a pearl earring.
class Pic1 : public base::ZiLiaoView {
 public:
  Pic1() { idx = 15; }
};

// The scream.
class Pic3 : public base::ZiLiaoView {
 public:
  Pic3() { idx = 16; }
};

// The starry night.
class Pic2 : public base::ZiLiaoView {
 public:
  Pic2() { idx = 17; }
};

// The rebellious slave.
class WeiNaSi : public base::ZiLiaoView {
 public:
  WeiNaSi() { idx = 18; }
};

// The statue of David.
class David : public base::ZiLiaoView {
 public:
  David() { idx = 19; }
};

// The portrait with a smile.
class MengLaLiShaDeWeiXiao : public base::ZiLiaoView {
 public:
  MengLaLiShaDeWeiXiao() { idx = 20; }
};

// The divine comedy.
class ShenQuZiLiao : public base::ZiLiaoView {
 public:
  ShenQuZiLiao() { idx = 26; }
};

}  // namespace ui::wyfx
