// The surveillance camera: a tap at rest on frame 1 turns it to frame 20, where it rests; the next turns it back
// through its last frame to frame 1. A tap while it turns only clicks.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::gygm {

class JianKong : public base::Click2Play {
 public:
  static constexpr int TURNED_FRAME = 20;

  JianKong() { restOn({1, TURNED_FRAME}); }

 protected:
  void handleClick() override { playOn(); }
};

}  // namespace ui::gygm
