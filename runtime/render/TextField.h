// A display object that shows a run of text laid out with Pango (Latin and Chinese alike). Its box starts at the
// origin; with a box width the lines wrap and align inside it, without one the box is the text's own size.
// The layout is kept between frames and redone only when the text or its style changes.
#pragma once

#include <memory>
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/render/TextLayout.h"

namespace rt {

class TextField : public DisplayObject {
 public:
  Content content() const override { return Content::Text; }
  TextField();
  explicit TextField(std::string text, double fontSize = 24, Argb color = 0xFF000000);
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string t);
  double fontSize() const { return style_.fontSize; }
  void setFontSize(double px);
  Argb textColor() const { return style_.color; }
  void setTextColor(Argb c);
  bool bold() const { return style_.bold; }
  void setBold(bool b);
  TextAlign align() const { return style_.align; }
  void setAlign(TextAlign a);
  const std::string& fontFamily() const { return style_.fontFamily; }
  void setFontFamily(std::string f);

  // The box in content space (0 for either side: the text's own size on that side). Unlike width(), which
  // scales the object, this sizes the box the text wraps in.
  double boxWidth() const { return style_.width; }
  double boxHeight() const { return boxHeight_; }
  void setBoxSize(double width, double height);

  // The layout for the current text and style, laid out again only when they changed.
  const TextLayout& layout() const;

  Rectangle localContentBounds() const override;
  bool hitTestLocal(const Point& local) const override;

 private:
  void setStyle(const TextStyle& style);

  std::string text_;
  TextStyle style_;  // its width is the box width
  double boxHeight_ = 0;
  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace rt
