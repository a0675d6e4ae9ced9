#include "game/ui/base/Caption.h"

#include <cmath>

#include "runtime/Event.h"

namespace ui::base {

namespace {
void upright(rt::DisplayObject& caption) {
  auto parent = caption.parent();
  if (!parent) return;
  rt::Matrix p = parent->concatenatedMatrix();
  p.tx = p.ty = 0;
  // The local turn that cancels the parent's, keeping only its size: caption then parent is a plain scale.
  const double size = std::sqrt(std::abs(p.determinant()));
  rt::Matrix m = p.inverted();
  m = {m.a * size, m.b * size, m.c * size, m.d * size, caption.x(), caption.y()};
  caption.setMatrix(m);
}
}  // namespace

void keepCaptionUpright(rt::DisplayObjectContainer& item) {
  auto caption = item.getChildByName("caption");
  if (!caption) return;
  std::weak_ptr<rt::DisplayObject> weak = caption;
  caption->addEventListener(rt::events::ADDED_TO_STAGE, [weak](rt::Event& e) {
    auto c = weak.lock();
    if (c && e.targetObject() == c) upright(*c);
  });
  if (caption->stage()) upright(*caption);
}

}  // namespace ui::base
