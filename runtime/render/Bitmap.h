// A display object that shows a BitmapData with its top-left corner at the origin. Several bitmaps may share
// one BitmapData; changing its pixels shows in all of them at the next frame.
#pragma once

#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/render/BitmapData.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data) { data_ = std::move(data); }
  // Filters the picture when it is shown scaled or turned.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }

  Rectangle localContentBounds() const override;
  bool hitTestLocal(const Point& local) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
};

}  // namespace rt
