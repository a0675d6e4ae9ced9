// The floor's geometry on its own: segments, no-go rectangles with their push-out policies, and no-go segments.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/disableShapes/DisableShape.h"
#include "game/vo/DisableArea.h"
#include "game/vo/DisableTrapezoid.h"
#include "game/vo/LineVo.h"

namespace {

using rt::Point;
using rt::Rectangle;
using vo::DisableArea;
using vo::DisableTrapezoid;
using vo::LineVo;

// --- segments -------------------------------------------------------------------------------------------------

TEST(LineVoTest, SlopeInterceptAndVerticalThreshold) {
  // The slope is (300 - 200) / (300 - 100) = 0.5 and the intercept 200 - 0.5 * 100 = 150.
  // getY(200) is then 0.5 * 200 + 150 = 250, and getX(250) undoes it.
  LineVo sloped({100, 200}, {300, 300});
  EXPECT_DOUBLE_EQ(sloped.k, 0.5);
  EXPECT_DOUBLE_EQ(sloped.b, 150);
  EXPECT_DOUBLE_EQ(sloped.getY(200), 250);
  EXPECT_DOUBLE_EQ(sloped.getX(250), 200);

  // Ends 0.9 px apart in x: vertical, with its x as intercept; 1 px apart is a (steep) sloped segment.
  LineVo nearlyVertical({50, 0}, {50.9, 100});
  EXPECT_TRUE(nearlyVertical.isVertical());
  // A vertical segment has NaN for k, which compares unequal even to itself, and b holds an x
  // instead of a y. Code that uses k or b has to ask isVertical() first.
  EXPECT_TRUE(std::isnan(nearlyVertical.k));
  EXPECT_DOUBLE_EQ(nearlyVertical.b, 50);
  LineVo steep({50, 0}, {51, 100});
  EXPECT_FALSE(steep.isVertical());
  EXPECT_DOUBLE_EQ(steep.k, 100);
}

TEST(LineVoTest, DegenerateReadingsAreFinite) {
  struct Case {
    const char* what;
    LineVo line;
    double arg;
    bool readX;  // getX(arg) when true, else getY(arg)
    double expected;
  };
  // The plain line formula would divide by a zero slope or use a NaN one here. Instead the smaller
  // x (horizontal) or smaller y (vertical) of the two ends comes back, whichever end is given
  // first and whatever the argument is.
  const std::vector<Case> cases = {
      {"horizontal getX on its height", LineVo({300, 500}, {100, 500}), 500, true, 100},
      {"horizontal getX off its height", LineVo({100, 500}, {300, 500}), 20, true, 100},
      {"vertical getY at its x", LineVo({80, 900}, {80, 300}), 80, false, 300},
      {"vertical getY elsewhere", LineVo({80, 300}, {80.5, 900}), 5000, false, 300},
  };
  for (const auto& c : cases) {
    double v = c.readX ? c.line.getX(c.arg) : c.line.getY(c.arg);
    EXPECT_TRUE(std::isfinite(v)) << c.what;
    EXPECT_DOUBLE_EQ(v, c.expected) << c.what;
  }
}

TEST(LineVoTest, ParseLinesJoinsConsecutivePointsFromCopies) {
  std::vector<Point> pts = {{0, 0}, {100, 50}, {200, 50}, {300, 0}};
  auto lines = LineVo::parseLines(pts);
  // Segment i joins points i and i + 1, so four points give three segments.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].pt1, Point(100, 50));
  EXPECT_EQ(lines[1].pt2, Point(200, 50));
  // Changing the source list afterwards must leave the segments where they were.
  pts[1] = {999, 999};
  EXPECT_EQ(lines[0].pt2, Point(100, 50));
  // A single point has no neighbour to join, so the result is empty and not a segment of zero
  // length.
  EXPECT_TRUE(LineVo::parseLines({{5, 5}}).empty());
}

TEST(LineVoTest, ContainXIncludesBothEnds) {
  // The first point lies to the right of the second, so the range check must not rely on the order
  // of the ends.
  LineVo l({300, 0}, {100, 100});
  EXPECT_TRUE(l.containX(100));
  EXPECT_TRUE(l.containX(300));
  EXPECT_FALSE(l.containX(99.999));
  EXPECT_FALSE(l.containX(300.001));
}

TEST(LineVoTest, AnglesLengthAndBounds) {
  LineVo l({0, 0}, {30, 40});
  EXPECT_DOUBLE_EQ(l.getLength(), 50);
  EXPECT_DOUBLE_EQ(l.getAngle(), std::atan2(40, 30));
  // getAngle2 looks from the second point back to the first, half a turn from getAngle: about
  // -2.214 against 0.927 radians.
  EXPECT_DOUBLE_EQ(l.getAngle2(), std::atan2(-40, -30));
  EXPECT_EQ(l.getRectangle(), Rectangle(0, 0, 30, 40));
  // The tolerance lies between these two: 0.0005 px past the end still counts as on the segment,
  // 0.01 px does not.
  EXPECT_TRUE(l.isPtOnLine({30.0005, 40}));
  EXPECT_FALSE(l.isPtOnLine({30.01, 40}));
}

TEST(LineVoTest, ContainPtIsOnTheStraightLineBeyondTheEnds) {
  LineVo l({0, 0}, {100, 100});
  EXPECT_TRUE(l.isContainPt({300, 300}));
  EXPECT_TRUE(l.isContainPt({0.5, 0.5}));  // within 1 px of pt1: measured towards pt2
  // Seen from the first point, one pixel off at this distance turns the direction by only about
  // 0.0017 radians, and that is already refused.
  EXPECT_FALSE(l.isContainPt({300, 301}));
  LineVo v({40, 0}, {40, 100});
  // A vertical line has no slope to test with, yet it too reaches beyond its ends: y 500 is
  // accepted on a segment that stops at 100.
  EXPECT_TRUE(v.isContainPt({40, 500}));
  EXPECT_FALSE(v.isContainPt({41, 500}));
}

TEST(LineVoTest, CrossPoints) {
  struct Case {
    const char* what;
    LineVo a, b;
    std::optional<Point> expected;
  };
  // A meeting point counts only if it lies on the segments: the diagonals of "outside the first
  // segment" would meet at (50, 50), but the first one stops at (10, 10). In "slopes within 0.001"
  // the slopes are 1 and 1.0005, which is treated as parallel. Two verticals give no point even
  // though these overlap from y 100 to 200.
  const std::vector<Case> cases = {
      {"crossing diagonals", LineVo({0, 0}, {100, 100}), LineVo({0, 100}, {100, 0}), Point(50, 50)},
      {"parallel", LineVo({0, 0}, {100, 100}), LineVo({0, 10}, {100, 110}), std::nullopt},
      {"slopes within 0.001", LineVo({0, 0}, {1000, 1000}), LineVo({0, 10}, {1000, 1010.5}), std::nullopt},
      {"outside the first segment", LineVo({0, 0}, {10, 10}), LineVo({0, 100}, {100, 0}), std::nullopt},
      {"vertical meets sloped", LineVo({50, 0}, {50, 200}), LineVo({0, 0}, {100, 100}), Point(50, 50)},
      {"sloped meets vertical", LineVo({0, 0}, {100, 100}), LineVo({50, 0}, {50, 200}), Point(50, 50)},
      {"vertical past the other's end", LineVo({150, 0}, {150, 200}), LineVo({0, 0}, {100, 100}), std::nullopt},
      {"two verticals", LineVo({50, 0}, {50, 200}), LineVo({50, 100}, {50, 300}), std::nullopt},
  };
  for (const auto& c : cases) {
    auto p = LineVo::getCrossPoint(c.a, c.b);
    ASSERT_EQ(p.has_value(), c.expected.has_value()) << c.what;
    if (p) {
      EXPECT_NEAR(p->x, c.expected->x, 1e-9) << c.what;
      EXPECT_NEAR(p->y, c.expected->y, 1e-9) << c.what;
    }
  }
}

TEST(LineVoTest, NormalTowardsTheFirstPointOffTheLine) {
  LineVo flat({0, 100}, {200, 100});
  // The point (50, 100) is on the line and is passed over, so (70, 40) decides the side and the
  // normal points up with length 10. Had (70, 300) decided, y would be +10.
  auto n = flat.getNormalLineFarPt({{50, 100}, {70, 40}, {70, 300}});
  ASSERT_TRUE(n.has_value());
  EXPECT_NEAR(n->x, 0, 1e-9);
  EXPECT_NEAR(n->y, -10, 1e-9);
  LineVo diag({0, 0}, {100, 100});
  auto d = diag.getNormalLineFarPt({{100, 0}});
  ASSERT_TRUE(d.has_value());
  // The direction (1, -1) has length sqrt(2), so a normal of length 10 has about 7.07 on each
  // axis.
  EXPECT_NEAR(d->x, 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(d->y, -10 / std::sqrt(2.0), 1e-9);
  // The point at x 500 is past the segment's end but still on its straight line, so neither point
  // gives a side.
  EXPECT_FALSE(flat.getNormalLineFarPt({{10, 100}, {500, 100}}).has_value());
}

// --- no-go rectangles -----------------------------------------------------------------------------------------

// The area (1000, 600, 200, 100) marked by each marker class.
DisableArea markedArea(const std::string& marker) {
  DisableArea a(Rectangle(1000, 600, 200, 100));
  // policiesOf gives a list, so one marker class can bring several pushes to the same area.
  for (const auto& m : ui::disableShapes::DisableShape::policiesOf(marker)) a.addAdjustPolicy(m);
  return a;
}

TEST(DisableAreaTest, PushOutByMarkerClass) {
  struct Case {
    const char* what;
    const char* marker;
    Rectangle object;
    std::optional<Point> offset;
  };
  // Each push leaves a gap of 10 px to the area, which spans x 1000 to 1200 and y 600 to 700.
  // Down: bottom 650 + 60 = 710. Up: 650 - 60 = 590. Right: left edge 1050 + 160 = 1210. Left:
  // right edge 1030 - 40 = 990. The down push needs the object's bottom middle strictly inside, so
  // a bottom at 600, 700 or 750 gives no answer, while the left push goes by overlap: it moves an
  // object whose middle, 990, is outside.
  const std::vector<Case> cases = {
      // middle x 1100, bottom 650
      {"down below the area", "ui.disableShapes.Disable2Bottom", {1060, 550, 80, 100}, Point(0, 60)},
      {"up above the area", "ui.disableShapes.Disable2Up", {1060, 550, 80, 100}, Point(0, -60)},
      {"right: left edge inside", "ui.disableShapes.Disable2Right", {1050, 600, 80, 50}, Point(160, 0)},
      {"right: left edge outside", "ui.disableShapes.Disable2Right", {950, 600, 80, 50}, std::nullopt},
      {"left: overlapping from the left", "ui.disableShapes.Disable2Left", {950, 600, 80, 50}, Point(-40, 0)},
      {"left: overlapping inside", "ui.disableShapes.Disable2Left", {1100, 600, 80, 50}, Point(-190, 0)},
      {"left: clear of the area", "ui.disableShapes.Disable2Left", {900, 600, 100, 50}, std::nullopt},
      {"bottom-left adds both", "ui.disableShapes.Disable2BottomLeft", {1060, 550, 80, 100}, Point(-150, 60)},
      {"bottom-right adds both", "ui.disableShapes.Disable2BottomRight", {1060, 550, 80, 100}, Point(150, 60)},
      {"bottom on the area's top edge", "ui.disableShapes.Disable2Bottom", {1060, 500, 80, 100}, std::nullopt},
      {"bottom on the area's bottom edge", "ui.disableShapes.Disable2Bottom", {1060, 600, 80, 100}, std::nullopt},
      {"hanging down into it from above", "ui.disableShapes.Disable2Bottom", {1060, 450, 80, 300}, std::nullopt},
      {"middle outside in x", "ui.disableShapes.Disable2Bottom", {1150, 600, 120, 50}, std::nullopt},
      {"another marker class", "ui.disableShapes.DisableShape", {1060, 550, 80, 100}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto off = markedArea(c.marker).adjust(c.object);
    ASSERT_EQ(off.has_value(), c.offset.has_value()) << c.what;
    if (off) {
      EXPECT_EQ(*off, *c.offset) << c.what;
    }
  }
}

// --- no-go segments -------------------------------------------------------------------------------------------

TEST(DisableTrapezoidTest, SetsTheBottomMiddleOntoTheSegment) {
  const LineVo line({1000, 800}, {1400, 900});  // y 850 at x 1200
  struct Case {
    const char* what;
    int moveDir;
    Rectangle object;
    std::optional<Point> offset;
  };
  // The offset is the line's y under the object's bottom middle, less the object's bottom: 850 -
  // 700 = 150 in the first case, 850 - 900 = -50 in the fourth. moveDir 1 answers for objects
  // above the line or on it, moveDir 2 pushes up those below. An object exactly on the line gets
  // (0, 0), which is distinct from no answer. At the left end the line's y is 800, so 800 - 700 =
  // 100; a middle at 1410 is past the end at 1400.
  const std::vector<Case> cases = {
      {"above the line falls onto it", 1, {1150, 600, 100, 100}, Point(0, 150)},
      {"below the line stays", 1, {1150, 800, 100, 100}, std::nullopt},
      {"exactly on it is an answer", 1, {1150, 750, 100, 100}, Point(0, 0)},
      {"pushed up from below", 2, {1150, 800, 100, 100}, Point(0, -50)},
      {"above the line with moveDir 2 stays", 2, {1150, 600, 100, 100}, std::nullopt},
      {"bottom middle on the left end", 1, {950, 600, 100, 100}, Point(0, 100)},
      {"bottom middle past the right end", 1, {1360, 600, 100, 100}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto off = DisableTrapezoid(line, c.moveDir).handleView(c.object, 0);
    ASSERT_EQ(off.has_value(), c.offset.has_value()) << c.what;
    if (off) {
      EXPECT_EQ(*off, *c.offset) << c.what;
    }
  }
  // The bottom middle is at x 1200, right on this segment, but a vertical one has no single y to
  // set it onto.
  EXPECT_FALSE(DisableTrapezoid(LineVo({1200, 0}, {1200, 900}), 1).handleView({1150, 100, 100, 100}).has_value());
}

}  // namespace
