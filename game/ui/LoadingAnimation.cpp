#include "game/ui/LoadingAnimation.h"

#include "game/events/Messages.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.LoadingAnimation", ui::LoadingAnimation);

namespace ui {

void LoadingAnimation::onCreated() {
  addFrameScript(END_FRAME, [this] {
    stop();
    auto keep = shared();  // the shell removes the loading screen from inside its listener
    rt::Event done(events::msg::LOAD_COMPLETED, true);
    dispatchEvent(done);
  });
}

}  // namespace ui
