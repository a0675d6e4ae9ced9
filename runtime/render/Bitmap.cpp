/*
 * Takes the picture's whole rectangle as bounds and hit area, transparent pixels included.
 */
#include "runtime/render/Bitmap.h"

namespace rt {

Rectangle Bitmap::localContentBounds() const {
  if (!data_) return {};
  return data_->rect();
}

bool Bitmap::hitTestLocal(const Point& local) const {
  return localContentBounds().containsPoint(local);
}

}  // namespace rt
