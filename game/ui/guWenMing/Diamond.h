// A gem of the ancient hall, set into the sockets of the stele.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::guWenMing {

class Diamond : public base::InteractiveObj {
 public:
  Diamond() { type = vo::ItemType::ITEM_DIAMOND; }
};

}  // namespace ui::guWenMing
