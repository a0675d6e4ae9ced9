#include "runtime/render/TextField.h"

#include <algorithm>

namespace rt {

TextField::TextField() = default;

TextField::TextField(std::string text, double fontSize, Argb color) : text_(std::move(text)) {
  style_.fontSize = fontSize;
  style_.color = color;
}

TextField::~TextField() = default;

void TextField::setBoxSize(double width, double height) {
  style_.width = std::max(0.0, width);
  boxHeight_ = std::max(0.0, height);
}

const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  layout_->set(text_, style_);
  return *layout_;
}

Rectangle TextField::localContentBounds() const {
  const TextLayout& l = layout();
  return {0, 0, style_.width > 0 ? style_.width : l.width(), boxHeight_ > 0 ? boxHeight_ : l.height()};
}

bool TextField::hitTestLocal(const Point& local) const {
  return localContentBounds().containsPoint(local);
}

}  // namespace rt
