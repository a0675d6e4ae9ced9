// A stand of floating items (the clown's bubbles, the ward's balloons): each of its slot children shows one item.
// A press on a shown slot hides it and hands a new item of the slot's class ("<prefix><slot digit>") into the
// finger at once, the item knowing its slot by name. An item of the stand's kind whose rectangle meets the stand's
// drop zone is taken back: its slot shows again and the item is gone for good (its listeners end, nothing keeps
// it). An item that names no slot of this stand is refused, and so is one whose slot is already shown when the
// stand refuses filled slots; the hall then lets it rise as usual.
#pragma once

#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"
#include "runtime/Geometry.h"

namespace ui::base {

class FloatingItem;

class FloatStand : public DropContainer {
 public:
  struct Kind {
    vo::ItemType type;
    std::vector<std::string> slots;
    std::string classPrefix;
    rt::Rectangle zone;  // in the stand's space
    bool refusesFilledSlot;
  };

  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;

  const Kind& kind() const { return kind_; }

 protected:
  explicit FloatStand(Kind kind);
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void handOut(rt::Event& e, const std::string& slot);
  // The slot the item names, if this stand has it.
  std::shared_ptr<rt::DisplayObject> slotOf(const FloatingItem& item) const;

  Kind kind_;
  std::vector<MouseTouch::Registration> presses_;
};

}  // namespace ui::base
