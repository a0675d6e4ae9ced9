// Events and their dispatch: a record with a type that travels, for display objects, from the display root down to
// its target and, when it bubbles, back up. Game records (a free-form data event, a drag event) derive from Event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class EventDispatcher;
class DisplayObject;

// Names of the runtime's own events.
namespace events {
inline constexpr const char* ADDED = "added";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* CLICK = "click";
inline constexpr const char* ROLL_OUT = "rollOut";
inline constexpr const char* ROLL_OVER = "rollOver";
inline constexpr const char* TOUCH_BEGIN = "touchBegin";
inline constexpr const char* TOUCH_MOVE = "touchMove";
inline constexpr const char* TOUCH_END = "touchEnd";
inline constexpr const char* TOUCH_TAP = "touchTap";
inline constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
inline constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
}  // namespace events

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventPhase eventPhase() const { return phase_; }

  // Valid while the event is being dispatched; currentTarget is cleared when dispatch ends.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  // The target or current target as a shared display object (null when it is something else, or has gone).
  std::shared_ptr<DisplayObject> targetObject() const;
  std::shared_ptr<DisplayObject> currentTargetObject() const;

  // The rest of the current object's listeners still run; the next objects on the path do not.
  void stopPropagation() { stopped_ = true; }
  // No further listener runs, not even on the current object.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool isPropagationStopped() const { return stopped_; }

  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  std::weak_ptr<EventDispatcher> targetRef_;
  std::weak_ptr<EventDispatcher> currentTargetRef_;
  bool stopped_ = false;
  bool stoppedNow_ = false;
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Higher priorities run first; equal priorities in the order added. Returns the id that removes the listener.
  ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0);

  // A listener bound to a receiver held weakly: once the receiver has gone it is never called (and is swept).
  template <class R>
  ListenerId addEventListener(const std::string& type, const std::shared_ptr<R>& receiver,
                              std::function<void(R&, Event&)> fn, bool useCapture = false, int priority = 0) {
    std::weak_ptr<R> weak = receiver;
    return addEntry(
        type,
        [weak, fn = std::move(fn)](Event& e) {
          if (auto r = weak.lock()) fn(*r, e);
        },
        useCapture, priority, std::weak_ptr<const void>(receiver), true);
  }

  void removeEventListener(const std::string& type, ListenerId id);
  // Removes every listener of a type (both phases).
  void removeEventListeners(const std::string& type);
  bool hasEventListener(const std::string& type) const;

  // Dispatches with this object as the target. Returns false when a listener stopped the event.
  bool dispatchEvent(Event& event);

 protected:
  // The next object on the propagation path; display objects answer their parent.
  virtual std::shared_ptr<EventDispatcher> propagationParent() const { return nullptr; }
  // Called when the first listener of a type arrives; display objects join the enter-frame list here.
  virtual void listenerTypeAdded(const std::string& type) {}
  // Runs this object's listeners of one phase (capture listeners, or the others).
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Record {
    ListenerId id;
    Listener fn;
    bool capture;
    int priority;
    bool hasOwner;
    std::weak_ptr<const void> owner;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Record>>;
  struct TypeEntry {
    std::string type;
    // Copy on write: a dispatch keeps its own reference, so changes during it never shift what it walks.
    std::shared_ptr<List> list;
  };

  ListenerId addEntry(const std::string& type, Listener fn, bool capture, int priority, std::weak_ptr<const void> owner,
                      bool hasOwner);
  TypeEntry* find(const std::string& type);
  const TypeEntry* find(const std::string& type) const;
  static List& writable(TypeEntry& entry);

  std::vector<TypeEntry> listeners_;
};

}  // namespace rt
