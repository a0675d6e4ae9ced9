#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

const Bitmap* asBitmap(const DisplayObject& o) {
  return o.content() == DisplayObject::Content::Bitmap ? static_cast<const Bitmap*>(&o) : nullptr;
}
const TextField* asText(const DisplayObject& o) {
  return o.content() == DisplayObject::Content::Text ? static_cast<const TextField*>(&o) : nullptr;
}

// Whole target pixels inside `r`.
Rectangle roundIn(const Rectangle& r) {
  const double l = std::ceil(r.x), t = std::ceil(r.y), rt = std::floor(r.right()), b = std::floor(r.bottom());
  if (rt <= l || b <= t) return {};
  return {l, t, rt - l, b - t};
}

bool drawable(const Matrix& m) {
  double det = m.determinant();
  return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Stands for "anywhere": the footprint of what cannot be bounded (a matrix gone to infinity).
const Rectangle EVERYWHERE{-1e9, -1e9, 2e9, 2e9};
// Antialiased edges and filtered pictures reach into the pixels next to their box.
constexpr double EDGE = 2;

bool finite(const Rectangle& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

Rectangle inflated(const Rectangle& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Whether the object's own content can take its alpha without a group: one mark, nothing painted over itself.
bool paintsInOnePass(const DisplayObject& o, bool hasChildren) {
  if (hasChildren) return false;
  if (o.content() == DisplayObject::Content::Bitmap || o.content() == DisplayObject::Content::Text) return true;
  const auto& art = o.art();
  if (!art) return false;  // a placeholder is a box, an outline and a label
  return art->size() == 1 && !(art->front().fill && art->front().stroke);
}

// The same pixels as `rects` (whole pixels), as rectangles none of which overlap another.
std::vector<Rectangle> disjoint(const std::vector<Rectangle>& rects) {
  std::vector<Rectangle> out;
  for (const Rectangle& r : rects) {
    std::vector<Rectangle> left{r};
    for (const Rectangle& taken : out) {
      std::vector<Rectangle> next;
      for (const Rectangle& p : left) {
        if (!p.intersects(taken)) {
          next.push_back(p);
          continue;
        }
        // What of `p` lies above, below, left and right of `taken`.
        const double top = std::max(p.y, taken.y), bottom = std::min(p.bottom(), taken.bottom());
        if (p.y < taken.y) next.push_back({p.x, p.y, p.width, taken.y - p.y});
        if (p.bottom() > taken.bottom()) next.push_back({p.x, taken.bottom(), p.width, p.bottom() - taken.bottom()});
        if (p.x < taken.x) next.push_back({p.x, top, taken.x - p.x, bottom - top});
        if (p.right() > taken.right()) next.push_back({taken.right(), top, p.right() - taken.right(), bottom - top});
      }
      left = std::move(next);
    }
    out.insert(out.end(), left.begin(), left.end());
  }
  return out;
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
  pass.shown = pass.clip;
  paintObject(cr, root, {}, pass, false);
  cairo_destroy(cr);
  marks_.endFrame();
}

void Renderer::renderRegion(const DisplayObject& root, BitmapData& target, Argb background,
                            const std::vector<Rectangle>& region,
                            std::vector<std::weak_ptr<const DisplayObject>>* shownBitmaps) {
  stats_ = {};
  shownBitmaps_ = shownBitmaps;
  inRegion_ = true;
  regionExact_ = true;
  // Every part is painted in place, on a picture that is a window onto the frame's own pixels: the marks are laid
  // through coverages cut as a whole repaint cuts them, pictures at their own size are sampled alike wherever a
  // part starts, and what cannot be proven so (see lastRegionExact) is left to a whole repaint. The parts are
  // painted in one walk of the tree, so they must not overlap (a translucent mark would be laid twice).
  std::vector<Rectangle> pieces;
  for (const Rectangle& r : region) {
    const Rectangle px = roundOut(r.intersection(target.rect()));
    if (!px.isEmpty()) pieces.push_back(px);
  }
  pieces = disjoint(pieces);
  cairo_surface_t* frame = target.cairoSurface();
  cairo_surface_flush(frame);
  parts_.clear();
  parts_.reserve(pieces.size() * 16);
  floors_.clear();
  std::vector<cairo_surface_t*> windows;
  for (const Rectangle& px : pieces) {
    unsigned char* corner = cairo_image_surface_get_data(frame) + std::size_t(px.y) * target.stride() +
                            std::size_t(px.x) * sizeof(std::uint32_t);
    cairo_surface_t* window = cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_ARGB32, int(px.width),
                                                                  int(px.height), target.stride());
    windows.push_back(window);
    cairo_t* cr = cairo_create(window);
    // Under a picture that covers the part (a hall's backdrop), nothing needs painting, the background neither.
    floors_.push_back(shownBitmaps ? floorFor(root, px, *shownBitmaps) : nullptr);
    if (!floors_.back()) {
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      setSourceArgb(cr, background);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    Part part;
    part.id = parts_.size();
    part.cr = cr;
    part.pass.clip = {0, 0, px.width, px.height};
    part.pass.shown = {-px.x, -px.y, target.rect().width, target.rect().height};
    part.pass.origin = {px.x, px.y};
    part.pass.record = shownBitmaps != nullptr;
    part.m = Matrix(1, 0, 0, 1, -px.x, -px.y);
    parts_.push_back(part);
  }
  const std::size_t count = parts_.size();
  if (count > 0) paintInParts(root, 0, count);
  // A covering picture the walk did not reach as expected leaves its part unproven.
  if (std::any_of(floors_.begin(), floors_.end(), [](const DisplayObject* f) { return f != nullptr; }))
    regionExact_ = false;
  for (std::size_t i = 0; i < count; ++i) cairo_destroy(parts_[i].cr);
  for (cairo_surface_t* window : windows) cairo_surface_destroy(window);
  parts_.clear();
  target.markDirty();
  shownBitmaps_ = nullptr;
  inRegion_ = false;
  marks_.endFrame();
}

void Renderer::paintContentInParts(const DisplayObject& o, const Matrix* local, const Matrix& first,
                                   const Rectangle& reach, std::size_t from, std::size_t to) {
  const Point at = parts_[from].pass.origin;
  for (std::size_t i = from; i < to; ++i) {
    const Part& part = parts_[i];
    const Rectangle there{reach.x + at.x - part.pass.origin.x, reach.y + at.y - part.pass.origin.y, reach.width,
                          reach.height};
    const DisplayObject*& floor = floors_[part.id];
    if (floor == &o) {
      // The covering picture: everything painted from here on shows.
      floor = nullptr;
      cairo_surface_t* window = cairo_get_target(part.cr);
      const Rectangle whole{0, 0, double(cairo_image_surface_get_width(window)),
                            double(cairo_image_surface_get_height(window))};
      if (!(part.pass.clip == whole)) regionExact_ = false;
    } else if (floor) {
      continue;
    }
    if (!there.intersects(part.pass.clip)) continue;
    const Matrix m = i == from ? first : local ? local->concatenated(part.m) : part.m;
    paintContentIn(part.cr, o, m, part.pass, std::min(1.0, o.alpha()), there);
  }
}

const DisplayObject* Renderer::floorFor(const DisplayObject& root, const Rectangle& px,
                                        const std::vector<std::weak_ptr<const DisplayObject>>& candidates) {
  const Rectangle part{0, 0, px.width, px.height};
  auto within = [](const Rectangle& r, const Rectangle& box) {
    return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
  };
  std::vector<const DisplayObject*> chain;
  for (const auto& weak : candidates) {
    const auto o = weak.lock();
    const Bitmap* bitmap = o ? asBitmap(*o) : nullptr;
    if (!bitmap || !bitmap->bitmapData()) continue;
    chain.clear();
    for (const DisplayObject* d = o.get(); d; d = d->parent().get()) chain.push_back(d);
    if (chain.back() != &root) continue;
    // Its matrix to the part, built as the walk builds it, through nothing that mixes it with what lies under it
    // and through windows on whole pixels around the whole part.
    Matrix m(1, 0, 0, 1, -px.x, -px.y);
    bool plain = true;
    for (auto it = chain.rbegin(); it != chain.rend() && plain; ++it) {
      const DisplayObject& d = **it;
      plain = d.visible() && d.alpha() >= 1 && d.blendMode() == BlendMode::Normal;
      m = d.transformToParent().concatenated(m);
      if (plain && d.scrollRect()) {
        const Rectangle window = m.transformRect(*d.scrollRect());
        plain = m.b == 0 && m.c == 0 && window == roundOut(window) && within(part, window);
      }
    }
    if (!plain || m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0 || m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty))
      continue;
    const BitmapData& data = *bitmap->bitmapData();
    if (within(part, {m.tx, m.ty, double(data.width()), double(data.height())}) && data.opaqueSurface()) return o.get();
  }
  return nullptr;
}

void Renderer::enterWindow(Pass& pass, const Matrix& m, const Rectangle& scrollRect) {
  const Rectangle exact = m.transformRect(scrollRect);
  const Rectangle window = roundOut(exact);
  // Cairo cuts a window off whole pixels, or turned, with soft edges: only what lies inside them is sure.
  if (m.b != 0 || m.c != 0 || !(exact == window))
    pass.sharp = pass.sharp.intersection(m.b != 0 || m.c != 0 ? Rectangle{} : roundIn(exact));
  pass.clip = pass.clip.intersection(window);
  pass.shown = pass.shown.intersection(window);
}

void Renderer::paintInParts(const DisplayObject& o, std::size_t from, std::size_t to) {
  // The parts share what does not depend on where they lie (visibility, groups, what shows of the frame), so the
  // first one stands for all in those.
  const bool record = parts_[from].pass.record;
  auto showsNothing = [&] {
    if (record) o.paintedRect_ = {};
  };
  if (!o.visible() || o.alpha() <= 0) {
    if (record) forgetPainted(o);
    return;
  }
  // A layer makes a group, in which an eraser cuts; out of every group, an eraser has nothing to cut into.
  if (o.blendMode() == BlendMode::Erase && parts_[from].pass.layers == 0) return showsNothing();
  const auto* container = o.asContainer();
  const bool hasChildren = container && !container->children().empty();
  if (o.blendMode() != BlendMode::Normal || (o.alpha() < 1 && !paintsInOnePass(o, hasChildren))) {
    // A group's surface is kept by depth, so a group is painted part by part, as a single part paints it.
    for (std::size_t i = from; i < to; ++i) {
      const Part part = parts_[i];
      // (Under a covering picture too: the picture paints over it, and the group notes where it shows.)
      paintObject(part.cr, o, part.m, part.pass, false);
    }
    return;
  }
  ++stats_.objectsVisited;
  const Matrix local = o.transformToParent();
  if (!hasChildren && !o.scrollRect()) {
    // A leaf: its matrix to each part is made only for the parts its content reaches.
    const Matrix first = local.concatenated(parts_[from].m);
    if (!drawable(first)) return showsNothing();  // squashed flat: nothing shows, and Cairo refuses such a matrix
    bool shows = false;
    const Rectangle reach = noteContent(o, first, parts_[from].pass, shows);
    if (shows) paintContentInParts(o, &local, first, reach, from, to);
    return;
  }
  const std::size_t base = parts_.size();
  for (std::size_t i = from; i < to; ++i) {
    Part part = parts_[i];
    part.m = local.concatenated(part.m);
    parts_.push_back(part);
  }
  std::size_t end = parts_.size();
  auto leave = [&] { parts_.resize(base); };
  if (!drawable(parts_[base].m)) {  // squashed flat: nothing shows, and Cairo refuses such a matrix
    showsNothing();
    return leave();
  }
  if (o.scrollRect()) {
    // Each part keeps what lies inside the window; a part the window leaves nothing of is not painted under it.
    std::size_t kept = base;
    bool shows = true;
    for (std::size_t i = base; i < end; ++i) {
      Part part = parts_[i];
      enterWindow(part.pass, part.m, *o.scrollRect());
      if (part.pass.shown.isEmpty()) shows = false;
      if (part.pass.clip.isEmpty()) continue;
      parts_[kept++] = part;
    }
    if (!shows) {
      showsNothing();
      return leave();
    }
    end = kept;
    parts_.resize(end);
    if (end == base) return leave();
    for (std::size_t i = base; i < end; ++i) {
      cairo_t* cr = parts_[i].cr;
      cairo_save(cr);
      cairo_matrix_t cm = toCairo(parts_[i].m);
      cairo_set_matrix(cr, &cm);
      const Rectangle& sr = *o.scrollRect();
      cairo_rectangle(cr, sr.x, sr.y, sr.width, sr.height);
      cairo_clip(cr);
    }
  }
  // The content is measured once, where the first part lies, and painted into each part it reaches.
  bool shows = false;
  const Rectangle reach = noteContent(o, parts_[base].m, parts_[base].pass, shows);
  if (shows) paintContentInParts(o, nullptr, parts_[base].m, reach, base, end);
  if (container)
    for (const auto& child : container->children()) paintInParts(*child, base, end);
  if (o.scrollRect())
    for (std::size_t i = base; i < end; ++i) cairo_restore(parts_[i].cr);
  leave();
}

Rectangle Renderer::footprint(const DisplayObject& o) {
  auto parent = o.parent();
  Rectangle out;
  // Inside a hidden or fully transparent group nothing of it shows; the group's own change covers it when it shows.
  for (auto p = parent; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return out;
  measure(o, parent ? parent->concatenatedMatrix() : Matrix(), EVERYWHERE, out);
  return out;
}

// Whether a walk that measures reaches goes into `o`: shown and drawable, with its matrix to the target in `m` and
// `clip` narrowed by its scroll window.
bool Renderer::enterMeasured(const DisplayObject& o, const Matrix& parentToTarget, Matrix& m, Rectangle& clip) {
  if (!o.visible() || o.alpha() <= 0) return false;
  m = o.transformToParent().concatenated(parentToTarget);
  if (!drawable(m)) return false;
  if (o.scrollRect()) {
    const Rectangle window = m.transformRect(*o.scrollRect());
    clip = clip.intersection(finite(window) ? roundOut(window) : EVERYWHERE);
    if (clip.isEmpty()) return false;
  }
  return true;
}

void Renderer::measure(const DisplayObject& o, const Matrix& parentToTarget, Rectangle clip, Rectangle& out) {
  // The same objects as paintObject reaches, bounded the same way; a group's area is not counted (it only cuts).
  Matrix m;
  if (!enterMeasured(o, parentToTarget, m, clip)) return;
  out = out.united(contentFootprint(o, m).intersection(clip));
  if (const auto* container = o.asContainer())
    for (const auto& child : container->children()) measure(*child, m, clip, out);
}

Rectangle Renderer::contentFootprint(const DisplayObject& o, const Matrix& m) {
  const auto* bitmap = asBitmap(o);
  const auto* text = asText(o);
  const auto& art = o.art();
  std::optional<Rectangle> placeholder;
  if (!bitmap && !text && !art && o.symbol()) placeholder = o.declaredBounds();
  if (bitmap ? !bitmap->bitmapData() : !text && !art && !placeholder) return {};
  Rectangle local = o.localContentBounds();
  if (placeholder) local = local.united(*placeholder);
  if (text) {
    // Glyphs may ink outside the text's box (a box smaller than its text is not cut).
    local = local.united(text->layout().inkBounds());
  } else if (art) {
    const auto& reaches = o.artReaches();
    for (std::size_t i = 0; i < art->size(); ++i) local = local.united(primitiveReach((*art)[i], reaches[i]));
  }
  return targetReach(local, m);
}

Rectangle Renderer::primitiveReach(const ArtPrimitive& p, const Rectangle& reach) {
  if (p.kind == ArtPrimitive::Kind::Text) return reach.united(painter_.textInk(p));
  if (p.kind == ArtPrimitive::Kind::Image && (p.width <= 0 || p.height <= 0))
    if (const BitmapData* picture = painter_.picture(p.image))  // drawn at its own size
      return reach.united({p.x, p.y, double(picture->width()), double(picture->height())});
  return reach;
}

Rectangle Renderer::targetReach(const Rectangle& local, const Matrix& m) {
  if (local.isEmpty()) return {};
  const Rectangle r = m.transformRect(local);
  if (!finite(r)) return EVERYWHERE;
  return inflated(roundOut(r), EDGE);
}

void Renderer::draw(const DisplayObject& source, BitmapData& target, const Matrix& matrix,
                    const std::optional<Rectangle>& clip, bool smoothing) {
  stats_ = {};
  Pass pass;
  pass.clip = clip ? target.rect().intersection(*clip) : target.rect();
  pass.shown = pass.clip;
  pass.smoothing = smoothing;
  if (!(pass.clip == roundOut(pass.clip))) pass.sharp = roundIn(pass.clip);
  if (pass.clip.isEmpty()) return;
  cairo_t* cr = cairo_create(target.cairoSurface());
  cairo_rectangle(cr, pass.clip.x, pass.clip.y, pass.clip.width, pass.clip.height);
  cairo_clip(cr);
  paintObject(cr, source, matrix, pass, true);
  cairo_destroy(cr);
  marks_.endPaint();
}

void Renderer::forgetPainted(const DisplayObject& o) {
  o.paintedRect_ = {};
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) forgetPainted(*child);
}

void Renderer::paintObject(_cairo* cr, const DisplayObject& o, const Matrix& parentToTarget, Pass pass, bool asSource) {
  ++stats_.objectsVisited;
  // What the object shows anywhere in the frame is kept for the next region; an object that only lies outside
  // this region keeps what it showed before.
  auto showsNothing = [&] {
    if (pass.record) o.paintedRect_ = {};
  };
  Matrix m = parentToTarget;
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
  if (!asSource) {
    if (!o.visible() || o.alpha() <= 0) {
      // Nothing under it shows either: what its children showed before is no longer on the screen.
      if (pass.record) forgetPainted(o);
      return;
    }
    m = o.transformToParent().concatenated(parentToTarget);
    alpha = std::min(1.0, o.alpha());
    blend = o.blendMode();
    if (blend == BlendMode::Erase && pass.layers == 0) return showsNothing();  // nothing to cut into
  }
  if (!drawable(m)) return showsNothing();  // squashed flat: nothing shows, and Cairo refuses such a matrix

  if (!asSource && o.scrollRect()) {
    enterWindow(pass, m, *o.scrollRect());
    if (pass.shown.isEmpty()) return showsNothing();
    if (pass.clip.isEmpty()) return;
  }
  const auto* container = o.asContainer();
  bool hasChildren = container && !container->children().empty();
  bool onePass = paintsInOnePass(o, hasChildren);
  // A lone eraser shape cuts straight into the layer's group; only a layer, or a translucent or erasing subtree
  // whose marks overlap, needs a group of its own.
  bool group = blend == BlendMode::Layer || (blend == BlendMode::Erase && !onePass) || (alpha < 1 && !onePass);

  // A group: the subtree is painted on its own transparent surface, then laid over (or cut out of) what is below.
  Rectangle area;
  cairo_t* into = cr;
  if (group) {
    const Rectangle bounds = roundOut(m.transformRect(o.getBounds(nullptr)));
    area = bounds.intersection(pass.clip);
    if (area.isEmpty()) return;
    ++stats_.groups;
    into = beginGroup(area, int(pass.clip.right()), int(pass.clip.bottom()));
    pass.clip = area;
    pass.shown = pass.shown.intersection(bounds);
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
  bool shows = false;
  const Rectangle reach = noteContent(o, m, pass, shows);
  if (shows) paintContentIn(cr, o, m, pass, alpha, reach);
}

Rectangle Renderer::noteContent(const DisplayObject& o, const Matrix& m, const Pass& pass, bool& shows) {
  shows = false;
  const auto* bitmap = asBitmap(o);
  const auto* text = asText(o);
  const auto& art = o.art();
  std::optional<Rectangle> placeholder;
  if (!bitmap && !text && !art && o.symbol()) placeholder = o.declaredBounds();
  if (bitmap ? !bitmap->bitmapData() : !text && !art && !placeholder) {
    if (pass.record) o.paintedRect_ = {};
    return {};
  }

  const Rectangle reach = contentFootprint(o, m);
  if (pass.record) {
    const Rectangle shown = reach.intersection(pass.shown);
    o.paintedRect_ = shown.isEmpty()
                         ? shown
                         : Rectangle{shown.x + pass.origin.x, shown.y + pass.origin.y, shown.width, shown.height};
    if (bitmap) {
      bitmap->paintedVersion_ = bitmap->bitmapData()->version();
      if (auto self = o.weak_from_this().lock(); self && shownBitmaps_)
        shownBitmaps_->push_back(std::static_pointer_cast<const DisplayObject>(self));
    }
  }
  // An object is skipped where its box lies outside what shows of the frame (whatever part is painted, so that
  // a part and a whole repaint skip the same objects).
  Rectangle local = o.localContentBounds();
  if (placeholder) local = local.united(*placeholder);
  if (!m.transformRect(local).intersects(pass.shown)) {
    ++stats_.objectsCulled;
    return reach;
  }
  shows = true;
  return reach;
}

void Renderer::paintContentIn(_cairo* cr, const DisplayObject& o, const Matrix& m, const Pass& pass, double alpha,
                              const Rectangle& reach) {
  // All it may touch lies outside this part.
  if (!reach.intersects(pass.clip)) {
    ++stats_.objectsCulled;
    return;
  }
  const auto* bitmap = asBitmap(o);
  const auto* text = asText(o);
  const auto& art = o.art();
  ++stats_.objectsPainted;
  cairo_matrix_t cm = toCairo(m);
  cairo_save(cr);
  cairo_set_matrix(cr, &cm);
  if (bitmap) {
    const BitmapData& data = *bitmap->bitmapData();
    notePicture(m, data.rect(), data, bitmap->smoothing() || pass.smoothing);
    if (!copyOpaque(cr, data, m, pass, alpha))
      painter_.paintPicture(cr, data, data.rect(), bitmap->smoothing() || pass.smoothing, alpha);
  } else if (text) {
    text->layout().paint(cr, 0, 0, alpha);
  } else if (art) {
    const auto& reaches = o.artReaches();
    // A drawing edits its art in place, so its marks are not kept.
    const bool keepMarks = o.content() != DisplayObject::Content::EditedArt;
    const bool axisAligned = m.b == 0 && m.c == 0;
    for (std::size_t i = 0; i < art->size(); ++i) {
      const ArtPrimitive& p = (*art)[i];
      const Rectangle reach = targetReach(primitiveReach(p, reaches[i]), m);
      // A mark that lies wholly outside what may still be painted changes no pixel: an exhibit's art is mostly
      // outside a small repainted part, and Cairo lays out a whole path before it clips it.
      if (art->size() > 1 && !reach.intersects(pass.clip)) continue;
      if (ArtPainter::isShape(p)) {
        // Cairo scans a path according to where it is cut, so a shape is laid through a coverage made as a whole
        // repaint cuts it; but a large plain box is filled alike however it is cut, and a mark across a soft edge
        // keeps Cairo's own soft cut (a part that paints one is not proven).
        const bool sharp = pass.sharp.intersection(reach) == reach;
        auto trace = [&p](_cairo* c) { ArtPainter::trace(c, p); };
        for (bool outline : {false, true}) {
          const std::optional<Argb> colour =
              outline ? (p.stroke ? std::optional(p.stroke->color) : std::nullopt) : p.fill;
          if (!colour) continue;
          const bool plainBox =
              !outline && p.kind == ArtPrimitive::Kind::Rect && axisAligned && !MarkCache::keeps(reach);
          if (sharp && !plainBox &&
              marks_.paint(cr, art, p, outline, m, reach, pass.shown, pass.clip, *colour, alpha, keepMarks, trace))
            continue;
          if (inRegion_ && !plainBox) regionExact_ = false;
          cairo_save(cr);
          ArtPainter::paintMark(cr, p, outline, alpha);
          cairo_restore(cr);
        }
        continue;
      }
      if (p.kind == ArtPrimitive::Kind::Image && inRegion_)
        if (const BitmapData* picture = painter_.picture(p.image))
          notePicture(m, {p.x, p.y, p.width, p.height}, *picture, true);
      painter_.paint(cr, p, alpha);
    }
  } else if (const auto box = o.symbol() ? o.declaredBounds() : std::nullopt) {
    painter_.paintPlaceholder(cr, *box, o.symbol()->name);
  }
  cairo_restore(cr);
}

void Renderer::paintChildren(_cairo* cr, const DisplayObject& o, const Matrix& m, const Pass& pass) {
  const auto* container = o.asContainer();
  if (!container) return;
  for (const auto& child : container->children()) paintObject(cr, *child, m, pass, false);
}

bool Renderer::copyOpaque(_cairo* cr, const BitmapData& picture, const Matrix& m, const Pass& pass, double alpha) {
  if (alpha < 1 || m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0 || m.tx != std::floor(m.tx) ||
      m.ty != std::floor(m.ty) || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
    return false;
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return false;
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const Rectangle onto =
      Rectangle{m.tx, m.ty, double(picture.width()), double(picture.height())}.intersection(pass.clip).intersection(
          {0, 0, double(width), double(height)});
  if (onto.isEmpty()) return true;
  // Only where no soft window edge cuts it is the cut that of the part's whole pixels.
  if (!(pass.sharp.intersection(onto) == onto) || !picture.opaqueSurface()) return false;
  cairo_surface_flush(target);
  unsigned char* to = cairo_image_surface_get_data(target);
  const std::size_t stride = std::size_t(cairo_image_surface_get_stride(target));
  const auto* from = reinterpret_cast<const unsigned char*>(picture.pixels());
  const int x0 = int(onto.x), y0 = int(onto.y), w = int(onto.width), h = int(onto.height);
  const int sx = x0 - int(m.tx), sy = y0 - int(m.ty);
  for (int y = 0; y < h; ++y)
    std::memcpy(to + std::size_t(y0 + y) * stride + std::size_t(x0) * 4,
                from + std::size_t(sy + y) * std::size_t(picture.stride()) + std::size_t(sx) * 4, std::size_t(w) * 4);
  cairo_surface_mark_dirty_rectangle(target, x0, y0, w, h);
  return true;
}

void Renderer::notePicture(const Matrix& m, const Rectangle& box, const BitmapData& picture, bool smoothing) {
  if (!inRegion_ || !smoothing) return;
  // A picture shown at its own size is sampled at the same fraction of a pixel wherever the part starts, even off
  // whole pixels; a scaled or turned one is sampled according to the part's extent.
  const double sx = box.width > 0 ? box.width / picture.width() : 1,
               sy = box.height > 0 ? box.height / picture.height() : 1;
  if (m.a * sx != 1 || m.d * sy != 1 || m.b != 0 || m.c != 0) regionExact_ = false;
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

void Renderer::contentReaches(const DisplayObject& o, const std::vector<const DisplayObject*>& carried,
                              std::vector<ContentReach>& out, const Rectangle& inner) {
  auto plain = [](const DisplayObject& d) {
    return d.alpha() >= 1 && d.blendMode() == BlendMode::Normal && !d.scrollRect();
  };
  auto parent = o.parent();
  bool plainAbove = true;
  for (auto p = parent; p; p = p->parent()) {
    if (!p->visible() || p->alpha() <= 0) return;
    plainAbove = plainAbove && plain(*p);
  }
  // The objects measure reaches, bounded the same way, one each.
  auto walk = [&](auto& self, const DisplayObject& d, const Matrix& parentToTarget, Rectangle clip, bool plainAbove,
                  bool inCarried) -> void {
    Matrix m;
    if (!enterMeasured(d, parentToTarget, m, clip)) return;
    if (const Rectangle reach = contentFootprint(d, m).intersection(clip); !reach.isEmpty()) {
      ContentReach c{reach, {}, false, inCarried};
      bool split = false;  // given mark by mark
      const auto& art = d.art();
      const bool square = m.b == 0 && m.c == 0, ownSize = square && m.a == 1 && m.d == 1;
      auto box = [](const ArtPrimitive& p) { return p.kind == ArtPrimitive::Kind::Rect && p.fill && !p.stroke; };
      auto picture = [&](const ArtPrimitive& p) {  // always smoothed: exact only at its own size
        const BitmapData* bmp = p.kind == ArtPrimitive::Kind::Image ? painter_.picture(p.image) : nullptr;
        return bmp && ownSize && (p.width <= 0 || p.width == bmp->width()) &&
               (p.height <= 0 || p.height == bmp->height());
      };
      if (const auto* bitmap = asBitmap(d)) {
        c.cutExact = bitmap->smoothing() ? ownSize : square;
      } else if (!asText(d) && art) {
        c.cutExact = square &&
                     std::all_of(art->begin(), art->end(), [&](const ArtPrimitive& p) { return box(p) || picture(p); });
        const Rectangle r = c.reach;
        if (inCarried && !c.cutExact && art->size() > 1 &&
            !(r.x >= inner.x && r.y >= inner.y && r.right() <= inner.right() && r.bottom() <= inner.bottom())) {
          // Each mark of a carried art is cut on its own: only those across the edges need repainting.
          const auto& reaches = d.artReaches();
          for (std::size_t i = 0; i < art->size(); ++i) {
            const ArtPrimitive& p = (*art)[i];
            const Rectangle mark = targetReach(primitiveReach(p, reaches[i]), m).intersection(clip);
            if (!mark.isEmpty()) out.push_back({mark, {}, square && (box(p) || picture(p)), true});
          }
          split = true;
        }
        if (c.cutExact && plainAbove && plain(d) && art->size() == 1 && box(art->front())) {
          // The pixels it covers whole.
          const ArtPrimitive& fill = art->front();
          const Rectangle b = m.transformRect({fill.x, fill.y, fill.width, fill.height});
          const double l = std::ceil(b.x), t = std::ceil(b.y);
          if (finite(b)) c.even = Rectangle{l, t, std::floor(b.right()) - l, std::floor(b.bottom()) - t};
          if (c.even.isEmpty()) c.even = {};
        }
      }
      if (!split) out.push_back(c);
    }
    inCarried = inCarried || std::find(carried.begin(), carried.end(), &d) != carried.end();
    if (const auto* container = d.asContainer())
      for (const auto& child : container->children()) self(self, *child, m, clip, plainAbove && plain(d), inCarried);
  };
  walk(walk, o, parent ? parent->concatenatedMatrix() : Matrix(), EVERYWHERE, plainAbove, false);
}

}  // namespace rt
