#include "game/ui/diguo/WeaponContainer.h"

#include "runtime/Library.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.WeaponContainer", WeaponContainer);

namespace {

// What stands above 0 falls onto the board; what reaches below 71 falls to the case's floor at 290; between the
// two it keeps its drop height.
const base::ShelfNumbers WEAPON_RACK{
    .accepts = {{.left = -250, .right = 250, .lowBelow = 290}},
    .surface = 0,
    .lower = base::ShelfNumbers::Lower::FALL_BOTTOM_ONTO,
    .lowerFrom = 71,
    .lowerLine = 290,
    .holder = base::ShelfNumbers::Holder::EDITOR_CLIP,
    .nested = true,
};

}  // namespace

WeaponContainer::WeaponContainer() : PlacementShelf(WEAPON_RACK) {}

}  // namespace ui::diguo
