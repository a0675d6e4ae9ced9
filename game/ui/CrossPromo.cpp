#include "game/ui/CrossPromo.h"

#include "game/LibraryInstance.h"
#include "game/ui/ScreenFollow.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.CrossPromo", ui::CrossPromo);

namespace ui {

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  return libraryInstance<CrossPromo>("ui.CrossPromo");
}

void CrossPromo::onCreated() {
  stop();
  setVisible(false);
  for (const char* hidden : {"btnCollection", "btnMap", "btnBack", "btnMore", "btnHome"}) show(hidden, false);
  followScreenWhileShown(shared(), [this] { letterbox(*this); });
}

void CrossPromo::show(const char* child, bool visible) {
  if (auto c = getChildByName(child)) c->setVisible(visible);
}

void CrossPromo::setAsGame(bool b) {
  isGame_ = b;
  for (const char* hidden : {"btnHome", "btnMap", "btnBack"}) show(hidden, false);
  for (const char* titleOnly : {"btnPrivacy", "btnRate", "cp"}) show(titleOnly, !b);
  setVisible(true);
}

}  // namespace ui
