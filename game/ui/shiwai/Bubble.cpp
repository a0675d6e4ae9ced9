/*
 * Registers the single Bubble class under nine library names, "ui.shiwai.Bubble0" to
 * "ui.shiwai.Bubble8", so whichever name is asked for, the same constructor runs and the item has
 * type BUBBLE.
 */
#include "game/ui/shiwai/Bubble.h"

#include "runtime/Library.h"

namespace ui::shiwai {

RT_REGISTER_CLASS("ui.shiwai.Bubble0", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble1", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble2", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble3", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble4", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble5", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble6", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble7", Bubble);
RT_REGISTER_CLASS("ui.shiwai.Bubble8", Bubble);

}  // namespace ui::shiwai
