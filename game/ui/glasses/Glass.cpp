/*
 * Registers the glasses classes under the names that make completes with an id, so 2 gives
 * ui.glasses.Glass2.
 */
#include "game/ui/glasses/Glass.h"

#include "runtime/Library.h"

namespace ui::glasses {

RT_REGISTER_CLASS("ui.glasses.Glass1", Glass1);
RT_REGISTER_CLASS("ui.glasses.Glass2", Glass2);
RT_REGISTER_CLASS("ui.glasses.Glass3", Glass3);

std::shared_ptr<Glass> Glass::make(int id) {
  return clothesstore::makeWearableAs<Glass>("ui.glasses.Glass", id);
}

}  // namespace ui::glasses
