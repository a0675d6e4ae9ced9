// The age-of-sail projector: each tap steps it one frame on, from the last back to frame 1 (off). Whenever a tap
// leaves it on, its hum starts again from its beginning, an ambient loop heard while it is on screen; back on
// frame 1 the hum stops.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::hhsd {

class TouYing : public base::Click2Loop {
 public:
  static constexpr const char* RUNNING_FX = "FX_HHSD_TOU_YING";

 protected:
  void handleClick() override;
};

}  // namespace ui::hhsd
