#include "game/ui/base/FoodItem.h"

#include "game/vo/GameData.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.FoodItem", FoodItem);

void FoodItem::doAction(const core::Record& actionObj) {
  InteractiveObj::doAction(actionObj);
  const std::string kind = actionObj.text("type");
  if (kind == "DragMove") {
    core::Record r;
    r.set("obj", shared());
    vo::GameData::foodListener()->notify(r);
  } else if (kind == "RELEASED" || kind == "DragStop") {
    core::Record r;
    r.set("obj", nullptr);
    vo::GameData::foodListener()->notify(r);
  }
}

void FoodItem::doEatAndReborn() {
  setRotation(0);
  reborn();
}

}  // namespace ui::base
