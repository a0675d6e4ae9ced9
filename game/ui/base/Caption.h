// An exhibit's caption, its child "caption" in the art: kept upright and unmirrored on screen whatever turn or
// mirror the hall's record gives the exhibit, so a child's parent can always read it. The caption's box is drawn
// around its own origin, which stays where the art placed it.
#pragma once

#include "runtime/DisplayObject.h"

namespace ui::base {

// Call from the exhibit's set-up hook; the caption is set upright each time it comes on stage.
void keepCaptionUpright(rt::DisplayObjectContainer& item);

}  // namespace ui::base
