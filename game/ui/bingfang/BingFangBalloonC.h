// The ward's balloon stand: three balloons tied to a weighted post, slots "p1" to "p3", each handing out
// "ui.bingfang.BingFangBalloon<n>". A balloon let go over the post's weight (stand space x -59, y 136, 140 by 150)
// is tied back into its slot, unless that slot already holds a balloon.
#pragma once

#include "game/ui/base/FloatStand.h"

namespace ui::bingfang {

class BingFangBalloonC : public base::FloatStand {
 public:
  BingFangBalloonC();
};

}  // namespace ui::bingfang
