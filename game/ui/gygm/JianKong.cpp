/*
 * Registers the surveillance camera, whose behaviour is set in the header.
 */
#include "game/ui/gygm/JianKong.h"

#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.JianKong", JianKong);

}  // namespace ui::gygm
