// The clown's bubbles, Bubble0 to Bubble8 (one class, nine looks): floating items handed out by ClawnBubbles.
#pragma once

#include "game/ui/base/FloatingItem.h"

namespace ui::shiwai {

class Bubble : public base::FloatingItem {
 public:
  Bubble() : FloatingItem(vo::ItemType::BUBBLE) {}
};

}  // namespace ui::shiwai
