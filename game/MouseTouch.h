// The input adapter through which screens and scene objects register for pointer input. Code names the mouse
// events (rt::events::MOUSE_DOWN, MOUSE_MOVE, MOUSE_UP, CLICK); in touch mode the adapter registers for the
// matching touch events, so that each finger is a pointer of its own with its own id.
//
// Touch mode is on when the operating system's name does not contain "Windows" and the device supports touch.
// A desktop in touch mode may still have a mouse: the runtime delivers the mouse as mouse events and fingers as
// touch events, never one as the other, so in touch mode the adapter registers under both names, and the mouse
// keeps working with touch id -9999 (getTouchID) while each finger keeps its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

class MouseTouch {
 public:
  // What one addEventListener registered, for removeEventListener.
  struct Registration {
    std::string type;
    rt::ListenerId id = 0;
    std::string mouseType;  // empty unless the mouse is heard beside the touches
    rt::ListenerId mouseId = 0;
  };

  // Decides the mode and fills the name map. Called first of all at start-up.
  static void init();
  static bool isNative();
  // Mouse event names to the touch names registered in touch mode.
  static const std::map<std::string, std::string>& reflectObj();

  static Registration addEventListener(rt::EventDispatcher& obj, const std::string& eventName, rt::Listener listener);
  // The listener runs on `receiver`, held weakly: once it has gone it is never called.
  template <class R>
  static Registration addEventListener(rt::EventDispatcher& obj, const std::string& eventName,
                                       const std::shared_ptr<R>& receiver, std::function<void(R&, rt::Event&)> fn) {
    std::weak_ptr<R> weak = receiver;
    return addEventListener(obj, eventName, [weak, fn = std::move(fn)](rt::Event& e) {
      if (auto r = weak.lock()) fn(*r, e);
    });
  }
  static void removeEventListener(rt::EventDispatcher& obj, const Registration& registration);

  // The event's touch point id; DEFAULT_TOUCHED_ID (-9999) for the mouse and any other event.
  static int getTouchID(const rt::Event& evt);
  // The event's stage point in `c`'s space ((0, 0) for an event without a point).
  static rt::Point getLocalPt(const rt::Event& evt, const rt::DisplayObject& c);
  // The event's stage point ((0, 0) for an event without a point).
  static rt::Point getStagePt(const rt::Event& evt);
};
