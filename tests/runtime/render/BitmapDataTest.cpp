/*
 * Exercises the bitmap's pixel operations on tiny images whose exact result can be worked out by
 * hand. Colours go in and come out as straight ARGB while the memory behind them is premultiplied,
 * so several tests stick to opaque or fully transparent pixels, where nothing is lost to rounding.
 * Block operations are compared with a result computed pixel by pixel or with a known count, and
 * their rectangles often hang over an edge to show the clipping. File tests write to a temporary
 * folder, and failures are observed through the trace sink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Trace.h"
#include "runtime/render/BitmapData.h"

using rt::Argb;
using rt::BitmapData;
using rt::Matrix;
using rt::Point;
using rt::Rectangle;

namespace {

// Every pixel a different opaque colour, so a misplaced copy shows.
void paintPattern(BitmapData& b) {
  // Colours stay distinct up to 16 x 16 pixels. At 16 the product is 256, which no longer fits its
  // 8-bit channel and spills into the next one.
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) b.setPixel32(x, y, 0xFF000000 | Argb(x * 16) << 16 | Argb(y * 16) << 8 | 7);
}

// Pixels come out row by row, so (x, y) is at index y * width + x.
std::vector<Argb> readAll(const BitmapData& b) {
  std::vector<Argb> out;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) out.push_back(b.getPixel32(x, y));
  return out;
}

std::string tempPath(const std::string& name) {
  const char* dir = std::getenv("MUSEUM_TEST_TMP");
  std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(base);
  return (base / name).string();
}

}  // namespace

TEST(BitmapData, PixelsGoInStraightAndAreStoredPremultiplied) {
  struct Case {
    Argb in;
    std::uint32_t stored;
    Argb out;
  };
  // Storing multiplies each channel by alpha / 255 and reading divides again, both rounded. For
  // 0x80808080 that is 128 * 128 / 255 = 64.25, stored as 0x40, and back 64 * 255 / 128 = 127.5,
  // read as 0x80.
  const Case cases[] = {
      {0xFF123456, 0xFF123456, 0xFF123456},  // opaque: untouched
      {0x00FFFFFF, 0x00000000, 0x00000000},  // transparent colour is lost, as in the classic API
      {0x80FF0000, 0x80800000, 0x80FF0000}, {0x80808080, 0x80404040, 0x80808080}, {0x01FFFFFF, 0x01010101, 0x01FFFFFF},
  };
  for (const Case& c : cases) {
    BitmapData b(2, 2);
    b.setPixel32(1, 1, c.in);
    // stride counts bytes, not pixels, so the step to row 1 is taken on a byte pointer before the
    // cast back.
    const std::uint32_t* row1 =
        reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(b.pixels()) + b.stride());
    EXPECT_EQ(row1[1], c.stored) << std::hex << c.in;
    EXPECT_EQ(b.getPixel32(1, 1), c.out) << std::hex << c.in;
  }
}

TEST(BitmapData, OutsideReadsZeroAndWritesAreIgnored) {
  BitmapData b(3, 3, 0xFFFFFFFF);
  b.setPixel32(-1, 0, 0xFF000000);
  b.setPixel32(3, 3, 0xFF000000);
  // Zero is also what a transparent pixel reads, so a caller cannot tell the two apart by the
  // value.
  EXPECT_EQ(b.getPixel32(-1, 0), 0u);
  EXPECT_EQ(b.getPixel32(0, 3), 0u);
  EXPECT_EQ(b.countAlphaAbove(254), 9u);
}

TEST(BitmapData, FillRectReplacesPixelsWithoutBlendingAndIsCutToTheBitmap) {
  BitmapData b(4, 4, 0xFFFF0000);
  // Cut to the bitmap, this is columns 2 and 3 of rows 0 and 1. Blending would have left those
  // pixels opaque, with some of the red.
  b.fillRect({2, -3, 10, 5}, 0x800000FF);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(b.getPixel32(x, y), (x >= 2 && y < 2) ? 0x800000FFu : 0xFFFF0000u) << x << "," << y;
}

TEST(BitmapData, CloneIsEqualAndIndependent) {
  BitmapData b(5, 3);
  paintPattern(b);
  // One translucent pixel makes sure that the copy keeps alpha as well as colour.
  b.setPixel32(0, 0, 0x40102030);
  auto copy = b.clone();
  EXPECT_EQ(readAll(*copy), readAll(b));
  copy->setPixel32(2, 1, 0);
  EXPECT_NE(b.getPixel32(2, 1), 0u);
}

TEST(BitmapData, CopyPixelsMovesExactlyTheOverlappingBlock) {
  struct Case {
    const char* what;
    Rectangle area;
    Point dest;
    bool ontoItself;
  };
  const Case cases[] = {
      {"inside", {1, 1, 3, 2}, {4, 3}, false},
      {"source partly left of and above the bitmap", {-2, -1, 4, 3}, {1, 1}, false},
      {"destination partly outside", {0, 0, 6, 6}, {-2, 5}, false},
      {"fully outside", {20, 20, 3, 3}, {0, 0}, false},
      {"onto itself, moving down and right", {0, 0, 5, 5}, {2, 1}, true},
      {"onto itself, moving up and left", {2, 2, 5, 5}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    BitmapData source(7, 7), dest(7, 7, 0x11223344);
    paintPattern(source);
    BitmapData& target = c.ontoItself ? source : dest;
    // The expected image starts from what the target reads now, not from 0x11223344, which does
    // not survive premultiplying at so low an alpha. src is a snapshot, so in the rows that copy
    // onto themselves no expected pixel comes from one already overwritten.
    std::vector<Argb> before = readAll(target), src = readAll(source), expected = before;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        // This goes back from a target pixel to its source. Cutting the source must not shift the
        // rest: with area (-2, -1) and destination (1, 1), source pixel (0, 0) lands on (3, 2),
        // not on (1, 1).
        int sx = int(c.area.x) + x - int(c.dest.x), sy = int(c.area.y) + y - int(c.dest.y);
        bool inArea = c.area.contains(sx, sy) && sx >= 0 && sy >= 0 && sx < 7 && sy < 7;
        if (inArea) expected[y * 7 + x] = src[sy * 7 + sx];
      }
    target.copyPixels(source, c.area, c.dest);
    EXPECT_EQ(readAll(target), expected) << c.what;
  }
}

TEST(BitmapData, ClearAndCountAgreeForEveryThreshold) {
  // The mask's alpha rises along x; its corner sits inside the picture so that part of it hangs over the edge.
  BitmapData mask(16, 4);
  // Column x gets alpha x * 17, which runs from 0 to exactly 255 over the 16 columns.
  for (int x = 0; x < 16; ++x) mask.fillRect({double(x), 0, 1, 4}, Argb(x * 17) << 24 | 0x00FFFFFF);
  const Point offset{6, 1};
  for (int threshold : {0, 15, 127, 254, 255}) {
    BitmapData picture(12, 6, 0xFF336699);
    // Above is strict: the opaque picture counts all its 72 pixels at thresholds up to 254 and
    // none at 255.
    std::size_t before = picture.countAlphaAbove(std::uint8_t(threshold));
    std::size_t cleared = picture.clearWhereAlphaAbove(mask, std::uint8_t(threshold), offset);
    // Only the 6 x 4 part of the mask over the picture can clear: columns 0..5 of the mask.
    std::size_t expected = 0;
    // Columns 0 to 5 have alpha 0 to 85. Thresholds 0 and 15 both clear columns 1 to 5, 20 pixels,
    // and from 127 up nothing is cleared.
    for (int x = 0; x < 6; ++x) expected += (x * 17 > threshold) ? 4 : 0;
    EXPECT_EQ(cleared, expected) << threshold;
    EXPECT_EQ(picture.countAlphaAbove(std::uint8_t(threshold)), before - cleared) << threshold;
    // This pixel lies under mask column 5, whose alpha is 85, so it is cleared only below that
    // threshold.
    EXPECT_EQ(picture.getPixel32(6 + 5, 1), threshold < 85 ? 0u : 0xFF336699u) << threshold;
    EXPECT_EQ(picture.getPixel32(0, 0), 0xFF336699u);
  }
}

TEST(BitmapData, DrawUnderARotationLandsWhereTheMatrixMapsIt) {
  BitmapData marker(4, 4, 0xFF00FF00);
  BitmapData target(40, 40);
  const double rad = 90 * M_PI / 180;
  // The matrix takes (x, y) to (30 - y, 10 + x), so the 4 x 4 marker covers x 26 to 30 and y 10 to
  // 14.
  Matrix m(std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 30, 10);
  target.draw(marker, m);
  Point centre = m.transformPoint({2, 2});  // (28, 12)
  EXPECT_EQ(target.getPixel32(int(centre.x), int(centre.y)), 0xFF00FF00u);
  // Any alpha above 0 counts, so an edge smeared over neighbouring pixels would push the number
  // past 16.
  EXPECT_EQ(target.countAlphaAbove(0), 16u);
  EXPECT_EQ(target.getPixel32(2, 2), 0u);
}

TEST(BitmapData, DrawOnlyInsideTheClip) {
  BitmapData red(10, 10, 0xFFFF0000), target(10, 10);
  target.draw(red, {}, Rectangle{2, 3, 4, 5});
  EXPECT_EQ(target.countAlphaAbove(0), 20u);
  EXPECT_EQ(target.getPixel32(2, 3), 0xFFFF0000u);
  // The clip starts at column 2 and is 4 wide, so column 6 is the first one outside it.
  EXPECT_EQ(target.getPixel32(6, 3), 0u);
}

TEST(BitmapData, PngRoundTripKeepsOpaqueAndTransparentPixelsExactly) {
  BitmapData b(6, 5);
  paintPattern(b);
  b.fillRect({0, 0, 2, 2}, 0);
  std::string path = tempPath("bitmapdata-roundtrip.png");
  ASSERT_TRUE(b.writePng(path));
  auto back = BitmapData::load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 6);
  EXPECT_EQ(back->height(), 5);
  EXPECT_EQ(readAll(*back), readAll(b));
}

TEST(BitmapData, UnreadableFilesAreReportedAndYieldNothing) {
  std::vector<std::string> lines;
  auto previous = rt::setTraceSink([&](const std::string& l) { lines.push_back(l); });
  std::string bad = tempPath("not-a-picture.png");
  std::FILE* f = std::fopen(bad.c_str(), "w");
  std::fputs("hello", f);
  std::fclose(f);
  EXPECT_EQ(BitmapData::load(tempPath("missing.png")), nullptr);
  EXPECT_EQ(BitmapData::load(bad), nullptr);
  BitmapData b(2, 2);
  EXPECT_FALSE(b.writePng("/nonexistent-folder/x.png"));
  // The sink is put back before the ASSERT below, which returns from the test on failure and would
  // leave a sink pointing at the dead lines.
  rt::setTraceSink(previous);
  // Each of the three failures gives one line, in the order of the calls: missing file, bad file,
  // failed write.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("[rt.BitmapData]"), std::string::npos);
  EXPECT_NE(lines[1].find("not-a-picture.png"), std::string::npos);
}
