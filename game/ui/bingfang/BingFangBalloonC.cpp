/*
 * Registers the balloon stand, which only hands its own names and numbers to the base.
 */
#include "game/ui/bingfang/BingFangBalloonC.h"

#include "runtime/Library.h"

namespace ui::bingfang {

RT_REGISTER_CLASS("ui.bingfang.BingFangBalloonC", BingFangBalloonC);

// The rectangle spans x -59 to 81 and y 136 to 286.
BingFangBalloonC::BingFangBalloonC()
    : FloatStand({vo::ItemType::BING_FANG_BALLOON,
                  {"p1", "p2", "p3"},
                  "ui.bingfang.BingFangBalloon",
                  rt::Rectangle(-59, 136, 140, 150),
                  true}) {}

}  // namespace ui::bingfang
