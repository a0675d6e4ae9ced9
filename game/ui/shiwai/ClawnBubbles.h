// The clown's bubble stand: nine bubbles on strings, slots "b0" to "b8", each handing out "ui.shiwai.Bubble<n>".
// A bubble let go over the clown's body (stand space x -43, y 83, 76 by 150) is taken back into its slot.
#pragma once

#include "game/ui/base/FloatStand.h"

namespace ui::shiwai {

class ClawnBubbles : public base::FloatStand {
 public:
  ClawnBubbles();
};

}  // namespace ui::shiwai
