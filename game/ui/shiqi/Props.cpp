// The stone age's plants, hanging lamps and torch have no behaviour of their own: they take the generic tap
// kinds, and their art gives each its animation (the plants sway and come back, the torch catches and burns).
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/Click2Play.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.shiqi.Plant", ui::base::Click2Play);
RT_REGISTER_CLASS("ui.shiqi.Plant2", ui::base::Click2Play);
RT_REGISTER_CLASS("ui.shiqi.DiaoDeng1", ui::base::BaseLamp);
RT_REGISTER_CLASS("ui.shiqi.HuoBa", ui::base::Click2Loop);
