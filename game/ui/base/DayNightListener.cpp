/*
 * Flips the shared state before broadcasting it, so a listener that calls isDay() during the
 * message reads the same value as the payload's "day".
 */
#include "game/ui/base/DayNightListener.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Singletons.h"

namespace ui::base {

std::shared_ptr<DayNightListener> DayNightListener::getInstance() {
  return core::Singletons::get<DayNightListener>();
}

void DayNightListener::change() {
  isDay_ = !isDay_;
  controller::sound::SoundCtrller::getInstance()->showFx(SWITCH_SOUND);
  core::Record info;
  info.set("day", isDay_);
  listener.broadcast(events::msg::DAYNIGHT, info);
}

}  // namespace ui::base
