/*
 * Hides the grip at creation, then turns the art by the sign of its horizontal scale, which
 * mirrored() reads back.
 */
#include "game/ui/shiqi/ShouZhang.h"

#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.ShouZhang", ShouZhang);

void ShouZhang::onCreated() {
  if (auto grip = getChildByName("holder")) grip->setVisible(false);
}

void ShouZhang::doAction(const base::ActionObj& actionObj) {
  InteractiveObj::doAction(actionObj);
  auto art = getChildByName("cView");
  if (!art) return;
  // An action of another type leaves the scale alone, so the mirroring lasts until a SELECTED.
  if (actionObj.type == base::Action::inRightHand)
    art->setScaleX(-1);
  else if (actionObj.type == base::Action::SELECTED)
    art->setScaleX(1);
}

bool ShouZhang::mirrored() const {
  auto art = getChildByName("cView");
  return art && art->scaleX() < 0;
}

}  // namespace ui::shiqi
