// A display object that shows a BitmapData with its top-left corner at the origin. Several bitmaps may share
// one BitmapData; changing its pixels shows in all of them at the next frame.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/render/BitmapData.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  Content content() const override { return Content::Bitmap; }
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data_ == data) return;
    data_ = std::move(data);
    invalidate();
  }
  // Filters the picture when it is shown scaled or turned.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) {
    if (smoothing_ == v) return;
    smoothing_ = v;
    invalidate();
  }

  Rectangle localContentBounds() const override;
  bool hitTestLocal(const Point& local) const override;

 private:
  friend class Renderer;
  friend class FramePainter;
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
  // The pixels' version the frame painter last showed.
  mutable std::uint64_t paintedVersion_ = 0;
};

}  // namespace rt
