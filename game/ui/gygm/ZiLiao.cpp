/*
 * Registers four info boards by name; their exhibit numbers are 23, 24, 25 and 27.
 */
#include "game/ui/gygm/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.FangZhiJiZiLiao", FangZhiJiZiLiao);
RT_REGISTER_CLASS("ui.gygm.ZhengQiJiZiLiao", ZhengQiJiZiLiao);
RT_REGISTER_CLASS("ui.gygm.CarZiLiao", CarZiLiao);
RT_REGISTER_CLASS("ui.gygm.LightZiLiao", LightZiLiao);

}  // namespace ui::gygm
