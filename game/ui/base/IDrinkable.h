// The role of something a character can drink from.
#pragma once

namespace ui::base {

class IDrinkable {
 public:
  virtual ~IDrinkable() = default;
  virtual void doDrink() = 0;
};

}  // namespace ui::base
