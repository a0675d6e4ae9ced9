/*
 * Sets up the bubble's type, its leaning angle in the hand and its upward drift.
 */
#include "game/ui/nanji/Bubble3.h"

#include "runtime/Library.h"

namespace ui::nanji {

RT_REGISTER_CLASS("ui.nanji.Bubble3", Bubble3);

Bubble3::Bubble3() {
  type = vo::ItemType::BUBBLE;
  inHandRotation = IN_HAND_ROTATION;
  // The negative sign turns the pull upwards.
  motion().gravity = -1;
}

}  // namespace ui::nanji
