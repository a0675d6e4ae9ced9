#include "game/ui/base/Person.h"

#include <string>

#include "game/vo/Constant.h"
#include "runtime/Art.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.Person", Person);

Person::Person() {
  type = vo::ItemType::PERSON;
}

void Person::setNumber(int n) {
  number_ = n;
  setName("person" + std::to_string(n));
  // The figure's number on its chest, so that the twenty stand-ins can be told apart.
  if (auto old = getChildByName("label")) removeChild(old);
  auto label = rt::makeObject<rt::Sprite>();
  label->setName("label");
  label->setMouseEnabled(false);
  rt::ArtPrimitive text;
  text.kind = rt::ArtPrimitive::Kind::Text;
  text.x = -30;
  text.y = -80;
  text.width = 60;
  text.height = 36;
  text.text = std::to_string(n);
  text.fontSize = 30;
  text.bold = true;
  text.align = rt::TextAlign::Center;
  text.textColor = 0xFF202020;
  label->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{text}));
  addChild(label);
}

}  // namespace ui::base
