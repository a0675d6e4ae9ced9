#include "runtime/render/FramePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include "runtime/render/Bitmap.h"

namespace rt {

namespace {

// Rectangles closer than this are painted as one: a pass over the tree costs more than a few pixels.
constexpr double NEAR = 32;
// More separate rectangles than this are painted as their bounding box.
constexpr std::size_t MAX_RECTS = 8;
// Beyond this many changed rectangles, sorting them out costs more than painting their bounding box.
constexpr std::size_t MAX_SORTED = 64;
// After a part that could not be proven, this many frames are painted whole before a part is tried again.
constexpr int WHOLE_AFTER_INEXACT = 8;
// A region covering more of the frame than this is painted whole: the pass costs the same and proves nothing.
constexpr double MOST = 0.5;

// A container whose pixels may be carried by a move: shown whole, not in a group of its own. A window of its own
// moves with it; one above it stays, and so does any group above it (both mix what moves with what does not).
bool carriable(const DisplayObject& o) {
  return o.visible() && o.alpha() >= 1 && o.blendMode() == BlendMode::Normal;
}
bool plain(const DisplayObject& o) {
  return carriable(o) && !o.scrollRect();
}

// The matrix from `o` to the frame, built top down as the renderer builds it (so that the same parts are
// rounded the same way), when `o` may be carried by a move.
std::optional<Matrix> carriedPlacement(const DisplayObject& o) {
  if (!carriable(o)) return std::nullopt;
  std::vector<const DisplayObject*> chain{&o};
  for (auto p = o.parent(); p; p = p->parent()) {
    if (!plain(*p)) return std::nullopt;
    chain.push_back(p.get());
  }
  Matrix m;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = (*it)->transformToParent().concatenated(m);
  return m;
}

bool inside(const DisplayObject& o, const std::vector<std::shared_ptr<DisplayObject>>& containers) {
  for (auto p = o.parent(); p; p = p->parent())
    for (const auto& c : containers)
      if (c.get() == p.get()) return true;
  return false;
}

bool within(const Rectangle& r, const Rectangle& box) {
  return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
}

Rectangle moved(const Rectangle& r, const Point& by) {
  return {r.x + by.x, r.y + by.y, r.width, r.height};
}

Rectangle bounding(const std::vector<Rectangle>& rs) {
  Rectangle all;
  for (const Rectangle& r : rs) all = all.united(r);
  return all;
}

// Unites the rectangles that overlap or nearly touch, and all of them when too many remain.
void merge(std::vector<Rectangle>& rs) {
  if (rs.size() > MAX_SORTED) {
    rs = {bounding(rs)};
    return;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rs.size() && !merged; ++i) {
      const Rectangle near{rs[i].x - NEAR, rs[i].y - NEAR, rs[i].width + 2 * NEAR, rs[i].height + 2 * NEAR};
      for (std::size_t j = i + 1; j < rs.size(); ++j) {
        if (!near.intersects(rs[j])) continue;
        rs[i] = rs[i].united(rs[j]);
        rs.erase(rs.begin() + long(j));
        merged = true;
        break;
      }
    }
  }
  if (rs.size() > MAX_RECTS) rs = {bounding(rs)};
}

// What painting a part costs, in pixels painted: its own, after a pass over the whole tree, counted as a square of
// this many pixels. Parts kept apart cost more passes, but a part grown to a bounding box paints more pixels.
constexpr double PASS_PIXELS = 128 * 128;
double cost(const Rectangle& r) {
  return r.width * r.height + PASS_PIXELS;
}

// Unites the rectangles whose union costs no more to paint than they do apart, then the pairs whose union adds
// the least until few remain. Around a moved frame, the parts are long strips and bands, whose bounding box is
// most of the frame.
void mergeByCost(std::vector<Rectangle>& rs) {
  if (rs.size() > MAX_SORTED) {
    rs = {bounding(rs)};
    return;
  }
  while (rs.size() > 1) {
    std::size_t bi = 0, bj = 0;
    double best = 0;
    bool found = false;
    for (std::size_t i = 0; i < rs.size(); ++i)
      for (std::size_t j = i + 1; j < rs.size(); ++j) {
        const double added = cost(rs[i].united(rs[j])) - cost(rs[i]) - cost(rs[j]);
        if (!found || added < best) {
          best = added;
          bi = i;
          bj = j;
          found = true;
        }
      }
    if (best > 0 && rs.size() <= MAX_RECTS) break;
    rs[bi] = rs[bi].united(rs[bj]);
    rs.erase(rs.begin() + long(bj));
  }
}

// Moves the frame's pixels by `by` (whole pixels), as copyPixels of the frame onto itself would, except those
// that land inside `skip` (they are painted next).
void moveFrame(BitmapData& frame, const Point& by, const std::vector<Rectangle>& skip) {
  const int w = frame.width(), h = frame.height(), dx = int(by.x), dy = int(by.y);
  const int left = std::max(0, dx), right = std::min(w, w + dx);
  if (left >= right || std::abs(dy) >= h) return;
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(frame.pixels()));
  const std::size_t stride = std::size_t(frame.stride());
  std::vector<std::pair<int, int>> spans;
  // Rows are taken in the order that reads each before it is written over, and so are the spans of a row.
  for (int i = 0; i < h - std::abs(dy); ++i) {
    const int y = dy > 0 ? h - 1 - i : i + std::max(0, dy);
    spans.clear();
    for (const Rectangle& r : skip)
      if (y >= r.y && y < r.bottom()) spans.emplace_back(int(std::ceil(r.x)), int(std::floor(r.right())));
    std::sort(spans.begin(), spans.end());
    // The pieces of [left, right) outside every span.
    std::vector<std::pair<int, int>> pieces;
    int at = left;
    for (const auto& [a, b] : spans) {
      if (a > at) pieces.emplace_back(at, std::min(a, right));
      at = std::max(at, b);
      if (at >= right) break;
    }
    if (at < right) pieces.emplace_back(at, right);
    auto move = [&](const std::pair<int, int>& piece) {
      if (piece.second <= piece.first) return;
      unsigned char* to = pixels + std::size_t(y) * stride + std::size_t(piece.first) * 4;
      const unsigned char* from = pixels + std::size_t(y - dy) * stride + std::size_t(piece.first - dx) * 4;
      std::memmove(to, from, std::size_t(piece.second - piece.first) * 4);
    };
    if (dx > 0)
      std::for_each(pieces.rbegin(), pieces.rend(), move);
    else
      std::for_each(pieces.begin(), pieces.end(), move);
  }
  frame.markDirty();
}

}  // namespace

FramePainter::FramePainter(Renderer& renderer, Argb background) : renderer_(renderer), background_(background) {}

bool FramePainter::needsUpdate(const Stage& stage, const BitmapData& target) const {
  return &stage != stage_ || &target != target_ || target.width() != width_ || target.height() != height_ ||
         stage.hasChangesFor(this) || BitmapData::pixelChanges() != pixelChangesSeen_;
}

const std::vector<Rectangle>& FramePainter::update(Stage& stage, BitmapData& target) {
  region_.clear();
  full_ = false;
  shifted_ = false;
  moved_.clear();
  if (!needsUpdate(stage, target)) return region_;
  const bool sameFrame =
      &stage == stage_ && &target == target_ && target.width() == width_ && target.height() == height_;
  stage_ = &stage;
  target_ = &target;
  width_ = target.width();
  height_ = target.height();
  const bool region = damageFromChanges(stage, target, sameFrame) && sameFrame;
  if (!region || (wholeFrames_ > 0 && !region_.empty())) {
    if (wholeFrames_ > 0) --wholeFrames_;
    full_ = true;
    shifted_ = false;
    region_ = {target.rect()};
    shownBitmaps_.clear();  // a whole pass reaches every bitmap shown
  }
  if (shifted_) {
    // The last frame's pixels go where the scroll takes them, and so does the record of where each object in
    // the moved containers shows (the pass below records again what it reaches).
    moveFrame(target, shift_, region_);
    for (const auto& o : moved_) shiftPainted(*o, shift_, target.rect());
  }
  if (!region_.empty()) renderer_.renderRegion(stage, target, background_, region_, &shownBitmaps_);
  if (!full_ && !region_.empty() && !renderer_.lastRegionExact()) {
    // The part cannot be proven to match a whole repaint: repaint the whole frame, and the next few frames
    // whole at once (what made this one inexact is likely still shown).
    wholeFrames_ = WHOLE_AFTER_INEXACT;
    full_ = true;
    shifted_ = false;
    region_ = {target.rect()};
    shownBitmaps_.clear();
    renderer_.renderRegion(stage, target, background_, region_, &shownBitmaps_);
  }
  if (full_) shownExact_ = renderer_.lastRegionExact();
  if (stageChanged_) notePlaced(stage);
  moved_.clear();
  pixelChangesSeen_ = BitmapData::pixelChanges();  // the repaint's own writes included
  if (region_.empty()) return region_;
  if (shifted_) region_ = {target.rect()};  // every pixel moved: the window takes the whole frame
  // A region pass adds the bitmaps it reached again; keep one entry each, for the live ones.
  std::erase_if(shownBitmaps_, [](const std::weak_ptr<const DisplayObject>& w) { return w.expired(); });
  auto owner = [](const std::weak_ptr<const DisplayObject>& a, const std::weak_ptr<const DisplayObject>& b) {
    return a.owner_before(b);
  };
  std::sort(shownBitmaps_.begin(), shownBitmaps_.end(), owner);
  shownBitmaps_.erase(std::unique(shownBitmaps_.begin(), shownBitmaps_.end(),
                                  [&](const auto& a, const auto& b) { return !owner(a, b) && !owner(b, a); }),
                      shownBitmaps_.end());
  return region_;
}

// Fills region_ with what the stage's changes touch, or returns false when only a whole repaint is sure.
bool FramePainter::damageFromChanges(Stage& stage, const BitmapData& target, bool sameFrame) {
  Stage::Changes changes = stage.takeChanges(this);
  // Only a container that changed can move others: a change of a lone object leaves the kept matrices true.
  stageChanged_ = changes.everything || std::any_of(changes.objects.begin(), changes.objects.end(), [](const auto& o) {
                    const auto* c = o->asContainer();
                    return c && !c->children().empty();
                  });
  if (changes.everything) return false;
  // Bitmaps whose pixels changed since they were shown, where they show (a move would be a change of its own).
  std::vector<Rectangle> bitmaps;
  for (const auto& weak : shownBitmaps_) {
    auto o = weak.lock();
    const auto* bitmap = static_cast<const Bitmap*>(o.get());
    if (!bitmap || bitmap->stage() != &stage || !bitmap->bitmapData()) continue;
    if (bitmap->bitmapData()->version() == bitmap->paintedVersion_) continue;
    bitmap->paintedVersion_ = bitmap->bitmapData()->version();
    bitmaps.push_back(bitmap->paintedRect_);
  }
  if (shiftTries_ > 0) {
    --shiftTries_;
  } else if (sameFrame && shownExact_) {
    if (damageAroundShift(stage, target, changes, bitmaps)) return true;
    // A move that could not be carried is likely to go on the same way: wait a few frames before trying again.
    if (moveSeen_) shiftTries_ = WHOLE_AFTER_INEXACT;
  }
  std::vector<Rectangle> damage = std::move(changes.uncovered);
  for (const auto& o : changes.objects) damage.push_back(renderer_.footprint(*o));
  damage.insert(damage.end(), bitmaps.begin(), bitmaps.end());
  return settle(damage, target.rect());
}

bool FramePainter::damageAroundShift(Stage& stage, const BitmapData& target, const Stage::Changes& changes,
                                     const std::vector<Rectangle>& bitmaps) {
  // The changed containers that moved by whole pixels, nothing else of their placement changed, in and under
  // nothing that could make their pixels depend on what stands still (a group, a window).
  struct Move {
    std::shared_ptr<DisplayObject> object;
    Point by;
  };
  std::vector<Move> moves;
  for (const auto& o : changes.objects) {
    auto it = std::lower_bound(placed_.begin(), placed_.end(), o.get(),
                               [](const Placed& p, const DisplayObject* d) { return p.object < d; });
    if (it == placed_.end() || it->object != o.get() || it->weak.lock() != o) continue;
    const std::optional<Matrix> now = carriedPlacement(*o);
    if (!now) continue;
    const Matrix& was = it->matrix;
    if (now->a != was.a || now->b != was.b || now->c != was.c || now->d != was.d) continue;
    const Point by{now->tx - was.tx, now->ty - was.ty};
    if (by.x != std::round(by.x) || by.y != std::round(by.y) || (by.x == 0 && by.y == 0)) continue;
    moves.push_back({o, by});
  }
  moveSeen_ = !moves.empty();
  if (moves.empty()) return false;
  // Where moves differ, the one that shows the most is carried; the others are changes like any other.
  Point by = moves.front().by;
  if (std::any_of(moves.begin(), moves.end(), [&](const Move& m) { return m.by.x != by.x || m.by.y != by.y; })) {
    double widest = -1;
    for (const Move& m : moves) {
      const Rectangle f = renderer_.footprint(*m.object).intersection(target.rect());
      if (f.width * f.height > widest) {
        widest = f.width * f.height;
        by = m.by;
      }
    }
  }
  std::vector<std::shared_ptr<DisplayObject>> carried;
  for (const Move& m : moves)
    if (m.by.x == by.x && m.by.y == by.y) carried.push_back(m.object);
  const std::vector<std::shared_ptr<DisplayObject>> all = carried;
  std::erase_if(carried, [&](const auto& o) { return inside(*o, all); });

  const Rectangle frame = target.rect();
  std::vector<Rectangle> damage;
  // What the move uncovers at the frame's edge.
  if (by.x != 0)
    damage.push_back(by.x > 0 ? Rectangle{0, 0, by.x, frame.height}
                              : Rectangle{frame.width + by.x, 0, -by.x, frame.height});
  if (by.y != 0)
    damage.push_back(by.y > 0 ? Rectangle{0, 0, frame.width, by.y}
                              : Rectangle{0, frame.height + by.y, frame.width, -by.y});
  // Whatever does not move is painted where it shows, and where the move took its old pixels; so is what left
  // the display or changed (where it showed, moved or not).
  auto stillAndMoved = [&](const Rectangle& r) {
    damage.push_back(r);
    damage.push_back(moved(r, by));
  };
  // The stage lists where each changed object showed after what left the display: where a carried container
  // showed is carried with it (one entry each, the last alike, so that a removal showing the same stays).
  std::vector<Rectangle> uncovered = changes.uncovered;
  for (const auto& o : carried)
    if (auto it = std::find(uncovered.rbegin(), uncovered.rend(), Stage::paintedArea(*o)); it != uncovered.rend())
      uncovered.erase(std::next(it).base());
  for (const Rectangle& r : uncovered) stillAndMoved(r);
  std::vector<const DisplayObject*> skip;
  for (const auto& o : carried) skip.push_back(o.get());
  std::vector<Renderer::ContentReach> reaches;
  renderer_.contentReaches(stage, skip, reaches, frame.intersection(moved(frame, by)));
  for (const Renderer::ContentReach& c : reaches) {
    const Rectangle& r = c.reach;
    if (c.carried) {
      // A mark cut by the frame's edge, where it shows now or showed, may differ along its rows.
      if (!c.cutExact && (!within(r, frame) || !within(moved(r, {-by.x, -by.y}), frame))) damage.push_back(r);
      continue;
    }
    if (c.even.isEmpty()) {
      stillAndMoved(r);
      continue;
    }
    // One colour over the pixels it covers whole: a pixel shows what the pixel the move brings there showed
    // unless one of them lies on its edges, or inside and the other outside. Along the move, that is the band
    // from each edge across it to where the move takes it; an edge lying along the move stays the same.
    auto swept = [&](const Rectangle& band) { damage.push_back(band.united(moved(band, by))); };
    if (by.x != 0) {
      swept({r.x, r.y, c.even.x - r.x, r.height});
      swept({c.even.right(), r.y, r.right() - c.even.right(), r.height});
    }
    if (by.y != 0) {
      swept({r.x, r.y, r.width, c.even.y - r.y});
      swept({r.x, c.even.bottom(), r.width, r.bottom() - c.even.bottom()});
    }
  }
  for (const Rectangle& r : bitmaps) stillAndMoved(r);
  // A moved container's own content, as it showed (its new place is counted above); and what changed inside.
  for (const auto& o : carried) damage.push_back(moved(o->paintedRect_, by));
  for (const auto& o : changes.objects)
    if (inside(*o, carried)) damage.push_back(renderer_.footprint(*o));
  if (!settle(damage, frame, true)) return false;
  moved_ = std::move(carried);
  shift_ = by;
  shifted_ = true;
  return true;
}

bool FramePainter::settle(std::vector<Rectangle>& damage, const Rectangle& frame, bool aroundMove) {
  for (Rectangle& r : damage) r = r.intersection(frame);
  std::erase_if(damage, [](const Rectangle& r) { return r.isEmpty(); });
  if (aroundMove)
    mergeByCost(damage);
  else
    merge(damage);
  double area = 0;
  for (const Rectangle& r : damage) area += r.width * r.height;
  if (area > MOST * frame.width * frame.height) return false;
  region_ = std::move(damage);
  return true;
}

// Keeps the matrices of the containers that may scroll, as this frame shows them, for the next frame to compare.
void FramePainter::notePlaced(const Stage& stage) {
  placed_.clear();
  if (!plain(stage)) return;
  auto walk = [&](auto& self, const DisplayObjectContainer& c, const Matrix& m) -> void {
    for (const auto& child : c.children()) {
      const auto* inner = child->asContainer();
      if (!inner || inner->children().empty() || !carriable(*child)) continue;
      const Matrix cm = child->transformToParent().concatenated(m);
      placed_.push_back({child.get(), child, cm});
      if (plain(*child)) self(self, *inner, cm);
    }
  };
  walk(walk, stage, stage.transformToParent().concatenated(Matrix()));
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) { return a.object < b.object; });
}

void FramePainter::shiftPainted(const DisplayObject& o, const Point& by, const Rectangle& frame) {
  if (!o.paintedRect_.isEmpty()) o.paintedRect_ = moved(o.paintedRect_, by).intersection(frame);
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) shiftPainted(*child, by, frame);
}

}  // namespace rt
