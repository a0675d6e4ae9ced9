/*
 * Keeps a picture in a Cairo image surface and works on its pixels, either row by row in memory or
 * through Cairo's drawing calls. Direct writes follow a fixed order: flush the surface, change the
 * rows, then call markDirty, which tells Cairo and moves the version on. opaqueSurface relies on
 * that version to know when its last answer is stale. Colours come in and go out straight and are
 * stored premultiplied, while block operations round their edges to whole pixels and cut them to
 * the bitmap before touching memory.
 */
#include "runtime/render/BitmapData.h"

#include <cairo.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/Trace.h"
#include "runtime/render/CairoUtil.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

constexpr const char* TRACE_NAME = "rt.BitmapData";

// Adding 127 before the division rounds to nearest: 200 at alpha 128 is 25600, then 25727, and
// gives 100.
std::uint32_t mulDiv255(std::uint32_t c, std::uint32_t a) {
  return (c * a + 127) / 255;
}

// Whole-pixel span [lo, hi) of a rectangle edge pair, cut to [0, limit).
struct Span {
  int lo;
  int hi;
};
// Rounds both edges rather than the length, so rectangles that share an edge meet without a gap or
// an overlap. Start 1.4 with length 2.2 ends at 3.6 and gives the span 1 to 4. A rectangle wholly
// outside ends with lo equal to hi, which callers take as empty.
Span pixelSpan(double start, double length, int limit) {
  int lo = int(std::lround(start));
  int hi = int(std::lround(start + length));
  return {std::clamp(lo, 0, limit), std::clamp(hi, 0, limit)};
}

}  // namespace

std::uint32_t premultiply(Argb s) {
  std::uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return 0;
  return (a << 24) | (mulDiv255((s >> 16) & 0xFF, a) << 16) | (mulDiv255((s >> 8) & 0xFF, a) << 8) |
         mulDiv255(s & 0xFF, a);
}

// Rounding on the way in makes faint colours inexact: 200 at alpha 10 is stored as 8 and comes
// back as 204. The cap at 255 catches a stored channel greater than its alpha.
Argb unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

BitmapData::BitmapData(int width, int height, Argb fill) : width_(std::max(1, width)), height_(std::max(1, height)) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  // Rows are stepped by Cairo's stride, which may be wider than the pixels themselves.
  stride_ = cairo_image_surface_get_stride(surface_);
  if (fill != 0) fillRect(rect(), fill);  // a new image surface starts cleared
}

BitmapData::~BitmapData() {
  // The opaque surface points into the memory of surface_, so it is destroyed first.
  if (opaque_) cairo_surface_destroy(opaque_);
  cairo_surface_destroy(surface_);
}

_cairo_surface* BitmapData::opaqueSurface() const {
  // A null answer is kept as well, so a picture with transparency is not scanned again until it
  // changes. The starting value of opaqueChecked_ differs from version 0, so the first call does
  // scan.
  if (opaqueChecked_ == version_) return opaque_;
  opaqueChecked_ = version_;
  cairo_surface_flush(surface_);
  bool opaque = true;
  for (int y = 0; y < height_ && opaque; ++y) {
    const std::uint32_t* r = row(y);
    std::uint32_t all = 0xff000000u;
    // The AND keeps the full alpha only if every pixel in the row has it. Colour bits drop out
    // because the start value has none, and the scan ends after the first row that fails.
    for (int x = 0; x < width_; ++x) all &= r[x];
    opaque = all == 0xff000000u;
  }
  if (!opaque) {
    if (opaque_) cairo_surface_destroy(opaque_);
    opaque_ = nullptr;
  } else if (!opaque_) {
    opaque_ = cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface_), CAIRO_FORMAT_RGB24, width_,
                                                  height_, stride_);
  } else {
    // The pixels were changed through surface_, so Cairo has to be told that this second surface
    // on the same memory changed too.
    cairo_surface_mark_dirty(opaque_);
  }
  return opaque_;
}

std::uint32_t* BitmapData::row(int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) + std::size_t(y) * stride_);
}

const std::uint32_t* BitmapData::row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) + std::size_t(y) * stride_);
}

const std::uint32_t* BitmapData::pixels() const {
  cairo_surface_flush(surface_);
  return row(0);
}

namespace {
std::uint64_t allPixelChanges = 0;
}

std::uint64_t BitmapData::pixelChanges() {
  return allPixelChanges;
}

void BitmapData::markDirty() {
  cairo_surface_mark_dirty(surface_);
  ++version_;
  ++allPixelChanges;
}

Argb BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  return unpremultiply(row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, Argb color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  row(y)[x] = premultiply(color);
  markDirty();
}

void BitmapData::fillRect(const Rectangle& area, Argb color) {
  Span xs = pixelSpan(area.x, area.width, width_), ys = pixelSpan(area.y, area.height, height_);
  if (xs.lo >= xs.hi || ys.lo >= ys.hi) return;
  cairo_surface_flush(surface_);
  const std::uint32_t p = premultiply(color);
  const std::size_t rowBytes = std::size_t(xs.hi - xs.lo) * 4;
  // True when the stored pixel's four bytes are equal, as for opaque white, for 0, or for
  // 0x80FFFFFF, which is stored as 0x80808080. Opaque black does not qualify, since its alpha byte
  // differs.
  const bool oneByte = (p & 0xFF) * 0x01010101u == p;
  if (oneByte && rowBytes == std::size_t(stride_)) {
    // Whole rows of one byte value (a clear to transparent or to white): one memset over the block.
    std::memset(row(ys.lo), int(p & 0xFF), rowBytes * (ys.hi - ys.lo));
  } else {
    // One row filled, the others copied from it: a copy runs at the speed of memory, a fill of a 32-bit value
    // does not always.
    std::uint32_t* first = row(ys.lo) + xs.lo;
    if (oneByte)
      std::memset(first, int(p & 0xFF), rowBytes);
    else
      std::fill(first, first + (xs.hi - xs.lo), p);
    for (int y = ys.lo + 1; y < ys.hi; ++y) std::memcpy(row(y) + xs.lo, first, rowBytes);
  }
  markDirty();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto copy = std::make_shared<BitmapData>(width_, height_);
  // The stored pixels are copied as they are, with no conversion that could round them. The copy
  // has its own version count.
  copy->copyPixels(*this, rect(), {0, 0});
  return copy;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceArea, const Point& destPoint) {
  int sx = int(std::lround(sourceArea.x)), sy = int(std::lround(sourceArea.y));
  int w = int(std::lround(sourceArea.x + sourceArea.width)) - sx;
  int h = int(std::lround(sourceArea.y + sourceArea.height)) - sy;
  int dx = int(std::lround(destPoint.x)), dy = int(std::lround(destPoint.y));
  // Cut the copied block so that it lies inside both bitmaps.
  if (sx < 0) {
    // What is cut off the source's left side also shifts the destination, so that pixels keep
    // their places: a block 10 wide from x -3 to x 5 becomes 7 wide from 0 to 8. The three cuts
    // below work the same way.
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  // The far edges are cut last, because they depend on the final start positions.
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  cairo_surface_flush(source.surface_);
  cairo_surface_flush(surface_);
  // Rows are walked away from the overlap so that a copy within one bitmap reads each row before it is written.
  bool upward = &source == this && dy > sy;
  for (int i = 0; i < h; ++i) {
    int r = upward ? h - 1 - i : i;
    // The row order does not help when dy equals sy, as source and destination then overlap within
    // one row; memmove copes with that.
    std::memmove(row(dy + r) + dx, source.row(sy + r) + sx, std::size_t(w) * 4);
  }
  markDirty();
}

std::size_t BitmapData::countAlphaAbove(std::uint8_t threshold) const {
  cairo_surface_flush(surface_);
  std::size_t n = 0;
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* r = row(y);
    for (int x = 0; x < width_; ++x) n += (r[x] >> 24) > threshold;
  }
  return n;
}

std::size_t BitmapData::clearWhereAlphaAbove(const BitmapData& mask, std::uint8_t threshold, const Point& maskOffset) {
  int ox = int(std::lround(maskOffset.x)), oy = int(std::lround(maskOffset.y));
  int x0 = std::max(0, ox), y0 = std::max(0, oy);
  // The overlap is in this bitmap's pixels: a mask 10 wide at offset -4 covers x from 0 up to 6,
  // if the bitmap is that wide.
  int x1 = std::min(width_, ox + mask.width_), y1 = std::min(height_, oy + mask.height_);
  if (x0 >= x1 || y0 >= y1) return 0;
  cairo_surface_flush(mask.surface_);
  cairo_surface_flush(surface_);
  std::size_t n = 0;
  for (int y = y0; y < y1; ++y) {
    // Shifted by ox so that the same x indexes the mask and this bitmap.
    const std::uint32_t* m = mask.row(y - oy) - ox;
    std::uint32_t* d = row(y);
    for (int x = x0; x < x1; ++x) {
      if ((m[x] >> 24) > threshold) {
        d[x] = 0;
        // Counts a pixel under the mask even if it was clear already.
        ++n;
      }
    }
  }
  // The version moves on even when no pixel passed the test.
  markDirty();
  return n;
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const std::optional<Rectangle>& clip,
                      bool smoothing) {
  cairo_t* cr = cairo_create(surface_);
  // The clip is set before the matrix, so it is measured in this bitmap's pixels and does not turn
  // or scale with the source.
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  cairo_matrix_t m = toCairo(matrix);
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, source.surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  markDirty();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const std::optional<Rectangle>& clip,
                      bool smoothing) {
  Renderer::shared().draw(source, *this, matrix, clip, smoothing);
  // The painting lands in this bitmap's surface, so the version must move on for the opaque check
  // and the frame painter to notice.
  markDirty();
}

bool BitmapData::writePng(const std::string& path) const {
  cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    trace(TRACE_NAME, "cannot write " + path + ": " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which the loop's step relies on; a
  // file without alpha comes out opaque.
  unsigned char* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!rgba) {
    trace(TRACE_NAME, "cannot read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return nullptr;
  }
  auto bmp = std::make_shared<BitmapData>(w, h);
  cairo_surface_flush(bmp->surface_);
  for (int y = 0; y < h; ++y) {
    const unsigned char* s = rgba + std::size_t(y) * w * 4;
    std::uint32_t* d = bmp->row(y);
    // The decoder gives bytes in the order red, green, blue, alpha, while a stored pixel is one
    // 32-bit value with alpha on top. Building it with shifts works on either byte order: 255, 0,
    // 0, 128 becomes 0x80FF0000 and is stored as 0x80800000.
    for (int x = 0; x < w; ++x, s += 4)
      d[x] = premultiply(Argb(s[3]) << 24 | Argb(s[0]) << 16 | Argb(s[1]) << 8 | Argb(s[2]));
  }
  stbi_image_free(rgba);
  bmp->markDirty();
  return bmp;
}

}  // namespace rt
