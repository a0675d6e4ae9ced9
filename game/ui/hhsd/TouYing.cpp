/*
 * Keeps the projector's hum in step with the frame that each tap leaves it on.
 */
#include "game/ui/hhsd/TouYing.h"

#include "game/controller/sound/ViewAndSound.h"
#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.TouYing", TouYing);

void TouYing::handleClick() {
  // The base steps the frame first, because the test below reads the frame the tap led to.
  Click2Loop::handleClick();
  auto ambient = controller::sound::ViewAndSound::getInstance();
  if (currentFrame() == 1)
    ambient->removeItem(RUNNING_FX);
  else
    ambient->addItem(shared(), RUNNING_FX);
}

}  // namespace ui::hhsd
