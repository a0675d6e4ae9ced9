// Pointer events: mouse events for the mouse and touch events for fingers, both carrying the pointer's id and its
// point on the stage. The mouse's id is MOUSE_POINTER_ID (0); touch ids are the host's, one per finger.
#pragma once

#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace rt {

class DisplayObject;

enum class PointerKind { Mouse, Touch };

inline constexpr int MOUSE_POINTER_ID = 0;

class PointerEvent : public Event {
 public:
  PointerEvent(std::string type, bool bubbles, PointerKind kind, int touchPointID, Point stagePoint)
      : Event(std::move(type), bubbles), kind_(kind), touchPointID_(touchPointID), stage_(stagePoint) {}

  PointerKind kind() const { return kind_; }
  int touchPointID() const { return touchPointID_; }
  double stageX() const { return stage_.x; }
  double stageY() const { return stage_.y; }
  Point stagePoint() const { return stage_; }
  // The point in the content space of the current target (of the target once dispatch is over).
  Point localPoint() const;
  double localX() const { return localPoint().x; }
  double localY() const { return localPoint().y; }
  // The point in the content space of any object.
  Point localPointIn(const DisplayObject& space) const;

 private:
  PointerKind kind_;
  int touchPointID_;
  Point stage_;
};

class MouseEvent : public PointerEvent {
 public:
  MouseEvent(std::string type, bool bubbles, Point stagePoint)
      : PointerEvent(std::move(type), bubbles, PointerKind::Mouse, MOUSE_POINTER_ID, stagePoint) {}
};

class TouchEvent : public PointerEvent {
 public:
  TouchEvent(std::string type, bool bubbles, int touchPointID, Point stagePoint)
      : PointerEvent(std::move(type), bubbles, PointerKind::Touch, touchPointID, stagePoint) {}
};

}  // namespace rt
