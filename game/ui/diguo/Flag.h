// The empire hall's banners: a tap sets one waving through its frames once, back to frame 1, where it rests; a tap
// while it waves only clicks.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::diguo {

class Flag1 : public base::Click2Play {
 public:
  Flag1() { restOn({1}); }

 protected:
  void handleClick() override { playOn(); }
};

class Flag2 : public Flag1 {};

}  // namespace ui::diguo
