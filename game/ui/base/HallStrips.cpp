/*
 * Cuts wide art into bitmaps once, then attaches or detaches them as the visible range moves. The
 * strips stay owned by the vector, so a detached one keeps its pixels and can return without being
 * redrawn.
 */
#include "game/ui/base/HallStrips.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Bitmap.h"
#include "runtime/render/BitmapData.h"

namespace ui::base {

std::vector<Strip> cutStrips(const rt::DisplayObject& art, double windowWidth, double stripWidth, double height,
                             double overlap) {
  std::vector<Strip> strips;
  // A width of zero or less would keep x from advancing and the loop from ending.
  if (stripWidth <= 0) return strips;
  const rt::Matrix toHall = art.transformToParent();
  // For a window of 2500, strips of 1000 and an overlap of 2, the pieces start at 0, 1000 and 2000
  // and are 1002, 1002 and 502 wide.
  for (double x = 0; x < windowWidth; x += stripWidth) {
    const double piece = std::min(stripWidth, windowWidth - x);
    auto data =
        std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(piece + overlap)), static_cast<int>(height));
    // Shifting by -x brings the strip's left edge to column 0 of its bitmap.
    data->draw(art, toHall.concatenated(rt::Matrix(1, 0, 0, 1, -x, 0)), std::nullopt, true);
    auto bitmap = rt::makeObject<rt::Bitmap>(data, true);
    bitmap->setX(x);
    const std::size_t bytes = std::size_t(data->width()) * std::size_t(data->height()) * 4;
    strips.push_back({bitmap, x, static_cast<double>(data->width()), bytes});
  }
  return strips;
}

std::size_t stripBytes(const std::vector<Strip>& strips) {
  std::size_t bytes = 0;
  for (const auto& s : strips) bytes += s.bytes;
  return bytes;
}

void showNearStrips(const std::vector<Strip>& strips, rt::DisplayObjectContainer& layer, double left, double right,
                    double overlap) {
  for (const auto& s : strips) {
    // Both comparisons are strict: a strip at 0 of width 1002 is near at left 1001 and is detached
    // at left 1002.
    const bool near = left - s.width < s.x && s.x < right + overlap;
    const bool attached = s.view->parent().get() == &layer;
    if (near && !attached)
      layer.addChild(s.view);
    else if (!near && attached)
      layer.removeChild(s.view);
  }
}

}  // namespace ui::base
