// The renaissance hall's combination lock has no behaviour of its own: a tap prop whose second frame beeps its
// code and sends it back to rest.
#include "game/ui/base/Click2Play.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.wyfx.MiMaSuo", ui::base::Click2Play);
