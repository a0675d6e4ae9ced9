// Food the characters watch and eat: while it is dragged it tells the food hub where it is ("FOOD_MOVE" with obj
// = the food), and once it is let go that it is gone ({obj: null}). An eaten food comes back at its birth place.
#pragma once

#include "game/ui/base/IEatable.h"
#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

class FoodItem : public InteractiveObj, public IEatable {
 public:
  void doAction(const ActionObj& actionObj) override;
  bool canEat() override { return true; }
  void doEat() override { eaten_ = true; }
  bool isEated() const { return eaten_; }
  void reset() override { eaten_ = false; }
  // Upright again, then back at its birth place.
  virtual void doEatAndReborn();

 private:
  bool eaten_ = false;
};

}  // namespace ui::base
