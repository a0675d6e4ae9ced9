/*
 * Checks the vector art code from path text to geometry: SVG path data is parsed into commands,
 * curves are flattened to points, and primitives are tested for hits and bounds. Valid paths and
 * hit probes are tables of named rows, each run as a test of its own under the row's name. The
 * small builders in the middle make the primitives for the hit and bounds tests, and those of Path
 * kind get their commands from the same parser that the first tests check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Art.h"

using namespace rt;

namespace {

using Op = PathCommand::Op;

// The expected ops are what the parser emits, not the letters in the text: H and V become Line,
// while Q, T and A become Cubic. The end point is absolute even when the text uses relative
// commands.
struct PathCase {
  const char* name;
  const char* data;
  std::vector<Op> ops;
  Point end;  // end point of the last drawing command
};

class SvgPath : public ::testing::TestWithParam<PathCase> {};

// A cubic stores its two control points first, so its end is the third pair. Move and Line have a
// single pair. Close has no end point and must not be passed here.
Point endOf(const PathCommand& c) {
  return c.op == Op::Cubic ? Point{c.pts[4], c.pts[5]} : Point{c.pts[0], c.pts[1]};
}

TEST_P(SvgPath, ParsesCommandsAndEndPoints) {
  const PathCase& c = GetParam();
  std::vector<PathCommand> out;
  std::string error;
  ASSERT_TRUE(parseSvgPath(c.data, out, &error)) << error;
  std::vector<Op> ops;
  for (auto& cmd : out) ops.push_back(cmd.op);
  EXPECT_EQ(ops, c.ops);
  const PathCommand* last = nullptr;
  // Close is passed over, so in "absoluteLines" the end compared is the (20, 20) of the last line.
  for (auto& cmd : out)
    if (cmd.op != Op::Close) last = &cmd;
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(endOf(*last).x, c.end.x, 1e-9);
  EXPECT_NEAR(endOf(*last).y, c.end.y, 1e-9);
}

// A second dot or a sign starts a new number, so "1.5.5-2-3" reads as 1.5, .5, -2, -3 and makes
// two lines. Arc flags are single digits: in "0 1020 0" the rotation is 0, the flags are 1 and 0,
// and the end is (20, 0). A half circle comes out as two cubics.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPath,
    ::testing::Values(
        PathCase{"absoluteLines", "M10 10 L20 10 L20 20 Z", {Op::Move, Op::Line, Op::Line, Op::Close}, {20, 20}},
        PathCase{"relativeLines", "m10 10 l10 0 l0 10 z", {Op::Move, Op::Line, Op::Line, Op::Close}, {20, 20}},
        PathCase{"implicitLinesAfterMove", "M0 0 10 0 10 10", {Op::Move, Op::Line, Op::Line}, {10, 10}},
        PathCase{"relativeImplicitAfterMove", "m5 5 5 0 0 5", {Op::Move, Op::Line, Op::Line}, {10, 10}},
        PathCase{
            "horizontalVertical", "M1 1 H 9 V 7 h-3 v-2", {Op::Move, Op::Line, Op::Line, Op::Line, Op::Line}, {6, 5}},
        PathCase{"numbersRunTogether", "M0,0L1.5.5-2-3", {Op::Move, Op::Line, Op::Line}, {-2, -3}},
        PathCase{"exponents", "M0 0 L1e1 2E-1", {Op::Move, Op::Line}, {10, 0.2}},
        PathCase{"cubicAndSmooth", "M0 0 C0 10 10 10 10 0 S20 -10 20 0", {Op::Move, Op::Cubic, Op::Cubic}, {20, 0}},
        PathCase{"relativeCubic", "M5 5 c0 10 10 10 10 0", {Op::Move, Op::Cubic}, {15, 5}},
        PathCase{"quadraticAndSmooth", "M0 0 Q5 10 10 0 T20 0", {Op::Move, Op::Cubic, Op::Cubic}, {20, 0}},
        PathCase{"halfCircleArc", "M0 0 A10 10 0 0 1 20 0", {Op::Move, Op::Cubic, Op::Cubic}, {20, 0}},
        PathCase{"arcFlagsTouchingNumbers", "M0 0 a10 10 0 1020 0", {Op::Move, Op::Cubic, Op::Cubic}, {20, 0}},
        PathCase{"arcWithZeroRadiusIsALine", "M0 0 A0 5 0 0 1 7 7", {Op::Move, Op::Line}, {7, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPath, MalformedDataIsRefused) {
  // In order: a line before any move, a move with one coordinate, an unknown letter, a line with
  // one coordinate, and an arc flag of 2 where just 0 or 1 is allowed.
  for (const char* bad : {"L10 10", "M10", "M0 0 X5 5", "M0 0 L5", "M0 0 A1 1 0 2 0 5 5"}) {
    std::vector<PathCommand> out;
    std::string error;
    EXPECT_FALSE(parseSvgPath(bad, out, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    // Several of these begin with a valid "M0 0", so this also shows that a failed parse leaves no
    // partial commands behind.
    EXPECT_TRUE(out.empty()) << bad;
  }
}

TEST(SvgPath, ArcBulgesToTheSweepSide) {
  std::vector<PathCommand> out;
  ASSERT_TRUE(parseSvgPath("M0 0 A10 10 0 0 1 20 0 Z", out));
  const auto rings = flattenPath(out, 0.1);
  ASSERT_FALSE(rings.empty());
  double minY = 0;
  // The ends lie 20 apart with radius 10, so the centre is (10, 0) and the top is (10, -10), y
  // growing downwards. Flattened points may straddle the top, hence the tolerance of 0.05.
  for (auto& p : rings[0]) minY = std::min(minY, p.y);
  EXPECT_NEAR(minY, -10, 0.05);  // sweep 1 goes clockwise on screen: over the top
}

// A filled 100 by 50 box at the origin, on which the builders below set what their kind needs.
ArtPrimitive shape(ArtPrimitive::Kind kind) {
  ArtPrimitive p;
  p.kind = kind;
  p.x = 0;
  p.y = 0;
  p.width = 100;
  p.height = 50;
  p.fill = 0xFF000000;
  return p;
}

struct HitCase {
  const char* name;
  ArtPrimitive primitive;
  Point probe;
  bool hit;
};

ArtPrimitive ringPath() {
  // Two nested squares drawn the same way round: with nonzero winding the hole is filled.
  ArtPrimitive p = shape(ArtPrimitive::Kind::Path);
  // Both squares run clockwise on screen, so the winding number at (15, 15) is 2, which is not
  // zero and counts as inside.
  parseSvgPath("M0 0 H30 V30 H0 Z M10 10 H20 V20 H10 Z", p.path);
  return p;
}
ArtPrimitive holedPath() {
  ArtPrimitive p = shape(ArtPrimitive::Kind::Path);
  // The inner square goes down first and so runs the other way: at (15, 15) the windings cancel to
  // 0, while (5, 15) lies in the outer square alone and keeps 1.
  parseSvgPath("M0 0 H30 V30 H0 Z M10 10 V20 H20 V10 Z", p.path);
  return p;
}
ArtPrimitive roundRect() {
  ArtPrimitive p = shape(ArtPrimitive::Kind::RoundRect);
  // The corner's circle is centred on (20, 20). The probe (2, 2) is about 25.5 from it, beyond the
  // radius, while (50, 1) lies by the straight part of the edge.
  p.radius = 20;
  return p;
}
ArtPrimitive outlineOnly() {
  ArtPrimitive p = shape(ArtPrimitive::Kind::Rect);
  p.fill.reset();
  // A width of 4 is centred on the edge and reaches 2 to each side, so x = 1 hits. With the fill
  // removed the middle does not.
  p.stroke = Stroke{0xFF000000, 4};
  return p;
}
ArtPrimitive triangle() {
  ArtPrimitive p = shape(ArtPrimitive::Kind::Polygon);
  // The long side is the line x + y = 100: (20, 20) sums to 40 and is inside, (60, 60) sums to 120
  // and is outside.
  p.points = {{0, 0}, {100, 0}, {0, 100}};
  return p;
}

class ArtHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(ArtHit, TestsTheFilledShapeOrOutline) {
  EXPECT_EQ(artHitTest(GetParam().primitive, GetParam().probe), GetParam().hit);
}

// Each probe uses the primitive's own coordinates. The ellipse misses (3, 3), where the squared
// distances over the radii sum to about 1.66, more than 1. Text is hit over its whole box,
// whatever its letters cover.
INSTANTIATE_TEST_SUITE_P(Cases, ArtHit,
                         ::testing::Values(HitCase{"rectInside", shape(ArtPrimitive::Kind::Rect), {50, 25}, true},
                                           HitCase{"rectOutside", shape(ArtPrimitive::Kind::Rect), {101, 25}, false},
                                           HitCase{"ellipseCentre", shape(ArtPrimitive::Kind::Ellipse), {50, 25}, true},
                                           HitCase{"ellipseCorner", shape(ArtPrimitive::Kind::Ellipse), {3, 3}, false},
                                           HitCase{"roundRectCornerCut", roundRect(), {2, 2}, false},
                                           HitCase{"roundRectEdge", roundRect(), {50, 1}, true},
                                           HitCase{"polygonInside", triangle(), {20, 20}, true},
                                           HitCase{"polygonPastDiagonal", triangle(), {60, 60}, false},
                                           HitCase{"sameWayRoundInnerSquareFilled", ringPath(), {15, 15}, true},
                                           HitCase{"oppositeWayInnerSquareIsAHole", holedPath(), {15, 15}, false},
                                           HitCase{"holedPathBody", holedPath(), {5, 15}, true},
                                           HitCase{"outlineOnStroke", outlineOnly(), {1, 25}, true},
                                           HitCase{"outlineHollowInside", outlineOnly(), {50, 25}, false},
                                           HitCase{"textBox", shape(ArtPrimitive::Kind::Text), {99, 49}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArtBounds, IncludeHalfTheStrokeAndCurveExtremes) {
  // The 100 by 50 box grows by 2 on each side, half of the stroke's 4.
  EXPECT_EQ(artBounds(outlineOnly()), Rectangle(-2, -2, 104, 54));
  ArtPrimitive arc = shape(ArtPrimitive::Kind::Path);
  parseSvgPath("M0 0 A10 10 0 0 1 20 0", arc.path);
  const Rectangle b = artBounds(arc);
  // No coordinate written in the path is above 0, so -10 can only come from the curve itself. The
  // width is the 20 between the ends, not the 100 that shape() sets.
  EXPECT_NEAR(b.y, -10, 0.05);
  EXPECT_NEAR(b.width, 20, 1e-9);
}

}  // namespace
