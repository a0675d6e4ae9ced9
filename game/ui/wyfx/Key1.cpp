/*
 * Registers the key under its library name and sets it up as a KEY that cannot be reborn.
 */
#include "game/ui/wyfx/Key1.h"

#include "game/ui/base/Caption.h"
#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.Key1", Key1);

Key1::Key1() {
  type = vo::ItemType::KEY;
  canReborn = false;
}

void Key1::onCreated() {
  InteractiveObj::onCreated();
  base::keepCaptionUpright(*this);
}

}  // namespace ui::wyfx
