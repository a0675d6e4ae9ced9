// The event of the drag protocol, rising to the game screen: "drag_start" when an object leaves its place and is
// now dragged, "drag_drop" when a released object is to be placed by the scene. `lastHandler` is the drop target
// that held or released the object (skipped when the scene looks for a new target), or null.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/events/Messages.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/DisplayObject.h"
#include "runtime/Event.h"

namespace events {

class DragEvent : public rt::Event {
 public:
  DragEvent(std::string type, std::shared_ptr<vo::TouchedPointItem> item,
            std::shared_ptr<rt::DisplayObject> lastHandler = nullptr, bool bubbles = true, bool cancelable = false)
      : rt::Event(std::move(type), bubbles),
        touchedPointItem(std::move(item)),
        lastHandler(std::move(lastHandler)),
        cancelable_(cancelable) {}

  bool cancelable() const { return cancelable_; }
  // A new event with the same type, flags, record and last handler, ready to be dispatched again.
  DragEvent clone() const { return DragEvent(type(), touchedPointItem, lastHandler, bubbles(), cancelable_); }

  std::shared_ptr<vo::TouchedPointItem> touchedPointItem;
  std::shared_ptr<rt::DisplayObject> lastHandler;

 private:
  bool cancelable_;
};

}  // namespace events
