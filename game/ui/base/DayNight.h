// A day picture with its night picture in front: the night picture is clear by day and opaque by night, and
// fades whenever the state changes.
#pragma once

#include <memory>

#include "game/core/Record.h"
#include "runtime/DisplayObject.h"

namespace ui::base {

class DayNight : public rt::Sprite {
 public:
  static constexpr double FADE_SECONDS = 0.3;

  // Adds both pictures and follows the day/night state from then on.
  static std::shared_ptr<DayNight> create(const std::shared_ptr<rt::DisplayObject>& day,
                                          const std::shared_ptr<rt::DisplayObject>& night);

  void changeDayNight() {}
  const std::shared_ptr<rt::DisplayObject>& dayView() const { return day_; }
  const std::shared_ptr<rt::DisplayObject>& nightView() const { return night_; }

 private:
  void onDayNight(core::Record& info);

  std::shared_ptr<rt::DisplayObject> day_;
  std::shared_ptr<rt::DisplayObject> night_;
};

}  // namespace ui::base
