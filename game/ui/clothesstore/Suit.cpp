#include "game/ui/clothesstore/Suit.h"

#include "game/ui/clothesstore/Cloth.h"
#include "runtime/Library.h"

namespace ui::clothesstore {

RT_REGISTER_CLASS("ui.clothesstore.Suit1", Suit1);
RT_REGISTER_CLASS("ui.clothesstore.Suit2", Suit2);

Suit2::Suit2() {
  clothId = 39;
  // The listener is on the suit itself and dies with it, so it may hold `this`.
  press_ = MouseTouch::addEventListener(*this, rt::events::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); });
}

void Suit2::onPress(rt::Event& e) {
  e.stopPropagation();
  auto home = parent();
  if (!home) return;
  auto keep = shared();
  auto cloth = Cloth::make(clothId);
  cloth->setX(x());
  cloth->setY(y());
  home->addChild(cloth);
  cloth->prepare4Drag(e);
  MouseTouch::removeEventListener(*this, press_);
  press_ = {};
  if (auto p = parent()) p->removeChild(keep);
}

}  // namespace ui::clothesstore
