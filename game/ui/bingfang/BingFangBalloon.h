// The ward's balloons, BingFangBalloon1 to BingFangBalloon3 (one class, three looks): floating items handed out by
// BingFangBalloonC.
#pragma once

#include "game/ui/base/FloatingItem.h"

namespace ui::bingfang {

class BingFangBalloon : public base::FloatingItem {
 public:
  BingFangBalloon() : FloatingItem(vo::ItemType::BING_FANG_BALLOON) {}
};

}  // namespace ui::bingfang
