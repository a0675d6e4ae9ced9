#include "game/ui/shiqi/ShaoJi.h"

#include "game/ui/base/IHall.h"
#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.ShaoJi", ShaoJi);

void ShaoJi::doAction(const base::ActionObj& actionObj) {
  FoodItem::doAction(actionObj);
  if (actionObj.type == base::Action::SELECTED) gotoAndStop(RAW);
}

void ShaoJi::reborn() {
  FoodItem::reborn();
  auto hall = std::dynamic_pointer_cast<base::IHall>(parent());
  auto layer = hall ? hall->itemsLayer() : nullptr;
  // The items layer shares the hall's space, so the birth point stays as it is.
  if (layer) layer->addChild(shared());
}

}  // namespace ui::shiqi
