/*
 * Registers the camera under its qualified name; the header sets its behaviour.
 */
#include "game/ui/guWenMing/JianKong.h"

#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.JianKong", JianKong);

}  // namespace ui::guWenMing
