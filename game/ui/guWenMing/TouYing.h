// The ancient-civilisations projector. Frame 1: off, never used; 2: running; 3: off after use. Switched on (from 1
// or 3) it plays its opening sound and shows frame 2; only when that sound completes does its running hum start,
// an ambient loop heard while the projector is on screen. Switched off it stops its own opening sound (so a
// projector switched off during the opening never hums), plays the closing sound, drops the hum and shows frame 3.
#pragma once

#include "game/ui/base/Click2Play.h"

namespace ui::guWenMing {

class TouYing : public base::Click2Loop {
 public:
  static constexpr const char* OPEN_FX = "FX_GWM_TY_OPEN";
  static constexpr const char* CLOSE_FX = "FX_GWM_TY_CLOSE";
  static constexpr const char* RUNNING_FX = "FX_GWM_TY_RUNNING";

 protected:
  void handleClick() override;
};

}  // namespace ui::guWenMing
