// A picture in memory: premultiplied ARGB32 pixels, the layout the renderer paints into and the window presents.
// Pixel values go in and out straight (0xAARRGGBB); every operation here is exact on the stored pixels
// except draw, which composites through the rasteriser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Art.h"
#include "runtime/Geometry.h"

struct _cairo_surface;

namespace rt {

class DisplayObject;

class BitmapData {
 public:
  // A bitmap of at least 1 x 1 pixels, every pixel set to `fill`.
  BitmapData(int width, int height, Argb fill = 0x00000000);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

  // Straight colour of a pixel; 0 outside the bitmap.
  Argb getPixel32(int x, int y) const;
  // Stores a straight colour (premultiplied on the way in, so a pixel of alpha 0 reads back as 0). Ignored outside.
  void setPixel32(int x, int y, Argb color);

  // Replaces the pixels of `area` (cut to whole pixels and to the bitmap) with `color`; nothing is blended.
  void fillRect(const Rectangle& area, Argb color);
  std::shared_ptr<BitmapData> clone() const;
  // Replaces the pixels at destPoint with those of sourceArea in source, as they are (no blending). Parts outside
  // either bitmap are skipped. Copying a bitmap onto itself with overlap works as if through a copy.
  void copyPixels(const BitmapData& source, const Rectangle& sourceArea, const Point& destPoint);

  // Number of pixels whose alpha is above `threshold` (0..255).
  std::size_t countAlphaAbove(std::uint8_t threshold) const;
  // Clears to transparent every pixel of this bitmap whose pixel in `mask` (its top-left corner at maskOffset
  // in this bitmap) has an alpha above `threshold`. Returns how many pixels were tested true.
  std::size_t clearWhereAlphaAbove(const BitmapData& mask, std::uint8_t threshold, const Point& maskOffset = {});

  // Composites `source` over this bitmap, its pixels mapped by `matrix`, only inside `clip` (in this bitmap's
  // pixels) when given; `smoothing` filters the picture when it is scaled or turned.
  void draw(const BitmapData& source, const Matrix& matrix = {}, const std::optional<Rectangle>& clip = {},
            bool smoothing = false);
  // Paints a display object in its own space (its own matrix, alpha, visibility, blend mode and scroll window are
  // ignored; its descendants' apply) through `matrix` over this bitmap, only inside `clip` when given;
  // `smoothing` filters the bitmaps inside it.
  void draw(const DisplayObject& source, const Matrix& matrix = {}, const std::optional<Rectangle>& clip = {},
            bool smoothing = false);

  // Writes the pixels to a PNG file; false (and a trace line) when it cannot.
  bool writePng(const std::string& path) const;
  // Decodes a PNG or JPEG file; null (and a trace line) when it cannot.
  static std::shared_ptr<BitmapData> load(const std::string& path);

  // For the renderer and the hosts: the surface behind the pixels. Call markDirty after writing to it directly.
  _cairo_surface* cairoSurface() const { return surface_; }
  const std::uint32_t* pixels() const;
  int stride() const { return stride_; }
  void markDirty();
  // The same pixels as a surface without alpha when every pixel is opaque, null otherwise (checked again after
  // each change). Laid over a frame at its own size on whole pixels it gives the same pixels as the picture
  // composited, for the cost of a copy.
  _cairo_surface* opaqueSurface() const;

  // Goes up with every change of the pixels (every writing call here, and markDirty), so that the frame painter
  // sees a shown bitmap change.
  std::uint64_t version() const { return version_; }
  // Goes up with every change of any bitmap's pixels.
  static std::uint64_t pixelChanges();

 private:
  std::uint32_t* row(int y);
  const std::uint32_t* row(int y) const;

  int width_;
  int height_;
  int stride_;
  _cairo_surface* surface_;
  std::uint64_t version_ = 0;
  mutable _cairo_surface* opaque_ = nullptr;                 // shares the pixels; kept while they stay opaque
  mutable std::uint64_t opaqueChecked_ = ~std::uint64_t(0);  // the version last checked
};

// Premultiplied <-> straight conversions of one 0xAARRGGBB pixel, rounded to nearest.
std::uint32_t premultiply(Argb straight);
Argb unpremultiply(std::uint32_t premultiplied);

}  // namespace rt
