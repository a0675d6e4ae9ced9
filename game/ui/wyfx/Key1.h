// The renaissance hall's key, lying on the floor: the child carries it to the vault's gate, where it is used up.
// It is never brought back to where it lay.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::wyfx {

class Key1 : public base::InteractiveObj {
 public:
  Key1();
  void onCreated() override;
};

}  // namespace ui::wyfx
