#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/Library.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/CairoUtil.h"
#include "runtime/render/TextField.h"

namespace rt {

namespace {

// Whole target pixels covering `r`.
Rectangle roundOut(const Rectangle& r) {
  if (r.isEmpty()) return {};
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

bool drawable(const Matrix& m) {
  double det = m.determinant();
  return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Whether the object's own content can take its alpha without a group: one mark, nothing painted over itself.
bool paintsInOnePass(const DisplayObject& o, bool hasChildren) {
  if (hasChildren) return false;
  if (dynamic_cast<const Bitmap*>(&o) || dynamic_cast<const TextField*>(&o)) return true;
  const auto& art = o.art();
  if (!art) return false;  // a placeholder is a box, an outline and a label
  return art->size() == 1 && !(art->front().fill && art->front().stroke);
}

}  // namespace

struct Renderer::Group {
  std::unique_ptr<BitmapData> surface;
  cairo_t* cr = nullptr;
  ~Group() {
    if (cr) cairo_destroy(cr);
  }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::shared() {
  static Renderer renderer;
  return renderer;
}

void Renderer::renderFrame(const DisplayObject& root, BitmapData& target, Argb background) {
  stats_ = {};
  cairo_t* cr = cairo_create(target.cairoSurface());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setSourceArgb(cr, background);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Pass pass;
  pass.clip = target.rect();
  paintObject(cr, root, {}, pass, false);
  cairo_destroy(cr);
}

void Renderer::draw(const DisplayObject& source, BitmapData& target, const Matrix& matrix,
                    const std::optional<Rectangle>& clip, bool smoothing) {
  stats_ = {};
  Pass pass;
  pass.clip = clip ? target.rect().intersection(*clip) : target.rect();
  pass.smoothing = smoothing;
  if (pass.clip.isEmpty()) return;
  cairo_t* cr = cairo_create(target.cairoSurface());
  cairo_rectangle(cr, pass.clip.x, pass.clip.y, pass.clip.width, pass.clip.height);
  cairo_clip(cr);
  paintObject(cr, source, matrix, pass, true);
  cairo_destroy(cr);
}

void Renderer::paintObject(_cairo* cr, const DisplayObject& o, const Matrix& parentToTarget, Pass pass, bool asSource) {
  ++stats_.objectsVisited;
  Matrix m = parentToTarget;
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
  if (!asSource) {
    if (!o.visible() || o.alpha() <= 0) return;
    m = o.transformToParent().concatenated(parentToTarget);
    alpha = std::min(1.0, o.alpha());
    blend = o.blendMode();
    if (blend == BlendMode::Erase && pass.layers == 0) return;  // nothing to cut into
  }
  if (!drawable(m)) return;  // squashed flat: nothing shows, and Cairo refuses such a matrix

  if (!asSource && o.scrollRect()) {
    pass.clip = pass.clip.intersection(roundOut(m.transformRect(*o.scrollRect())));
    if (pass.clip.isEmpty()) return;
  }
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
  bool hasChildren = container && !container->children().empty();
  bool onePass = paintsInOnePass(o, hasChildren);
  // A lone eraser shape cuts straight into the layer's group; only a layer, or a translucent or erasing subtree
  // whose marks overlap, needs a group of its own.
  bool group = blend == BlendMode::Layer || (blend == BlendMode::Erase && !onePass) || (alpha < 1 && !onePass);

  // A group: the subtree is painted on its own transparent surface, then laid over (or cut out of) what is below.
  Rectangle area;
  cairo_t* into = cr;
  if (group) {
    area = roundOut(m.transformRect(o.getBounds(nullptr))).intersection(pass.clip);
    if (area.isEmpty()) return;
    ++stats_.groups;
    into = beginGroup(area, int(pass.clip.right()), int(pass.clip.bottom()));
    pass.clip = area;
    if (blend == BlendMode::Layer) ++pass.layers;
  } else {
    cairo_save(cr);
    if (blend == BlendMode::Erase) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  }
  if (!asSource && o.scrollRect()) {
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(into, &cm);
    const Rectangle& sr = *o.scrollRect();
    cairo_rectangle(into, sr.x, sr.y, sr.width, sr.height);
    cairo_clip(into);
  }
  paintContent(into, o, m, pass, group ? 1 : alpha);
  paintChildren(into, o, m, pass);
  if (group)
    endGroup(cr, area, blend == BlendMode::Erase, alpha);
  else
    cairo_restore(cr);
}

void Renderer::paintContent(_cairo* cr, const DisplayObject& o, const Matrix& m, const Pass& pass, double alpha) {
  const auto* bitmap = dynamic_cast<const Bitmap*>(&o);
  const auto* text = bitmap ? nullptr : dynamic_cast<const TextField*>(&o);
  const auto& art = o.art();
  std::optional<Rectangle> placeholder;
  if (!bitmap && !text && !art && o.symbol()) placeholder = o.declaredBounds();
  if (bitmap ? !bitmap->bitmapData() : !text && !art && !placeholder) return;

  Rectangle local = o.localContentBounds();
  if (placeholder) local = local.united(*placeholder);
  if (!m.transformRect(local).intersects(pass.clip)) {
    ++stats_.objectsCulled;
    return;
  }
  ++stats_.objectsPainted;
  cairo_matrix_t cm = toCairo(m);
  cairo_save(cr);
  cairo_set_matrix(cr, &cm);
  if (bitmap) {
    const BitmapData& data = *bitmap->bitmapData();
    painter_.paintPicture(cr, data, data.rect(), bitmap->smoothing() || pass.smoothing, alpha);
  } else if (text) {
    text->layout().paint(cr, 0, 0, alpha);
  } else if (art) {
    for (const ArtPrimitive& p : *art) painter_.paint(cr, p, alpha);
  } else {
    painter_.paintPlaceholder(cr, *placeholder, o.symbol()->name);
  }
  cairo_restore(cr);
}

void Renderer::paintChildren(_cairo* cr, const DisplayObject& o, const Matrix& m, const Pass& pass) {
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
  if (!container) return;
  for (const auto& child : container->children()) paintObject(cr, *child, m, pass, false);
}

_cairo* Renderer::beginGroup(const Rectangle& area, int width, int height) {
  if (groupDepth_ == int(groups_.size())) groups_.push_back(std::make_unique<Group>());
  Group& g = *groups_[groupDepth_++];
  // Surfaces only grow, so a snapshot smaller than the screen reuses the screen's.
  if (!g.surface || g.surface->width() < width || g.surface->height() < height) {
    if (g.cr) cairo_destroy(g.cr);
    int w = std::max(width, g.surface ? g.surface->width() : 1),
        h = std::max(height, g.surface ? g.surface->height() : 1);
    g.surface = std::make_unique<BitmapData>(w, h);
    g.cr = cairo_create(g.surface->cairoSurface());
  }
  cairo_save(g.cr);
  cairo_rectangle(g.cr, area.x, area.y, area.width, area.height);
  cairo_clip(g.cr);
  cairo_set_operator(g.cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(g.cr);
  cairo_set_operator(g.cr, CAIRO_OPERATOR_OVER);
  return g.cr;
}

void Renderer::endGroup(_cairo* parent, const Rectangle& area, bool erase, double alpha) {
  Group& g = *groups_[--groupDepth_];
  cairo_restore(g.cr);
  cairo_save(parent);
  cairo_identity_matrix(parent);
  cairo_rectangle(parent, area.x, area.y, area.width, area.height);
  cairo_clip(parent);
  cairo_set_source_surface(parent, g.surface->cairoSurface(), 0, 0);
  cairo_set_operator(parent, erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(parent, alpha);
  cairo_restore(parent);
}

}  // namespace rt
