// Easing curves for tweens: each maps the elapsed part t of a tween (0..1) to the part of the way covered.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a finished tween lands on its end value;
// in between some overshoot (back, elastic). The closed forms, with t in 0..1:
//
//   linear          t
//   quadIn          t^2
//   quadOut         t (2 - t)                                      the default when a tween names none
//   quadInOut       2 t^2 for t < 1/2, else 1 - 2 (1 - t)^2
//   backIn(s)       t^2 ((s + 1) t - s)                            s is the overshoot, 1.70158 unless given
//   backOut(s)      u^2 ((s + 1) u + s) + 1 with u = t - 1
//   backInOut(s)    with k = 1.525 s and v = 2t: v^2 ((k + 1) v - k) / 2 for v < 1,
//                   else (w^2 ((k + 1) w + k) + 2) / 2 with w = v - 2
//   elasticIn(a,p)  -(a 2^(10u) sin((u - c) 2 pi / p)) with u = t - 1
//   elasticOut(a,p) a 2^(-10t) sin((t - c) 2 pi / p) + 1
//   elasticInOut    with v = 2t, u = v - 1: -(a 2^(10u) sin((u - c) 2 pi / p)) / 2 for v < 1,
//                   else a 2^(-10u) sin((u - c) 2 pi / p) / 2 + 1
//
// For the elastic curves a is the amplitude (values below 1 count as 1) and p the period as a part of the
// tween's duration (0.3 for in and out, 0.45 for in-out unless given); c = p / 4 when a is 1,
// else p / (2 pi) asin(1 / a), which keeps the curve continuous at its ends.
#pragma once

namespace rt {

class Ease {
 public:
  static constexpr double BACK_OVERSHOOT = 1.70158;
  static constexpr double ELASTIC_PERIOD = 0.3;
  static constexpr double ELASTIC_IN_OUT_PERIOD = 0.45;

  // A default-made ease is the quadratic ease-out.
  constexpr Ease() = default;

  static constexpr Ease linear() { return Ease(&linearCurve); }
  static constexpr Ease quadIn() { return Ease(&quadInCurve); }
  static constexpr Ease quadOut() { return Ease(&quadOutCurve); }
  static constexpr Ease quadInOut() { return Ease(&quadInOutCurve); }
  static constexpr Ease backIn(double overshoot = BACK_OVERSHOOT) { return Ease(&backInCurve, overshoot); }
  static constexpr Ease backOut(double overshoot = BACK_OVERSHOOT) { return Ease(&backOutCurve, overshoot); }
  static constexpr Ease backInOut(double overshoot = BACK_OVERSHOOT) { return Ease(&backInOutCurve, overshoot); }
  static constexpr Ease elasticIn(double amplitude = 1, double period = ELASTIC_PERIOD) {
    return Ease(&elasticInCurve, amplitude, period);
  }
  static constexpr Ease elasticOut(double amplitude = 1, double period = ELASTIC_PERIOD) {
    return Ease(&elasticOutCurve, amplitude, period);
  }
  static constexpr Ease elasticInOut(double amplitude = 1, double period = ELASTIC_IN_OUT_PERIOD) {
    return Ease(&elasticInOutCurve, amplitude, period);
  }

  double operator()(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve_(t, p1_, p2_);
  }

 private:
  using Curve = double (*)(double t, double p1, double p2);
  constexpr explicit Ease(Curve curve, double p1 = 0, double p2 = 0) : curve_(curve), p1_(p1), p2_(p2) {}

  static double linearCurve(double t, double, double);
  static double quadInCurve(double t, double, double);
  static double quadOutCurve(double t, double, double);
  static double quadInOutCurve(double t, double, double);
  static double backInCurve(double t, double s, double);
  static double backOutCurve(double t, double s, double);
  static double backInOutCurve(double t, double s, double);
  static double elasticInCurve(double t, double a, double p);
  static double elasticOutCurve(double t, double a, double p);
  static double elasticInOutCurve(double t, double a, double p);

  Curve curve_ = &quadOutCurve;
  double p1_ = 0;
  double p2_ = 0;
};

}  // namespace rt
