/*
 * Paints single primitives into small bitmaps and measures the pixels that come out. Most tests
 * build an ArtPrimitive with shape, adjust its fields, send it through paintOne and then compare
 * covered area or chosen pixels with values worked out from the geometry. The others look at what
 * is kept between calls: a text layout that is reused while its text and style stay the same, and
 * pictures held by the painter by path. The tests share no state except the process-wide trace
 * sink, which is put back after use.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "runtime/Trace.h"
#include "runtime/render/ArtPainter.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Shapes.h"

using rt::ArtPainter;
using rt::ArtPrimitive;
using rt::BitmapData;

namespace {

// The cairo context lasts for one primitive, but the painter belongs to the caller, so what it
// remembers carries over from one call to the next.
void paintOne(BitmapData& target, ArtPainter& painter, const ArtPrimitive& p) {
  cairo_t* cr = cairo_create(target.cairoSurface());
  painter.paint(cr, p);
  cairo_destroy(cr);
}

ArtPrimitive shape(ArtPrimitive::Kind kind, double x, double y, double w, double h) {
  return rt::filledShape(kind, {x, y, w, h}, 0xFF2060C0);
}

// Covered area in pixels: the sum of alpha, so that edge pixels count by how much of them is covered.
double coverage(const BitmapData& b) {
  // This equals the area only for opaque paint; a half-transparent fill would count as half its
  // size.
  double sum = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) sum += (b.getPixel32(x, y) >> 24) / 255.0;
  return sum;
}

}  // namespace

// Counting opaque pixels is how the game measures what is left of a drawing, so a filled disc must count
// within 1 % of its true area at every size the game draws.
TEST(ArtPainter, FilledCircleCountsCloseToItsArea) {
  for (double r : {5.0, 20.0, 60.0}) {
    int size = int(2 * r + 10);
    BitmapData target(size, size);
    ArtPainter painter;
    paintOne(target, painter, shape(ArtPrimitive::Kind::Ellipse, 5, 5, 2 * r, 2 * r));
    double area = M_PI * r * r;
    // The extra 2 pixels matter for the small disc: at r = 5 the area is 78.5 and 1 % would allow
    // less than one pixel, while at r = 60 the 1 % alone allows 113.
    EXPECT_NEAR(double(target.countAlphaAbove(127)), area, area * 0.01 + 2) << "r = " << r;
  }
}

TEST(ArtPainter, ShapesCoverTheirBoxes) {
  struct Case {
    const char* what;
    ArtPrimitive p;
    double expectedArea;
  };
  // Polygon and path get an empty box, since their points alone say where they lie. The triangle's
  // area is 20 * 20 / 2 = 200.
  ArtPrimitive poly = shape(ArtPrimitive::Kind::Polygon, 0, 0, 0, 0);
  poly.points = {{2, 2}, {22, 2}, {2, 22}};
  ArtPrimitive path = shape(ArtPrimitive::Kind::Path, 0, 0, 0, 0);
  using Op = rt::PathCommand::Op;
  path.path = {{Op::Move, {2, 2}}, {Op::Line, {22, 2}}, {Op::Line, {22, 12}}, {Op::Line, {2, 12}}, {Op::Close, {}}};
  ArtPrimitive round = shape(ArtPrimitive::Kind::RoundRect, 2, 2, 20, 20);
  round.radius = 5;
  // A rounded corner loses the part of its 5 x 5 square outside the quarter circle. The four
  // together lose (4 - pi) * 25, about 21.5, which leaves about 378.5 of 400.
  const Case cases[] = {
      {"rectangle", shape(ArtPrimitive::Kind::Rect, 2, 2, 20, 10), 200},
      {"rounded rectangle", round, 400 - (4 - M_PI) * 25},
      {"polygon", poly, 200},
      {"path", path, 200},
  };
  for (const Case& c : cases) {
    BitmapData target(30, 30);
    ArtPainter painter;
    paintOne(target, painter, c.p);
    EXPECT_NEAR(coverage(target), c.expectedArea, c.expectedArea * 0.01) << c.what;
  }
}

TEST(ArtPainter, StrokeCapsReachBeyondTheLineEnds) {
  struct Case {
    rt::LineCap cap;
    bool pastTheEnd;
  };
  for (Case c : {Case{rt::LineCap::Butt, false}, Case{rt::LineCap::Square, true}, Case{rt::LineCap::Round, true}}) {
    ArtPrimitive line = shape(ArtPrimitive::Kind::Path, 0, 0, 0, 0);
    // shape gives every primitive a fill; without it, the pixels tested can come from the stroke
    // alone.
    line.fill.reset();
    line.stroke = rt::Stroke{0xFF000000, 8, c.cap, rt::LineJoin::Miter};
    line.path = {{rt::PathCommand::Op::Move, {10, 10}}, {rt::PathCommand::Op::Line, {30, 10}}};
    BitmapData target(40, 20);
    ArtPainter painter;
    paintOne(target, painter, line);
    EXPECT_EQ(target.getPixel32(20, 10) >> 24, 255u);
    // The line ends at x = 30 and is 8 wide, so square and round caps reach 4 further, to 34.
    // Pixel 32 lies inside both, and a butt cap leaves it empty.
    EXPECT_EQ(target.getPixel32(32, 10) >> 24 > 127, c.pastTheEnd) << int(c.cap);
  }
}

TEST(ArtPainter, LatinAndChineseTextPaintWithRealGlyphs) {
  for (std::string text : {"EN", "中文"}) {
    ArtPrimitive p = shape(ArtPrimitive::Kind::Text, 2, 2, 0, 0);
    p.text = text;
    p.fontSize = 24;
    p.textColor = 0xFF000000;
    BitmapData target(80, 40);
    ArtPainter painter;
    paintOne(target, painter, p);
    EXPECT_GT(target.countAlphaAbove(127), 40u) << text;
    // Pixels alone do not prove the text is readable, as a box drawn for a missing glyph also
    // paints, so a layout of the same text is asked for its unknown glyphs.
    rt::TextLayout layout;
    layout.set(text, {});
    EXPECT_EQ(layout.unknownGlyphCount(), 0) << text << ": no font shows it";
  }
}

TEST(ArtPainter, UnchangedTextIsNotLaidOutAgain) {
  rt::TextLayout layout;
  rt::TextStyle style;
  layout.set("Hall", style);
  layout.set("Hall", style);
  EXPECT_EQ(layout.layoutCount(), 1);
  style.bold = true;
  layout.set("Hall", style);
  layout.set("Hall!", style);
  // The first set lays out, the repeat does not, and the changes of style and then of text add one
  // each.
  EXPECT_EQ(layout.layoutCount(), 3);
}

TEST(ArtPainter, PlaceholderShowsTheShortName) {
  ArtPainter painter;
  BitmapData target(120, 40);
  cairo_t* cr = cairo_create(target.cairoSurface());
  painter.paintPlaceholder(cr, {0, 0, 120, 40}, "ui.diguo.Window1");
  cairo_destroy(cr);
  // The outline is dark and opaque; the label paints dark pixels inside, well away from the outline.
  EXPECT_EQ(target.getPixel32(0, 20) >> 24, 255u);
  int dark = 0;
  // The area scanned starts 3 pixels in from the edges, so that the outline does not add to the
  // count.
  for (int y = 3; y < 25; ++y)
    for (int x = 3; x < 100; ++x) dark += (target.getPixel32(x, y) >> 24) > 200;
  EXPECT_GT(dark, 30);
}

TEST(ArtPainter, PicturesAreDecodedOncePerPath) {
  const char* dir = std::getenv("MUSEUM_TEST_TMP");
  std::string root = dir ? dir : "/tmp";
  std::filesystem::create_directories(root);
  BitmapData pic(3, 2, 0xFFAA0000);
  ASSERT_TRUE(pic.writePng(root + "/art-picture.png"));
  ArtPainter painter(root);
  const BitmapData* first = painter.picture("art-picture.png");
  ASSERT_NE(first, nullptr);
  // The same address means the picture was kept and not loaded again.
  EXPECT_EQ(painter.picture("art-picture.png"), first);
  ArtPrimitive image = shape(ArtPrimitive::Kind::Image, 1, 1, 6, 4);
  image.image = "art-picture.png";
  BitmapData target(10, 10);
  paintOne(target, painter, image);
  EXPECT_EQ(target.getPixel32(4, 3), 0xFFAA0000u);
  // The 3 x 2 picture is stretched to its 6 x 4 box, which makes 24 pixels; at its own size it
  // would cover 6.
  EXPECT_EQ(target.countAlphaAbove(127), 24u);

  int reports = 0;
  auto previous = rt::setTraceSink([&](const std::string&) { ++reports; });
  image.image = "missing-picture.png";
  paintOne(target, painter, image);
  paintOne(target, painter, image);
  // The sink holds a reference to the local reports, so it must be replaced before the test ends.
  // No ASSERT stands in between, as one that failed would return early and skip this.
  rt::setTraceSink(previous);
  EXPECT_EQ(reports, 1) << "a missing picture is reported once, not every frame";
}
