// The role of something a character can eat: it is marked eaten by the character that eats it.
#pragma once

namespace ui::base {

class IEatable {
 public:
  virtual ~IEatable() = default;
  virtual void doEat() = 0;
  virtual bool canEat() = 0;
};

}  // namespace ui::base
