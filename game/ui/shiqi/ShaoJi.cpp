#include "game/ui/shiqi/ShaoJi.h"

#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.ShaoJi", ShaoJi);

void ShaoJi::doAction(const base::ActionObj& actionObj) {
  FoodItem::doAction(actionObj);
  if (actionObj.type == base::Action::SELECTED) gotoAndStop(RAW);
}

}  // namespace ui::shiqi
