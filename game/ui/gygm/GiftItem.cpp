/*
 * Registers the three gift toys by name; they add nothing to the common interactive object.
 */
#include "game/ui/gygm/GiftItem.h"

#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.GiftItem1", GiftItem1);
RT_REGISTER_CLASS("ui.gygm.GiftItem2", GiftItem2);
RT_REGISTER_CLASS("ui.gygm.GiftItem3", GiftItem3);

}  // namespace ui::gygm
