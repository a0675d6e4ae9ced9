/*
 * Registers both banner classes under the names used to create them.
 */
#include "game/ui/diguo/Flag.h"

#include "runtime/Library.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.Flag1", Flag1);
RT_REGISTER_CLASS("ui.diguo.Flag2", Flag2);

}  // namespace ui::diguo
