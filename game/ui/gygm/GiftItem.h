// The surprise gifts of the industrial hall's wrapping desk: the box that the desk starts with holds nothing, and
// unwrapping it gives one of these three toys at random. Each is an ordinary object the child can pick up, carry
// and hand to a character; none is food, a wearable or a tool, so each keeps the unset kind.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::gygm {

class GiftItem1 : public ui::base::InteractiveObj {};
class GiftItem2 : public ui::base::InteractiveObj {};
class GiftItem3 : public ui::base::InteractiveObj {};

}  // namespace ui::gygm
