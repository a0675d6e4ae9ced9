/*
 * Registers the lamp under the name the library creates it by.
 */
#include "game/ui/shiqi/DiaoDeng2.h"

#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.DiaoDeng2", DiaoDeng2);

}  // namespace ui::shiqi
