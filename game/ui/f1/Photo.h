// A photo the camera prints: a draggable picture of what the camera's screen showed, about 112 x 69 around its
// origin. A photo never comes back to where it was printed: where another object would be reborn, it goes for
// good (its hall forgets it first).
#pragma once

#include <memory>

#include "game/ui/base/InteractiveObj.h"
#include "runtime/render/Bitmap.h"

namespace ui::f1 {

class Photo : public base::InteractiveObj {
 public:
  static constexpr double IMAGE_SCALE = 112.0 / 120.0;
  static inline const rt::Point IMAGE_CORNER{-56, -34};

  explicit Photo(std::shared_ptr<rt::BitmapData> image);
  // A photo that owns `image`, ready to be shown.
  static std::shared_ptr<Photo> create(std::shared_ptr<rt::BitmapData> image);
  const std::shared_ptr<rt::BitmapData>& image() const { return picture_->bitmapData(); }

 private:
  std::shared_ptr<rt::Bitmap> picture_;
};

}  // namespace ui::f1
