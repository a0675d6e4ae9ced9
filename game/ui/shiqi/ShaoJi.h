// The roast chicken: food the characters eat, roasted brown (frame 2) as it lies in the hall, pale while the child
// holds it (frame 1), and roasted again once the grill takes it.
//
// The hall's art places it directly in the hall view, outside the items layer. Eaten, it comes back at that birth
// place on the hall's floor, in the items layer, like anything put down there: left in the hall view itself, its
// return would re-order the hall's own layers by depth and bury the exhibits behind the background.
#pragma once

#include "game/ui/base/FoodItem.h"
#include "game/ui/shiqi/ICookable.h"

namespace ui::shiqi {

class ShaoJi : public base::FoodItem, public ICookable {
 public:
  static constexpr int RAW = 1;
  static constexpr int ROASTED = 2;

  ShaoJi() { type = vo::ItemType::SHAO_JI; }
  void onCreated() override { gotoAndStop(ROASTED); }
  void doAction(const base::ActionObj& actionObj) override;
  void doCook() override { gotoAndStop(ROASTED); }
  void reborn() override;
};

}  // namespace ui::shiqi
