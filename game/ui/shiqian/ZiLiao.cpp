/*
 * Ties the board classes to their library names; the exhibit numbers are set in their
 * constructors.
 */
#include "game/ui/shiqian/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.MengMaXiangZiLiao", MengMaXiangZiLiao);
RT_REGISTER_CLASS("ui.shiqian.BaWangLongZiLiao", BaWangLongZiLiao);
RT_REGISTER_CLASS("ui.shiqian.SanJiaoLongZiLiao", SanJiaoLongZiLiao);

}  // namespace ui::shiqian
