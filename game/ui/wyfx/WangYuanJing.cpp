/*
 * Makes the telescope available to the library under its class name.
 */
#include "game/ui/wyfx/WangYuanJing.h"

#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.WangYuanJing", WangYuanJing);

}  // namespace ui::wyfx
