/*
 * Configures the stand purely through the data handed to FloatStand's constructor; the slot names
 * are listed in the order of the bubble numbers.
 */
#include "game/ui/shiwai/ClawnBubbles.h"

#include "runtime/Library.h"

namespace ui::shiwai {

RT_REGISTER_CLASS("ui.shiwai.ClawnBubbles", ClawnBubbles);

ClawnBubbles::ClawnBubbles()
    : FloatStand({vo::ItemType::BUBBLE,
                  {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"},
                  "ui.shiwai.Bubble",
                  rt::Rectangle(-43, 83, 76, 150),
                  false}) {}

}  // namespace ui::shiwai
