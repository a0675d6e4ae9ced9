/*
 * Keeps a text, its style and a box height, and measures them on demand. Setters compare first and
 * invalidate only on a real change. The layout is brought up to date when layout() is next called,
 * which the bounds and the hit test both go through.
 */
#include "runtime/render/TextField.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {
// The style with one member changed.
template <class T>
TextStyle with(TextStyle style, T TextStyle::*member, T value) {
  // Works on a copy, so that setStyle can still compare the new style with the one in force.
  style.*member = std::move(value);
  return style;
}
}  // namespace

TextField::TextField() = default;

TextField::TextField(std::string text, double fontSize, Argb color) : text_(std::move(text)) {
  style_.fontSize = fontSize;
  style_.color = color;
}

TextField::~TextField() = default;

void TextField::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  invalidate();
}

void TextField::setStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  invalidate();
}

void TextField::setFontSize(double px) {
  setStyle(with(style_, &TextStyle::fontSize, px));
}
void TextField::setTextColor(Argb c) {
  setStyle(with(style_, &TextStyle::color, c));
}
void TextField::setBold(bool b) {
  setStyle(with(style_, &TextStyle::bold, b));
}
void TextField::setAlign(TextAlign a) {
  setStyle(with(style_, &TextStyle::align, a));
}
void TextField::setFontFamily(std::string f) {
  setStyle(with(style_, &TextStyle::fontFamily, std::move(f)));
}

void TextField::setBoxSize(double width, double height) {
  // A negative side counts as 0, the text's own size: (200, -5) wraps at 200 and takes its height
  // from the lines.
  setStyle(with(style_, &TextStyle::width, std::max(0.0, width)));
  if (boxHeight_ == std::max(0.0, height)) return;
  boxHeight_ = std::max(0.0, height);
  invalidate();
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
