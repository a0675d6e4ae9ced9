/*
 * Reports drag moves and releases to the shared food listener, each time after the base class has
 * handled the action.
 */
#include "game/ui/base/FoodItem.h"

#include "game/vo/GameData.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.FoodItem", FoodItem);

void FoodItem::doAction(const ActionObj& actionObj) {
  InteractiveObj::doAction(actionObj);
  const Action kind = actionObj.type;
  if (kind == Action::DragMove) {
    core::Record r;
    r.set("obj", shared());
    vo::GameData::foodListener()->notify(r);
  } else if (kind == Action::RELEASED || kind == Action::DragStop) {
    // A press that ends as a click also sends this null record.
    core::Record r;
    r.set("obj", nullptr);
    vo::GameData::foodListener()->notify(r);
  }
}

void FoodItem::doEatAndReborn() {
  setRotation(0);
  // When the food can come back, reborn calls the virtual reset, which clears the eaten mark.
  reborn();
}

}  // namespace ui::base
