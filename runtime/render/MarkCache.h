// Keeps the coverage of the art's marks (a fill or an outline of one primitive) that are painted again and again:
// a character's parts, an exhibit's shapes. Cairo lays out, tessellates and scans a path each time it paints it,
// which costs far more than laying a kept coverage over the frame; a mark kept here is laid with the same
// arithmetic as Cairo's own (an opaque colour blended by coverage, a translucent one composited over), so the
// pixels are those Cairo paints.
//
// A coverage depends only on the mark, the linear part of its matrix and where its matrix puts it within a pixel,
// so one kept coverage serves every whole-pixel position of a mark (a dragged character, a scrolled hall).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Art.h"
#include "runtime/Geometry.h"

struct _cairo;

namespace rt {

class MarkCache {
 public:
  // Traces the mark's path in its own space on a Cairo context whose matrix is already set (and, for an outline,
  // sets its width, ends and joins).
  using Trace = std::function<void(_cairo* cr)>;

  // Lays the mark over (or, with Cairo's erasing operator set, cuts it out of) the image surface of `cr` inside `clip`
  // (target pixels, whole and within the surface), in `colour` scaled by `alpha`. `reach` is where the mark may put
  // paint in target pixels (whole pixels); `shown` what a whole repaint of the frame lets it show there (Cairo scans a
  // mark cut by the frame's or a window's edge a little differently, so its coverage is made cut the same way); `owner`
  // the art that holds the primitive (a kept coverage lives no longer than it). Returns false, painting nothing, when
  // the mark is not one this cache keeps; the caller then paints it with Cairo. With `keep` false (an art edited in
  // place), or for a mark of which a whole repaint shows too much to keep, the coverage is made for this paint alone
  // (the frame's other parts share it). Every coverage covers what a whole repaint shows of the mark, so that a part
  // repainted holds the pixels of a whole repaint all the same.
  bool paint(_cairo* cr, const std::shared_ptr<const std::vector<ArtPrimitive>>& owner, const ArtPrimitive& p,
             bool outline, const Matrix& m, const Rectangle& reach, const Rectangle& shown, const Rectangle& clip,
             Argb colour, double alpha, bool keep, const Trace& trace);
  // Whether a mark showing this much (target pixels) is small enough to keep.
  static bool keeps(const Rectangle& shown);

  // Called after each paint (a frame, or a picture drawn): forgets the coverages made for it alone (an art edited
  // in place may have changed before the next).
  void endPaint() { frameScans_.clear(); }
  // Called once a frame: ends its paint, forgets the coverages not used for a while, and the oldest when too many
  // are kept.
  void endFrame();

  // What all kept coverages may hold: a screenful of a busy hall with twenty characters keeps about 3 MiB.
  static constexpr std::size_t BOUND = std::size_t(8) << 20;
  std::size_t bytesKept() const { return bytes_; }
  std::size_t marksKept() const { return entries_.size(); }
  // Coverages made and marks laid since the cache was made.
  std::uint64_t made() const { return made_; }
  std::uint64_t laid() const { return laid_; }

 private:
  struct Key {
    const ArtPrimitive* primitive;
    bool outline;
    double a, b, c, d, fx, fy;  // the linear part and the translation's fraction of a pixel
    std::array<int, 4> cut;     // the edges cutting it, from the pixel holding the matrix's origin (all 0: none)
    bool operator==(const Key& o) const {
      return primitive == o.primitive && outline == o.outline && a == o.a && b == o.b && c == o.c && d == o.d &&
             fx == o.fx && fy == o.fy && cut == o.cut;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<const std::vector<ArtPrimitive>> owner;
    int dx = 0, dy = 0;  // the coverage's top-left pixel from the pixel holding the matrix's origin
    int width = 0, height = 0, stride = 0;
    std::vector<std::uint8_t> coverage;
    std::uint64_t lastUsed = 0;
  };

  // Scans the mark's coverage over `cut` (target pixels; e.dx, e.dy set), cut there as a whole repaint cuts it.
  bool scan(Entry& e, const Matrix& m, double fx, double fy, const Rectangle& cut, bool outline, const Trace& trace);
  // The coverage of the mark cut to `cut`, kept (or, with `keep` false, kept for this paint), made when missing.
  const Entry* coverageFor(const std::shared_ptr<const std::vector<ArtPrimitive>>& owner, const ArtPrimitive& p,
                           bool outline, const Matrix& m, const Rectangle& reach, const Rectangle& cut, bool keep,
                           const Trace& trace);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Key, Entry, KeyHash> frameScans_;  // coverages made for this paint alone
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0, laid_ = 0;
};

}  // namespace rt
