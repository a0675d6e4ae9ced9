/*
 * A tap only asks the shared day and night listener to change; the picture follows when the news
 * comes back through onDayNight. That keeps the window and the skylight in step whichever was
 * tapped.
 */
#include "game/ui/diguo/Window1.h"

#include "game/ui/base/DayNightListener.h"
#include "runtime/Library.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.Window1", Window1);
RT_REGISTER_CLASS("ui.diguo.TianChuang", TianChuang);

void Window1::onCreated() {
  stop();
  auto listener = base::DayNightListener::getInstance();
  // The current state is read once here, since onDayNight only brings later changes.
  showSky(listener->isDay());
  auto self = std::static_pointer_cast<Window1>(shared());
  listener->addListener(&Window1::onDayNight, self);
  tap_ = MouseClick::create(self, &Window1::onTap, self);
}

void Window1::onTap(const rt::Point&) {
  base::DayNightListener::getInstance()->change();
}

void Window1::onDayNight(core::Record& r) {
  showSky(r.boolean("day"));
}

void Window1::showSky(bool day) {
  if (auto view = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("view"))) view->gotoAndStop(day ? 1 : 2);
}

}  // namespace ui::diguo
