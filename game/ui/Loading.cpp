/*
 * Registers the loading screen and keeps it letterboxed for as long as it is shown.
 */
#include "game/ui/Loading.h"

#include "game/ui/ScreenFollow.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.Loading", ui::Loading);

namespace ui {

void Loading::onCreated() {
  followScreenWhileShown(shared(), [this] { letterbox(*this); });
}

}  // namespace ui
