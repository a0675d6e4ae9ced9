/*
 * Lays text out with Pango and paints it with Cairo. A call to set() comes first: it loads font,
 * width, alignment and text into one Pango layout, then stores the extents in pixels. paint()
 * draws that same layout at the position given, so moving a text needs no new layout.
 */
#include "runtime/render/TextLayout.h"

#include <pango/pangocairo.h>

#include "runtime/render/CairoUtil.h"

namespace rt {

namespace {

// One context for every layout. Metrics are unhinted so that a layout made once looks right at any scale
// and turn, which is what lets a layout be kept while its text moves about the screen.
PangoContext* sharedContext() {
  static PangoContext* context = [] {
    PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, options);
    cairo_font_options_destroy(options);
    // Advances keep their fractions, since rounding them to whole units would show as uneven gaps
    // once the text is scaled.
    pango_context_set_round_glyph_positions(ctx, FALSE);
    return ctx;
  }();
  return context;
}

PangoAlignment pangoAlignment(TextAlign a) {
  switch (a) {
    case TextAlign::Center:
      return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return PANGO_ALIGN_LEFT;
}

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(sharedContext())) {}

TextLayout::~TextLayout() {
  g_object_unref(layout_);
}

void TextLayout::set(const std::string& text, const TextStyle& style) {
  // The count lets the first call through even when text and style equal the fresh members;
  // otherwise the layout would never get its font or extents.
  if (layoutCount_ > 0 && text == text_ && style == style_) return;
  text_ = text;
  style_ = style;
  PangoFontDescription* font = pango_font_description_from_string(style.fontFamily.c_str());
  // Pango counts in units of 1/PANGO_SCALE (1024 to one), so size 24 becomes 24576; absolute makes
  // it pixels here, not points.
  pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout_, style.width > 0 ? int(style.width * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout_, pangoAlignment(style.align));
  pango_layout_set_text(layout_, text.c_str(), int(text.size()));
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  ink_ = {double(ink.x) / PANGO_SCALE, double(ink.y) / PANGO_SCALE, double(ink.width) / PANGO_SCALE,
          double(ink.height) / PANGO_SCALE};
  // The right edge from the origin, not the bare line width: an 80 wide line centred in a 200 box
  // starts at 60 and gives 140.
  width_ = double(logical.x + logical.width) / PANGO_SCALE;
  height_ = double(logical.y + logical.height) / PANGO_SCALE;
  ++layoutCount_;
}

int TextLayout::unknownGlyphCount() const {
  return pango_layout_get_unknown_glyphs_count(layout_);
}

void TextLayout::paint(_cairo* cr, double x, double y, double alpha) const {
  if (text_.empty()) return;
  setSourceArgb(cr, style_.color, alpha);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace rt
