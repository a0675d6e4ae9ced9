/*
 * Registers both roast meat classes under the names the library creates them by.
 */
#include "game/ui/hhsd/Rou.h"

#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.Rou1", Rou1);
RT_REGISTER_CLASS("ui.hhsd.Rou2", Rou2);

}  // namespace ui::hhsd
