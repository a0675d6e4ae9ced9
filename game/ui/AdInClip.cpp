#include "game/ui/AdInClip.h"

#include "game/vo/OSInfo.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.AdInClip", ui::AdInClip);

namespace ui {

void AdInClip::onCreated() {
  // What its first frame did in the editor: stay on that frame, hidden on iOS.
  stop();
  setVisible(!vo::OSInfo::isIOS());
}

}  // namespace ui
