/*
 * Registers both info boards under the names the library creates them by.
 */
#include "game/ui/hhsd/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.BoatZiLiao", BoatZiLiao);
RT_REGISTER_CLASS("ui.hhsd.VJZL", VJZL);

}  // namespace ui::hhsd
