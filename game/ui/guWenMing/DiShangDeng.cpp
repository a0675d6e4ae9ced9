/*
 * Registers the lamp under its qualified name; the header holds its behaviour.
 */
#include "game/ui/guWenMing/DiShangDeng.h"

#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.DiShangDeng", DiShangDeng);

}  // namespace ui::guWenMing
