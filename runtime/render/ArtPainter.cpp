/*
 * Draws art primitives on a Cairo context. A shape goes through trace, which lays down its path
 * and line settings, and is then filled and stroked, both together by paint or one mark at a time
 * by paintMark. Texts go through a laid-out TextLayout and images through a decoded bitmap, both
 * kept in the painter's maps for later frames. The path and the colour are state of the context,
 * so they must be set before the fill or stroke that uses them.
 */
#include "runtime/render/ArtPainter.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "runtime/Library.h"
#include "runtime/render/CairoUtil.h"

namespace rt {

namespace {

constexpr Argb PLACEHOLDER_FILL = 0x40A0A8B0;
constexpr Argb PLACEHOLDER_LINE = 0xFF505860;
constexpr Argb PLACEHOLDER_TEXT = 0xFF202428;
constexpr double PLACEHOLDER_FONT = 14;
constexpr double PLACEHOLDER_INSET = 4;

cairo_line_cap_t cairoCap(LineCap c) {
  switch (c) {
    case LineCap::Butt:
      return CAIRO_LINE_CAP_BUTT;
    case LineCap::Square:
      return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Round:
      break;
  }
  return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t cairoJoin(LineJoin j) {
  switch (j) {
    case LineJoin::Miter:
      return CAIRO_LINE_JOIN_MITER;
    case LineJoin::Bevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::Round:
      break;
  }
  return CAIRO_LINE_JOIN_ROUND;
}

// The radius is cut to half the shorter side so that the corners cannot overlap: a 100 by 20 box
// with radius 30 gets radius 10 and round ends. Only the four corner arcs are drawn; Cairo links
// each arc to the one before with a straight line, which gives the sides.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Without a new sub-path the first arc would be joined by a line to whatever point the path had
  // reached before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Draws a unit circle through a stretched matrix. An empty box must be left out, because a scale
// of 0 cannot be inverted and puts the context in an error state that stops later drawing. The
// matrix is restored before any stroke, so an outline keeps an even width all round.
void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
  if (w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);  // the path stays, in the coordinates it was made in
}

void commandsPath(cairo_t* cr, const std::vector<PathCommand>& path) {
  for (const PathCommand& c : path) {
    switch (c.op) {
      case PathCommand::Op::Move:
        cairo_move_to(cr, c.pts[0], c.pts[1]);
        break;
      case PathCommand::Op::Line:
        cairo_line_to(cr, c.pts[0], c.pts[1]);
        break;
      case PathCommand::Op::Cubic:
        cairo_curve_to(cr, c.pts[0], c.pts[1], c.pts[2], c.pts[3], c.pts[4], c.pts[5]);
        break;
      case PathCommand::Op::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

void setOutline(cairo_t* cr, const Stroke& stroke) {
  cairo_set_line_width(cr, stroke.width);
  cairo_set_line_cap(cr, cairoCap(stroke.cap));
  cairo_set_line_join(cr, cairoJoin(stroke.join));
}

// The fill comes first so that the outline lies over its edge. A plain fill uses up the path, so
// it is preserved when a stroke still needs it.
void fillAndStroke(cairo_t* cr, const ArtPrimitive& p, double alpha) {
  if (p.fill) {
    setSourceArgb(cr, *p.fill, alpha);
    if (p.stroke)
      cairo_fill_preserve(cr);
    else
      cairo_fill(cr);
  }
  if (p.stroke) {
    setSourceArgb(cr, p.stroke->color, alpha);
    setOutline(cr, *p.stroke);
    cairo_stroke(cr);
  }
  // With neither fill nor stroke the path is still pending here and would become part of the next
  // shape.
  cairo_new_path(cr);
}

}  // namespace

ArtPainter::ArtPainter(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

bool ArtPainter::isShape(const ArtPrimitive& p) {
  return p.kind != ArtPrimitive::Kind::Text && p.kind != ArtPrimitive::Kind::Image;
}

void ArtPainter::trace(_cairo* cr, const ArtPrimitive& p) {
  switch (p.kind) {
    case ArtPrimitive::Kind::Rect:
      cairo_rectangle(cr, p.x, p.y, p.width, p.height);
      break;
    case ArtPrimitive::Kind::RoundRect:
      roundRectPath(cr, p.x, p.y, p.width, p.height, p.radius);
      break;
    case ArtPrimitive::Kind::Ellipse:
      ellipsePath(cr, p.x, p.y, p.width, p.height);
      break;
    case ArtPrimitive::Kind::Polygon:
      // The points need not repeat the first one at the end, since closing the path draws the last
      // side.
      for (std::size_t i = 0; i < p.points.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, p.points[i].x, p.points[i].y);
      if (!p.points.empty()) cairo_close_path(cr);
      break;
    case ArtPrimitive::Kind::Path:
      commandsPath(cr, p.path);
      break;
    case ArtPrimitive::Kind::Text:
    case ArtPrimitive::Kind::Image:
      break;
  }
  if (p.stroke) setOutline(cr, *p.stroke);
}

// The fill or stroke is read without a check, so ask only for a mark that the primitive has.
void ArtPainter::paintMark(_cairo* cr, const ArtPrimitive& p, bool outline, double alpha) {
  trace(cr, p);
  if (outline) {
    setSourceArgb(cr, p.stroke->color, alpha);
    cairo_stroke(cr);
  } else {
    setSourceArgb(cr, *p.fill, alpha);
    cairo_fill(cr);
  }
}

void ArtPainter::paint(_cairo* cr, const ArtPrimitive& p, double alpha) {
  switch (p.kind) {
    case ArtPrimitive::Kind::Text:
      textLayout(p).paint(cr, p.x, p.y, alpha);
      break;
    case ArtPrimitive::Kind::Image:
      if (const BitmapData* bmp = picture(p.image)) paintPicture(cr, *bmp, {p.x, p.y, p.width, p.height}, true, alpha);
      break;
    default:
      trace(cr, p);
      fillAndStroke(cr, p, alpha);
      break;
  }
}

// The layout does not include the primitive's position; paint and textInk add it themselves.
// Layouts are held by pointer, so the returned reference stays good when the map grows.
const TextLayout& ArtPainter::textLayout(const ArtPrimitive& p) {
  auto& layout = texts_[&p];
  if (!layout) layout = std::make_unique<TextLayout>();
  layout->set(p.text, TextStyle{p.fontFamily, p.fontSize, p.bold, p.align, p.textColor, p.width});
  return *layout;
}

Rectangle ArtPainter::textInk(const ArtPrimitive& p) {
  Rectangle ink = textLayout(p).inkBounds();
  return {ink.x + p.x, ink.y + p.y, ink.width, ink.height};
}

void ArtPainter::paintPlaceholder(_cairo* cr, const Rectangle& box, const std::string& label) {
  if (box.isEmpty()) return;
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  setSourceArgb(cr, PLACEHOLDER_FILL);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The outline lies just inside the box, on whole pixels when the box is.
  cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1);
  setSourceArgb(cr, PLACEHOLDER_LINE);
  cairo_set_line_width(cr, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  if (label.empty()) return;
  auto& layout = labels_[label];
  // The label is the key and the style is fixed, so a layout is set once, when it is made. Only
  // the part after the last dot is shown: "ui.menu.PlayButton" reads PlayButton.
  if (!layout) {
    layout = std::make_unique<TextLayout>();
    std::size_t dot = label.rfind('.');
    layout->set(dot == std::string::npos ? label : label.substr(dot + 1),
                TextStyle{"Sans", PLACEHOLDER_FONT, false, TextAlign::Left, PLACEHOLDER_TEXT, 0});
  }
  // The clip keeps a long name inside the box, and the restore lifts it again for later drawing.
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  layout->paint(cr, box.x + PLACEHOLDER_INSET, box.y + PLACEHOLDER_INSET);
  cairo_restore(cr);
}

// The key is the resolved path, so after a change of content root the same relative path leads to
// the new root's file, not to a picture decoded from the old one. The painter's map shares
// ownership of the picture; the caller only borrows the pointer.
const BitmapData* ArtPainter::picture(const std::string& path) {
  std::string full =
      contentRoot_.empty() ? Library::instance().resolve(path) : (std::filesystem::path(contentRoot_) / path).string();
  auto it = pictures_.find(full);
  if (it == pictures_.end()) it = pictures_.emplace(full, BitmapData::load(full)).first;  // a failure stays null
  return it->second.get();
}

void ArtPainter::paintPicture(_cairo* cr, const BitmapData& bmp, const Rectangle& box, bool smoothing, double alpha) {
  // A side of 0 or less falls back to the picture's own: a 64 by 32 picture in a 128 by 0 box is
  // drawn 128 by 32, with scales 2 and 1.
  double w = box.width > 0 ? box.width : bmp.width();
  double h = box.height > 0 ? box.height : bmp.height();
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, w / bmp.width(), h / bmp.height());
  // An opaque picture at its own size on whole pixels covers what is under it: it is copied, not composited.
  cairo_matrix_t to;
  // Read after the translate and scale, so the test below sees the caller's transform and the box
  // together.
  cairo_get_matrix(cr, &to);
  cairo_surface_t* source = bmp.cairoSurface();
  if (alpha >= 1 && to.xx == 1 && to.yy == 1 && to.xy == 0 && to.yx == 0 && to.x0 == std::floor(to.x0) &&
      to.y0 == std::floor(to.y0))
    if (cairo_surface_t* opaque = bmp.opaqueSurface()) source = opaque;
  cairo_set_source_surface(cr, source, 0, 0);
  // The filter belongs to the pattern that the line above has just made, so it has to be set after
  // the source.
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // Painting fills the whole clip region, so the clip sets the picture's extent. It also cuts off
  // the soft rim that filtering can leave outside the edges.
  cairo_rectangle(cr, 0, 0, bmp.width(), bmp.height());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace rt
