// The telescope: a tap at rest on frame 1 swings it up to frame 25, where it rests; the next swings it back through
// its last frame to frame 1. A tap while it moves only clicks.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::wyfx {

class WangYuanJing : public base::Click2Loop {
 public:
  static constexpr int RAISED_FRAME = 25;

  WangYuanJing() { restOn({1, RAISED_FRAME}); }

 protected:
  void handleClick() override { playOn(); }
};

}  // namespace ui::wyfx
