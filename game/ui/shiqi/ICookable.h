// The role of something the grill can cook: it shows itself cooked. The grill asks for the role, so an object
// without it simply lies on the grill uncooked.
#pragma once

namespace ui::shiqi {

class ICookable {
 public:
  virtual ~ICookable() = default;
  virtual void doCook() = 0;
};

}  // namespace ui::shiqi
