/*
 * Registers one class under three library names, so the three balloons share the same behaviour.
 */
#include "game/ui/bingfang/BingFangBalloon.h"

#include "runtime/Library.h"

namespace ui::bingfang {

RT_REGISTER_CLASS("ui.bingfang.BingFangBalloon1", BingFangBalloon);
RT_REGISTER_CLASS("ui.bingfang.BingFangBalloon2", BingFangBalloon);
RT_REGISTER_CLASS("ui.bingfang.BingFangBalloon3", BingFangBalloon);

}  // namespace ui::bingfang
