// One motion target of a draggable object: the property it drives, the value it goes to, and for a y target the
// planned fall height (target y minus the object's y when the move was asked for).
#pragma once

namespace vo {

struct PropVo {
  enum class Prop { X, Y, ROTATION };

  Prop prop = Prop::X;
  double value = 0;
  double distance = 0;

  // An x or y target (what stopMove removes and isStatic looks for).
  bool isPosition() const { return prop != Prop::ROTATION; }
};

}  // namespace vo
