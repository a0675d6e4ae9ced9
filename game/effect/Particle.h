// The motion of one emitted sprite: it flies off at an angle, falls under gravity, scales and fades toward its end
// values over its life span, then fades out to transparent over `fadeOut` ms. It ends early once it is beyond a
// bound and still moving outward. Every tick is one step of its life, whatever the tick's length.
#pragma once

#include <memory>
#include <optional>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace effect {

class Particle {
 public:
  // No bound on that side when empty.
  struct Bounds {
    std::optional<double> minX, minY, maxX, maxY;
  };

  // `angle` in radians, `speed` in px per second, `gravity` in px per second squared, `lifes` and `fadeOut` in ms.
  Particle(const std::shared_ptr<rt::DisplayObject>& view, double angle, double speed, const rt::Point& gravity,
           int lifes, double startAlpha, double endAlpha, double startScale, double endScale, double fadeOut,
           const Bounds& bounds);

  // `dt` in milliseconds.
  void tick(double dt);
  bool isOver() const { return ended_; }
  const std::shared_ptr<rt::DisplayObject>& view() const { return view_; }

 private:
  std::shared_ptr<rt::DisplayObject> view_;
  double vx_, vy_;
  double ax_, ay_;
  int lifes_;
  double life_ = 0;
  double scale_, scaleSpeed_ = 0;
  double alpha_, alphaSpeed_ = 0;
  double fadeOut_, fadeLeft_;
  Bounds bounds_;
  bool ended_ = false;
};

}  // namespace effect
