/*
 * Stacks a night picture over a day picture and fades only the night one, so the day picture needs
 * no change of its own.
 */
#include "game/ui/base/DayNight.h"

#include "game/ui/base/DayNightListener.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Tween.h"

namespace ui::base {

std::shared_ptr<DayNight> DayNight::create(const std::shared_ptr<rt::DisplayObject>& day,
                                           const std::shared_ptr<rt::DisplayObject>& night) {
  auto pair = rt::makeObject<DayNight>();
  pair->day_ = day;
  pair->night_ = night;
  if (day) pair->addChild(day);
  if (night) {
    pair->addChild(night);
    // The starting state is set at once; only later changes fade.
    night->setAlpha(DayNightListener::getInstance()->isDay() ? 0 : 1);
  }
  DayNightListener::getInstance()->addListener(&DayNight::onDayNight, pair);
  return pair;
}

void DayNight::onDayNight(core::Record& info) {
  if (!night_) return;
  auto& tweens = rt::TweenEngine::getInstance();
  // A fade still running is stopped first, so a quick second switch does not leave two tweens
  // pulling the same alpha.
  tweens.killTweensOf(night_, false);
  tweens.to(night_, FADE_SECONDS, {{rt::prop::ALPHA, info.boolean("day") ? 0.0 : 1.0}});
}

}  // namespace ui::base
