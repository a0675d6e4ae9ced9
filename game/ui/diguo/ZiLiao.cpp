/*
 * Registers the three boards by name; each constructor sets its own exhibit number.
 */
#include "game/ui/diguo/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.QiShiZiLiao", QiShiZiLiao);
RT_REGISTER_CLASS("ui.diguo.ZhanXiangZiLiao", ZhanXiangZiLiao);
RT_REGISTER_CLASS("ui.diguo.SwordZiLiao", SwordZiLiao);

}  // namespace ui::diguo
