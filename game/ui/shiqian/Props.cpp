// The prehistoric hall's lamps and plants have no behaviour of their own: they take the generic tap kinds, and
// their art gives each its animation (the fern sways and comes back, the oil lamp kindles and burns).
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/Click2Play.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.shiqian.Lamp1", ui::base::BaseLamp);
RT_REGISTER_CLASS("ui.shiqian.Plant1", ui::base::Click2Play);
RT_REGISTER_CLASS("ui.aiji.Lamp1", ui::base::Click2Loop);
