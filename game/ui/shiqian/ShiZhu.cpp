/*
 * Ties the pillar, whose only own code is inline, to its library name.
 */
#include "game/ui/shiqian/ShiZhu.h"

#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.ShiZhu", ShiZhu);

}  // namespace ui::shiqian
