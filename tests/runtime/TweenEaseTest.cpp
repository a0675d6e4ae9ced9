#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Ease.h"

using rt::Ease;

namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  double atQuarter;
  double atHalf;
};

// Values worked out by hand from the closed forms; s = 1.70158, k = 1.525 s.
const EaseCase EASES[] = {
    {"linear", Ease::linear(), 0.25, 0.5},
    {"default is quadOut", Ease(), 0.4375, 0.75},
    {"quadIn", Ease::quadIn(), 0.0625, 0.25},
    {"quadOut", Ease::quadOut(), 0.4375, 0.75},             // t (2 - t)
    {"quadInOut", Ease::quadInOut(), 0.125, 0.5},           // 2 t^2 below one half
    {"backIn", Ease::backIn(), -0.0641365625, -0.0876975},  // t^2 ((s + 1) t - s)
    {"backOut", Ease::backOut(), 0.8174096875, 1.0876975},  // 1 - backIn(1 - t)
    {"backInOut", Ease::backInOut(), -0.09968184375, 0.5},
    // Amplitude 1, period 0.3, shift 0.075: the sines land on +-1/2 and 1.
    {"elasticIn", Ease::elasticIn(), -std::exp2(-7.5), -std::exp2(-5) / 2},
    {"elasticOut", Ease::elasticOut(), 1 - std::exp2(-2.5) / 2, 1 + std::exp2(-5) / 2},
    {"elasticInOut", Ease::elasticInOut(), 0.011969444423734025, 0.5},
    // Amplitude 1.6: shift = 0.3 / (2 pi) asin(1 / 1.6).
    {"elasticOut amplitude 1.6", Ease::elasticOut(1.6), 0.720398420591952, 0.9818229567925251},
    // An amplitude below 1 counts as 1.
    {"elasticOut amplitude 0.5", Ease::elasticOut(0.5), 1 - std::exp2(-2.5) / 2, 1 + std::exp2(-5) / 2},
};

TEST(Ease, SamplePointsMatchClosedFormsAndEndpointsAreExact) {
  for (const EaseCase& c : EASES) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.ease(0), 0.0);
    EXPECT_EQ(c.ease(1), 1.0);
    EXPECT_NEAR(c.ease(0.25), c.atQuarter, 1e-12);
    EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-12);
    // Outside 0..1 a curve holds its end, so a late step never overshoots past the end value.
    EXPECT_EQ(c.ease(-0.5), 0.0);
    EXPECT_EQ(c.ease(1.5), 1.0);
  }
}

TEST(Ease, OvershootAndPeriodChangeTheCurve) {
  EXPECT_NEAR(Ease::backOut(0)(0.5), 0.875, 1e-12);  // no overshoot: a cubic ease-out, 1 - (1/2)^3
  // Period 0.5, shift 0.125: the sine is at its top a quarter of the way.
  EXPECT_NEAR(Ease::elasticOut(1, 0.5)(0.25), 1 + std::exp2(-2.5), 1e-12);
}

}  // namespace
