// Ties the runtime's time-driven services (the tween engine, the timers) to one stage's frames and one clock.
// Each host does this once for its stage; it starts both services afresh, so a new host never inherits the
// tweens or timers of an earlier one.
#pragma once

#include <memory>

#include "runtime/Clock.h"
#include "runtime/Stage.h"

namespace rt {

void bindTimeServices(Stage& stage, std::shared_ptr<const Clock> clock);
void unbindTimeServices(Stage& stage);

}  // namespace rt
