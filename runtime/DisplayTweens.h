// The display-object fields that tweens animate, one accessor constant each, so that a newer tween of the same
// field takes it over from an older one.
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Tween.h"

namespace rt::prop {

inline constexpr Accessor<DisplayObject> X = accessor<&DisplayObject::x, &DisplayObject::setX>();
inline constexpr Accessor<DisplayObject> Y = accessor<&DisplayObject::y, &DisplayObject::setY>();
inline constexpr Accessor<DisplayObject> SCALE_X = accessor<&DisplayObject::scaleX, &DisplayObject::setScaleX>();
inline constexpr Accessor<DisplayObject> SCALE_Y = accessor<&DisplayObject::scaleY, &DisplayObject::setScaleY>();
inline constexpr Accessor<DisplayObject> ROTATION =
    accessor<&DisplayObject::rotation, &DisplayObject::setRotation>();
inline constexpr Accessor<DisplayObject> ALPHA = accessor<&DisplayObject::alpha, &DisplayObject::setAlpha>();

}  // namespace rt::prop
