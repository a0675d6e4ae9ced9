// A placed object that cannot be dragged and takes no drops: scenery, lamps, info boards. Exhibits that react to
// taps use the tap recogniser or press and release listeners of their own; most give getPlaceArea a fixed
// rectangle for culling and depth.
#pragma once

#include "game/ui/base/SceneClip.h"

namespace ui::base {

class NormalSceneItem : public SceneClip {};

}  // namespace ui::base
