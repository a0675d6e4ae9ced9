/*
 * Maps a progress t from 0 to 1 onto an eased fraction that may leave that range on the way. All
 * curves share one signature: the back curves read the second argument as overshoot, the elastic
 * ones take amplitude and period, and the rest ignore both.
 */
#include "runtime/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// The phase shift that starts the elastic swing at the right place for the amplitude; returns the amplitude
// actually used (below 1 it would not reach the end value).
double elasticShift(double& amplitude, double period) {
  // Below 1 the arcsine has no result. At exactly 1 it gives a quarter period, matching this
  // branch. The amplitude changes in place, so callers need this before computing the wave.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / TWO_PI * std::asin(1 / amplitude);
}

double elasticWave(double u, double a, double p, double c) {
  return a * std::exp2(10 * u) * std::sin((u - c) * TWO_PI / p);
}

}  // namespace

double Ease::linearCurve(double t, double, double) {
  return t;
}
double Ease::quadInCurve(double t, double, double) {
  return t * t;
}
double Ease::quadOutCurve(double t, double, double) {
  return t * (2 - t);
}
double Ease::quadInOutCurve(double t, double, double) {
  // Both halves give 0.5 at the middle.
  if (t < 0.5) return 2 * t * t;
  const double u = 1 - t;
  return 1 - 2 * u * u;
}

// Dips below zero while t is under s / (s + 1): with s = 1, t = 0.25 gives -0.03125.
double Ease::backInCurve(double t, double s, double) {
  return t * t * ((s + 1) * t - s);
}
double Ease::backOutCurve(double t, double s, double) {
  const double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}
double Ease::backInOutCurve(double t, double s, double) {
  const double k = s * 1.525;
  const double v = 2 * t;
  if (v < 1) return v * v * ((k + 1) * v - k) / 2;
  const double w = v - 2;
  return (w * w * ((k + 1) * w + k) + 2) / 2;
}

double Ease::elasticInCurve(double t, double a, double p) {
  const double c = elasticShift(a, p);
  return -elasticWave(t - 1, a, p, c);
}
double Ease::elasticOutCurve(double t, double a, double p) {
  const double c = elasticShift(a, p);
  return a * std::exp2(-10 * t) * std::sin((t - c) * TWO_PI / p) + 1;
}
double Ease::elasticInOutCurve(double t, double a, double p) {
  const double c = elasticShift(a, p);
  const double u = 2 * t - 1;
  if (u < 0) return -elasticWave(u, a, p, c) / 2;
  return a * std::exp2(-10 * u) * std::sin((u - c) * TWO_PI / p) / 2 + 1;
}

}  // namespace rt
