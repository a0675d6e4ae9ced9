/*
 * Turns a tapped box into its content. handleAsClick() puts the stored gift, or one of three
 * picked at random, in the box's place, removes the box, and then dispatches a drop event from the
 * content, aimed at the drop target the box was resting in.
 */
#include "game/ui/common/GiftBox.h"

#include <random>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/IHall.h"
#include "game/vo/Constant.h"
#include "runtime/Library.h"

namespace ui::common {

RT_REGISTER_CLASS("ui.common.GiftBox", GiftBox);

namespace {
constexpr const char* SURPRISES[] = {"ui.gygm.GiftItem1", "ui.gygm.GiftItem2", "ui.gygm.GiftItem3"};

std::shared_ptr<ui::base::InteractiveObj> surprise() {
  // Both bounds are inclusive and must match the three entries of SURPRISES.
  const int pick = std::uniform_int_distribution<int>(0, 2)(core::random());
  return rt::Library::instance().createAs<ui::base::InteractiveObj>(SURPRISES[pick]);
}

// The drop target whose holder the box rests in: the first ancestor below the hall that takes drops.
std::shared_ptr<ui::base::IDropHandler> holderOf(const rt::DisplayObject& box) {
  for (auto p = box.parent(); p; p = p->parent()) {
    // Tested before the drop role, so a hall that takes drops itself is not returned as the
    // holder.
    if (dynamic_cast<ui::base::IHall*>(p.get())) return nullptr;
    if (auto handler = std::dynamic_pointer_cast<ui::base::IDropHandler>(p)) return handler;
  }
  return nullptr;
}
}  // namespace

GiftBox::GiftBox() {
  type = vo::ItemType::GIFT_BOX;
  gotoAndStop(1);
}

void GiftBox::showTransformAni() {
  // A clip still attached from an earlier call is removed, so two never show at once.
  if (auto old = ani_.lock())
    if (auto p = old->parent()) p->removeChild(old);
  auto clip = playOnce(*this, PACK_ANI);
  ani_ = clip;
}

void GiftBox::handleAsClick() {
  InteractiveObj::handleAsClick();
  controller::sound::SoundCtrller::getInstance()->showFx("FX_DO_UNPACK");
  // Removing the box from its parent could otherwise free it while this method is still running.
  auto keep = self();
  auto content = gift ? gift : surprise();
  auto p = parent();
  // Looked up now, because the search climbs from the box's parent, which it loses below.
  auto holder = holderOf(*this);
  if (content && p) {
    content->setX(x());
    content->setY(y());
    p->addChild(content);
  }
  if (auto hall = ui::base::IHall::holding(*this)) hall->removeItem(keep);
  if (p) p->removeChild(keep);
  if (content) {
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = content;
    item->touchedPoint = {content->x(), content->y()};
    // Without a parent to convert through, the point is passed on as it is.
    item->curPoint = content->parent() ? content->parent()->localToGlobal(item->touchedPoint) : item->touchedPoint;
    events::DragEvent evt(events::msg::DRAG_DROP, item, std::dynamic_pointer_cast<rt::DisplayObject>(holder));
    content->dispatchEvent(evt);
    content->giftIn();
  }
  destroy();
}

void GiftBox::destroy() {
  InteractiveObj::destroy();
  // Drops the box's own reference; handleAsClick() still holds the gift in content until it
  // returns.
  gift = nullptr;
}

}  // namespace ui::common
