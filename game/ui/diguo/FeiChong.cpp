/*
 * A press counts the dispenser's living objects, picks a class name at random and lets the new
 * object go in the dispenser's own parent. The weak pointers in made_ are the shared state: they
 * count the objects without keeping them alive.
 */
#include "game/ui/diguo/FeiChong.h"

#include <algorithm>
#include <random>
#include <string>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.FeiChong", FeiChong);
RT_REGISTER_CLASS("ui.diguo.JiangBei", JiangBei);

void FeiChong::onCreated() {
  stop();
  press_ = MouseTouch::addEventListener<FeiChong>(*this, rt::events::MOUSE_DOWN,
                                                  std::static_pointer_cast<FeiChong>(shared()),
                                                  [](FeiChong& f, rt::Event& e) { f.onPress(e); });
}

// Drops expired entries before counting. As onPress adds one only below the limit, the list never
// holds more than MAX_ALIVE.
std::size_t FeiChong::aliveCount() {
  std::erase_if(made_, [](const std::weak_ptr<base::InteractiveObj>& w) { return w.expired(); });
  return made_.size();
}

void FeiChong::onPress(rt::Event& e) {
  e.stopPropagation();
  if (aliveCount() >= MAX_ALIVE) {
    rt::trace("ui.diguo.FeiChong",
              std::to_string(MAX_ALIVE) + " of its objects are in the hall, the press gives nothing");
    return;
  }
  controller::sound::SoundCtrller::getInstance()->showClickFx();
  auto layer = parent();
  if (!layer) return;
  // Both ends are included, hence size - 1: indexes 0 to 4. Each class name has 1 chance in 5, so
  // a coin of either kind comes 2 times in 5.
  const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(KINDS.size()) - 1)(core::random());
  auto obj = rt::Library::instance().createAs<base::InteractiveObj>(KINDS[static_cast<std::size_t>(pick)]);
  if (!obj) return;
  const rt::Point at = MouseTouch::getLocalPt(e, *layer);
  obj->setX(at.x);
  obj->setY(at.y);
  obj->canReborn = false;
  layer->addChild(obj);
  made_.push_back(obj);
  obj->moveByAndRelease({0, -DROP_OUT}, nullptr);
}

}  // namespace ui::diguo
