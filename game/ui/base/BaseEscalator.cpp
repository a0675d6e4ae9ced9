/*
 * Takes what is let go on the escalator: canAcceptItem() judges the place, then handleDrop() moves
 * the object into the escalator's container and either hands a character to a lane or settles any
 * other item. The thresholds start at zero, so the owner has to set them before drops arrive.
 */
#include "game/ui/base/BaseEscalator.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/SortChildren.h"
#include "game/ui/f1/AutoEscalator.h"
#include "game/vo/RewardData.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.BaseEscalator", BaseEscalator);

BaseEscalator::BaseEscalator() {
  disacceptableList.clear();
}

void BaseEscalator::onCreated() {
  DropContainer::onCreated();
  down_ = getChildByNameAs<f1::AutoEscalator>("down");
  up_ = getChildByNameAs<f1::AutoEscalator>("up");
  container_ = rt::makeObject<rt::Sprite>();
  addChild(container_);
  childContainers.push_back(container_);
}

bool BaseEscalator::canAcceptItem(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj) return false;
  if (obj->type == vo::ItemType::PERSON) {
    const rt::Point p = getLocalPt(*obj);
    // With personX 100, personY 50 and personX2 20, the point (80, 60) passes, (80, 40) fails and
    // (10, 40) passes.
    return (p.x < personX && p.y > personY) || p.x <= personX2;
  }
  const rt::Rectangle r = obj->getValidRect(*this);
  return (r.bottom() > objPt1.y && r.right() < objPt1.x) || (r.bottom() > objPt2.y && r.right() < objPt2.x) ||
         r.right() < objLeft;
}

void BaseEscalator::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj || !container_) return;
  const rt::Point p = getLocalPt(*obj);
  // Converted while the object still has its old parent; after addChild() the same numbers would
  // mean another place and the object would jump.
  rt::Point at{obj->x(), obj->y()};
  if (auto parent = obj->parent()) at = parent->localTo(*container_, at);
  if (auto hall = IHall::holding(*obj)) hall->removeItem(obj);
  container_->addChild(obj);
  obj->setX(at.x);
  obj->setY(at.y);

  if (obj->type == vo::ItemType::PERSON) {
    controller::sound::SoundCtrller::getInstance()->showFx("FX_ESLATOR");
    auto medals = vo::RewardsCollection::getInstance();
    if (!medals->hasGot(MEDAL)) medals->show(MEDAL);
    auto lane = down_ && up_ ? (p.y > personLiftY ? down_ : up_) : (down_ ? down_ : up_);
    // With neither lane present the character stays in the container where it was let go.
    if (lane) lane->handle(obj);
    return;
  }
  const rt::Rectangle r = obj->getValidRect(*container_);
  // With objBaseX 100 and objBaseY 200, a rectangle with left edge 70 and bottom 210 moves 30
  // right and 0 down. Nothing is pushed left or up.
  const rt::Point by{r.x < objBaseX ? objBaseX - r.x : 0, r.bottom() < objBaseY ? objBaseY - r.bottom() : 0};
  obj->moveBy(by.x, by.y);
  SortChildren::sort(container_, obj, by);
}

// Unlike handleDrop(), this does not fall back to the other lane: if the one for `dir` is missing,
// nothing happens.
void BaseEscalator::handleAutoPerson(const std::shared_ptr<InteractiveObj>& person, int dir) {
  auto lane = dir == 1 ? down_ : up_;
  if (lane) lane->antiHandle(person);
}

}  // namespace ui::base
