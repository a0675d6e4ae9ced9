/*
 * Starts with the slots hidden and records itself as the last display made. checkBone() then
 * measures a bone against its slot in this display's own space and shows the slot on a near hit.
 */
#include "game/ui/shiqian/LongGuPuzzle.h"

#include <cmath>
#include <string>

#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.LongGuPuzzle", LongGuPuzzle);

namespace {
std::weak_ptr<LongGuPuzzle>& lastMade() {
  static std::weak_ptr<LongGuPuzzle> made;
  return made;
}
}  // namespace

std::shared_ptr<LongGuPuzzle> LongGuPuzzle::getInstance() {
  return lastMade().lock();
}

void LongGuPuzzle::onCreated() {
  gotoAndStop(1);
  for (int i = 1; i <= 6; ++i)
    if (auto slot = getChildByName("p" + std::to_string(i))) slot->setVisible(false);
  lastMade() = std::static_pointer_cast<LongGuPuzzle>(shared());
}

bool LongGuPuzzle::checkBone(const rt::DisplayObject& bone, int id) {
  auto slot = getChildByName("p" + std::to_string(id));
  if (!slot || !stage() || !bone.stage()) return false;
  const rt::Point pt = bone.localTo(*this, {0, 0});
  // The limit itself misses: offsets of 30 and 40 give exactly 50, while 30 and 39 give about 49.2
  // and hit.
  if (std::hypot(pt.x - slot->x(), pt.y - slot->y()) >= SNAP_DISTANCE) return false;
  slot->setVisible(true);
  return true;
}

}  // namespace ui::shiqian
