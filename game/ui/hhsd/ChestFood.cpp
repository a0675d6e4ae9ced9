/*
 * Registers five foods by name, all made from one template and differing only in their item kind.
 */
#include "game/ui/hhsd/ChestFood.h"

#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.DaMianBao", DaMianBao);
RT_REGISTER_CLASS("ui.hhsd.Fish", Fish);
RT_REGISTER_CLASS("ui.hhsd.Apple", Apple);
RT_REGISTER_CLASS("ui.hhsd.XiHongShi", XiHongShi);
RT_REGISTER_CLASS("ui.hhsd.Grape", Grape);

}  // namespace ui::hhsd
