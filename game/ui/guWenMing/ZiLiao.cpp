/*
 * Registers the hall's four info boards by name; their exhibit numbers and place boxes are set in
 * the header.
 */
#include "game/ui/guWenMing/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.XieXingWenZiZiLiao", XieXingWenZiZiLiao);
RT_REGISTER_CLASS("ui.guWenMing.FaDianZiLiao", FaDianZiLiao);
RT_REGISTER_CLASS("ui.guWenMing.GuAiJiZiLiao", GuAiJiZiLiao);
RT_REGISTER_CLASS("ui.guWenMing.SiDaFaMingZiLiao", SiDaFaMingZiLiao);

}  // namespace ui::guWenMing
