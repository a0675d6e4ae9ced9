/*
 * Checks the matrix by its effect on points: an inverse brings them back, and the order of a
 * concatenation matters.
 */
#include <gtest/gtest.h>

#include "runtime/Geometry.h"

using rt::Matrix;
using rt::Point;

TEST(Matrix, InverseUndoesRotationScaleAndTranslation) {
  const double rad = 30 * M_PI / 180;
  Matrix m(2 * std::cos(rad), 2 * std::sin(rad), -3 * std::sin(rad), 3 * std::cos(rad), 15, -7);
  for (Point p : {Point{0, 0}, Point{10, -4}, Point{-250.5, 1e3}}) {
    Point q = m.inverted().transformPoint(m.transformPoint(p));
    EXPECT_NEAR(q.x, p.x, 1e-9);
    EXPECT_NEAR(q.y, p.y, 1e-9);
  }
}

TEST(Matrix, ConcatenationAppliesLeftThenRight) {
  Matrix scale(2, 0, 0, 2, 0, 0), move(1, 0, 0, 1, 5, 0);
  // Scaling first gives (2, 2), then (7, 2); moving first gives (6, 1), then (12, 2).
  EXPECT_EQ(scale.concatenated(move).transformPoint({1, 1}), Point(7, 2));
  EXPECT_EQ(move.concatenated(scale).transformPoint({1, 1}), Point(12, 2));
}
