// The museum's one day/night state for the whole run. Every run starts by day and nothing of it is stored. Night
// layers, day/night pictures and the switches of the empire hall follow it through its "DAYNIGHT" message, whose
// payload key `day` holds the new state.
#pragma once

#include <memory>

#include "game/core/Channel.h"
#include "game/events/Messages.h"

namespace ui::base {

class DayNightListener : public core::Channel {
 public:
  static constexpr const char* SWITCH_SOUND = "FX_SWITCH_DAY_NIGHT";

  DayNightListener() : core::Channel(events::msg::DAYNIGHT) {}
  static std::shared_ptr<DayNightListener> getInstance();

  bool isDay() const { return isDay_; }
  // Flips the state, plays the switch sound, then tells every listener.
  void change();

 private:
  bool isDay_ = true;
};

}  // namespace ui::base
