/*
 * Registers two coins that behave alike and differ only in class.
 */
#include "game/ui/hhsd/BigCoin.h"

#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.BigCoin1", BigCoin1);
RT_REGISTER_CLASS("ui.hhsd.BigCoin2", BigCoin2);

}  // namespace ui::hhsd
