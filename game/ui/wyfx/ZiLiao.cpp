/*
 * Registers the seven boards by library name so that each can be created from it; they differ just
 * in their exhibit number.
 */
#include "game/ui/wyfx/ZiLiao.h"

#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.Pic1", Pic1);
RT_REGISTER_CLASS("ui.wyfx.Pic3", Pic3);
RT_REGISTER_CLASS("ui.wyfx.Pic2", Pic2);
RT_REGISTER_CLASS("ui.wyfx.WeiNaSi", WeiNaSi);
RT_REGISTER_CLASS("ui.wyfx.David", David);
RT_REGISTER_CLASS("ui.wyfx.MengLaLiShaDeWeiXiao", MengLaLiShaDeWeiXiao);
RT_REGISTER_CLASS("ui.wyfx.ShenQuZiLiao", ShenQuZiLiao);

}  // namespace ui::wyfx
