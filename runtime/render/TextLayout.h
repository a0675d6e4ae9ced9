// One piece of laid-out text, kept between frames: it is laid out again only when its text or style changes,
// and never because the text moves, turns or scales on screen.
#pragma once

#include <memory>
#include <string>

#include "runtime/Art.h"
#include "runtime/Geometry.h"

struct _cairo;
struct _PangoLayout;

namespace rt {

struct TextStyle {
  std::string fontFamily = "Sans";
  double fontSize = 24;  // pixels
  bool bold = false;
  TextAlign align = TextAlign::Left;
  Argb color = 0xFF000000;
  // Width of the box that lines wrap in and align to; 0 lays the text out on one line per paragraph from x.
  double width = 0;
  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Lays the text out when it or the style differs from what is laid out now.
  void set(const std::string& text, const TextStyle& style);
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  // Size of the inked lines' logical box, in pixels.
  double width() const { return width_; }
  double height() const { return height_; }
  // The box the glyphs' ink covers, from the layout's top-left corner; it may reach outside the logical box.
  const Rectangle& inkBounds() const { return ink_; }
  // Characters no installed font could show (drawn as boxes); 0 when every script has a font.
  int unknownGlyphCount() const;
  // How many times this text has been laid out (a change of text or style each time).
  int layoutCount() const { return layoutCount_; }

  // Paints with the style's colour (its alpha scaled by `alpha`), the layout's top-left corner at (x, y) in the current
  // user space.
  void paint(_cairo* cr, double x, double y, double alpha = 1) const;

 private:
  _PangoLayout* layout_;
  std::string text_;
  TextStyle style_;
  double width_ = 0;
  double height_ = 0;
  Rectangle ink_;
  int layoutCount_ = 0;
};

}  // namespace rt
