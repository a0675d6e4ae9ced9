// The runtime's sample scene, shown until the game's own start-up takes its place: shapes, text in Latin and
// Chinese, placeholder boxes of symbols without art, a layer with an erased hole and a scrolling clipped window.
#pragma once

#include "runtime/Stage.h"

namespace app {

void buildSampleScene(rt::Stage& stage);

}  // namespace app
