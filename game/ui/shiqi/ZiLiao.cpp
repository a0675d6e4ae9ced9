/*
 * Ties the board classes to their library names; each class adds only an exhibit number to its
 * base.
 */
#include "game/ui/shiqi/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.YuanRenZiLiao", YuanRenZiLiao);
RT_REGISTER_CLASS("ui.shiqi.ShiQiZiLiao", ShiQiZiLiao);
RT_REGISTER_CLASS("ui.shiqi.BiHuaZiLiao", BiHuaZiLiao);
RT_REGISTER_CLASS("ui.shiqi.TaoGuanZiLiao", TaoGuanZiLiao);

}  // namespace ui::shiqi
