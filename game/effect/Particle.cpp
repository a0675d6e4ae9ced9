/*
 * Moves, scales and fades one sprite by elapsed time. Ticks fly it while life_ is below lifes_,
 * then fade it while fadeLeft_ is above zero, and the tick after that sets ended_. Once ended_ is
 * set, by age or by a bound, tick changes nothing more.
 */
#include "game/effect/Particle.h"

#include <algorithm>
#include <cmath>

namespace effect {

Particle::Particle(const std::shared_ptr<rt::DisplayObject>& view, double angle, double speed, const rt::Point& gravity,
                   int lifes, double startAlpha, double endAlpha, double startScale, double endScale, double fadeOut,
                   const Bounds& bounds)
    : view_(view),
      vx_(speed * std::cos(angle)),
      vy_(speed * std::sin(angle)),
      ax_(gravity.x),
      ay_(gravity.y),
      lifes_(lifes),
      scale_(startScale),
      alpha_(startAlpha),
      fadeOut_(fadeOut),
      fadeLeft_(fadeOut),
      bounds_(bounds) {
  // A life of no length has no speed of change: it ends on its first tick.
  if (lifes_ > 0) {
    // From 1 to 3 over 1000 ms this is 0.002 per ms, so a 40 ms tick adds 0.08.
    scaleSpeed_ = (endScale - startScale) / lifes_;
    alphaSpeed_ = (endAlpha - startAlpha) / lifes_;
  }
  view_->setScaleX(scale_);
  view_->setScaleY(scale_);
  view_->setAlpha(alpha_);
}

void Particle::tick(double dt) {
  if (ended_) return;
  if (life_ < lifes_) {
    double f = dt / 1000;
    life_ += dt;
    scale_ += scaleSpeed_ * dt;
    alpha_ = std::max(0.0, alpha_ + alphaSpeed_ * dt);
    view_->setX(view_->x() + vx_ * f);
    view_->setY(view_->y() + vy_ * f);
    view_->setScaleX(scale_);
    view_->setScaleY(scale_);
    view_->setAlpha(alpha_);
    // Velocity changes after the move, so this tick's gravity shows in the position from the next
    // tick on.
    vx_ += ax_ * f;
    vy_ += ay_ * f;
    double x = view_->x(), y = view_->y();
    const auto& b = bounds_;
    if ((b.minX && x < *b.minX && vx_ < 0) || (b.maxX && x > *b.maxX && vx_ > 0) ||
        (b.minY && y < *b.minY && vy_ < 0) || (b.maxY && y > *b.maxY && vy_ > 0))
      ended_ = true;
    return;
  }
  if (fadeLeft_ > 0) {
    fadeLeft_ -= dt;
    // With fadeOut_ at 200, a first tick of 50 ms leaves 150 and an alpha of 0.75.
    alpha_ = std::max(0.0, fadeLeft_ / fadeOut_);
    view_->setAlpha(alpha_);
    return;
  }
  ended_ = true;
}

}  // namespace effect
