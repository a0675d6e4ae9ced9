#include "runtime/render/FramePainter.h"

#include <algorithm>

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

}  // namespace

FramePainter::FramePainter(Renderer& renderer, Argb background) : renderer_(renderer), background_(background) {}

bool FramePainter::needsUpdate(const Stage& stage, const BitmapData& target) const {
  return &stage != stage_ || &target != target_ || target.width() != width_ || target.height() != height_ ||
         stage.hasChangesFor(this) || BitmapData::pixelChanges() != pixelChangesSeen_;
}

const std::vector<Rectangle>& FramePainter::update(Stage& stage, BitmapData& target) {
  region_.clear();
  full_ = false;
  if (!needsUpdate(stage, target)) return region_;
  const bool sameFrame =
      &stage == stage_ && &target == target_ && target.width() == width_ && target.height() == height_;
  stage_ = &stage;
  target_ = &target;
  width_ = target.width();
  height_ = target.height();
  const bool region = damageFromChanges(stage, target) && sameFrame;
  if (!region || (wholeFrames_ > 0 && !region_.empty())) {
    if (wholeFrames_ > 0) --wholeFrames_;
    full_ = true;
    region_ = {target.rect()};
    shownBitmaps_.clear();  // a whole pass reaches every bitmap shown
  }
  if (!region_.empty()) renderer_.renderRegion(stage, target, background_, region_, &shownBitmaps_);
  if (!full_ && !region_.empty() && !renderer_.lastRegionExact()) {
    // The part cannot be proven to match a whole repaint: repaint the whole frame, and the next few frames
    // whole at once (what made this one inexact is likely still shown).
    wholeFrames_ = WHOLE_AFTER_INEXACT;
    full_ = true;
    region_ = {target.rect()};
    shownBitmaps_.clear();
    renderer_.renderRegion(stage, target, background_, region_, &shownBitmaps_);
  }
  pixelChangesSeen_ = BitmapData::pixelChanges();  // the repaint's own writes included
  if (region_.empty()) return region_;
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
bool FramePainter::damageFromChanges(Stage& stage, const BitmapData& target) {
  Stage::Changes changes = stage.takeChanges(this);
  if (changes.everything) return false;
  std::vector<Rectangle> damage = std::move(changes.uncovered);
  for (const auto& o : changes.objects) damage.push_back(renderer_.footprint(*o));
  // Bitmaps whose pixels changed since they were shown, where they show (a move would be a change of its own).
  for (const auto& weak : shownBitmaps_) {
    auto o = weak.lock();
    const auto* bitmap = static_cast<const Bitmap*>(o.get());
    if (!bitmap || bitmap->stage() != &stage || !bitmap->bitmapData()) continue;
    if (bitmap->bitmapData()->version() == bitmap->paintedVersion_) continue;
    bitmap->paintedVersion_ = bitmap->bitmapData()->version();
    damage.push_back(bitmap->paintedRect_);
  }
  const Rectangle frame = target.rect();
  for (Rectangle& r : damage) r = r.intersection(frame);
  std::erase_if(damage, [](const Rectangle& r) { return r.isEmpty(); });
  merge(damage);
  double area = 0;
  for (const Rectangle& r : damage) area += r.width * r.height;
  if (area > MOST * frame.width * frame.height) return false;
  region_ = std::move(damage);
  return true;
}

}  // namespace rt
