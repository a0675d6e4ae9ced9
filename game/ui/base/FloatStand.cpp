/*
 * Lends out items and takes them back, using the visibility of the slot children as the record of
 * what is in stock. onCreated wires a press listener to each slot found, handOut swaps the slot
 * for a new item already being dragged, and handleDrop reverses this. The slot name stored in the
 * item links the two halves.
 */
#include "game/ui/base/FloatStand.h"

#include "game/events/DragEvent.h"
#include "game/ui/base/FloatingItem.h"
#include "game/ui/base/IHall.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::base {

FloatStand::FloatStand(Kind kind) : kind_(std::move(kind)) {
  // With a non-empty acceptableList the inherited refusal list is not consulted, so this one type
  // is all that passes.
  acceptableList = {kind_.type};
}

void FloatStand::onCreated() {
  DropContainer::onCreated();
  // The slots are the stand's own children, so a strong reference in their listeners would form an
  // ownership cycle.
  std::weak_ptr<FloatStand> weak = std::static_pointer_cast<FloatStand>(shared());
  for (const auto& slot : kind_.slots) {
    auto child = getChildByName(slot);
    if (!child) continue;
    presses_.push_back(MouseTouch::addEventListener(*child, rt::events::MOUSE_DOWN, [weak, slot](rt::Event& e) {
      if (auto me = weak.lock()) me->handOut(e, slot);
    }));
  }
}

void FloatStand::handOut(rt::Event& e, const std::string& slot) {
  auto child = getChildByName(slot);
  if (!child || !child->visible()) return;
  e.stopPropagation();
  // Only the last character counts: a slot "item3" with the prefix "Ball" gives "Ball3". Slot
  // names must not be empty.
  const std::string name = kind_.classPrefix + slot.substr(slot.size() - 1);
  auto item = rt::Library::instance().createAs<FloatingItem>(name);
  if (!item) {
    rt::trace(qualifiedName(*this), "no floating item " + name);
    return;
  }
  // Hidden only once the item exists, so a failed creation leaves the slot shown and ready for
  // another press.
  child->setVisible(false);
  auto record = std::make_shared<vo::TouchedPointItem>();
  record->view = item;
  record->touchedId = MouseTouch::getTouchID(e);
  record->curPoint = MouseTouch::getStagePt(e);
  // In the stand's space, because the item becomes its child; its registration point thus starts
  // under the finger.
  record->touchedPoint = globalToLocal(record->curPoint);
  item->targetName = slot;
  item->setX(record->touchedPoint.x);
  item->setY(record->touchedPoint.y);
  addChild(item);
  events::DragEvent drag(events::msg::DRAG_START, record);
  item->dispatchEvent(drag);
}

std::shared_ptr<rt::DisplayObject> FloatStand::slotOf(const FloatingItem& item) const {
  for (const auto& slot : kind_.slots)
    if (slot == item.targetName) return getChildByName(slot);
  return nullptr;
}

bool FloatStand::canAcceptItem(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<FloatingItem>();
  if (!obj) return false;
  auto slot = slotOf(*obj);
  if (!slot || (kind_.refusesFilledSlot && slot->visible())) return false;
  return obj->getValidRect(*this).intersects(kind_.zone);
}

void FloatStand::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<FloatingItem>();
  auto slot = obj ? slotOf(*obj) : nullptr;
  if (!slot) return;
  obj->setX(0);
  obj->setY(0);
  slot->setVisible(true);
  // Given back for good: nothing of the item stays registered or on the display.
  if (auto hall = IHall::holding(*obj)) hall->removeItem(obj);
  // The item leaves its parent last, since the hall is looked up through that parent.
  obj->destroy();
  if (auto p = obj->parent()) p->removeChild(obj);
}

}  // namespace ui::base
