#include "runtime/render/MarkCache.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// Larger marks (a floor, a wall, where the frame shows that much of them) are scanned for each frame: keeping
// their coverage would cost more memory than it saves time.
constexpr double MAX_MARK_PIXELS = 512.0 * 512.0;
// A coverage made for one paint only (a mark not kept) covers at most this much of the frame; past it Cairo paints.
constexpr double MAX_SCANNED_PIXELS = 2048.0 * 2048.0;
// How long a coverage is kept unused (four seconds at the game's rate): a hall left, a stretch scrolled past.
constexpr std::uint64_t UNUSED_FRAMES = 96;
constexpr std::uint64_t SWEEP_EVERY = 64;

// Cairo's own blend of an opaque colour by coverage, two channels at a time.
inline std::uint32_t mul8x2(std::uint32_t a, std::uint8_t b) {
  std::uint32_t t = (a & 0xff00ff) * b + 0x7f007f;
  return ((t + ((t >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
}
inline std::uint32_t add8x2(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a + b;
  t |= 0x1000100 - ((t >> 8) & 0xff00ff);
  return t & 0xff00ff;
}
inline std::uint32_t lerp(std::uint32_t src, std::uint8_t a, std::uint32_t dst) {
  const std::uint8_t na = std::uint8_t(~a);
  return add8x2(mul8x2(src, a), mul8x2(dst, na)) | add8x2(mul8x2(src >> 8, a), mul8x2(dst >> 8, na)) << 8;
}

// The same blend of four pixels at once (a coverage of 0 or 255 gives the pixel or the colour, as above).
inline void lerp4(std::uint32_t* px, const std::uint8_t* cov, std::uint32_t colour) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x7f), full = _mm_set1_epi16(0xff);
  auto mul = [&](__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  std::int32_t four;
  std::memcpy(&four, cov, 4);
  __m128i a = _mm_cvtsi32_si128(four);
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in its four channels
  const __m128i aLo = _mm_unpacklo_epi8(a, zero), aHi = _mm_unpackhi_epi8(a, zero);
  const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(std::int32_t(colour)), zero);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
  const __m128i lo = _mm_adds_epu16(mul(c, aLo), mul(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLo)));
  const __m128i hi = _mm_adds_epu16(mul(c, aHi), mul(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHi)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));  // sums past 255 held at 255
#else
  for (int i = 0; i < 4; ++i)
    if (cov[i] == 0xff)
      px[i] = colour;
    else if (cov[i])
      px[i] = lerp(colour, cov[i], px[i]);
#endif
}

// Sets `n` pixels to one colour.
inline void setRun(std::uint32_t* px, int n, std::uint32_t colour) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(std::int32_t(colour));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), four);
#endif
  for (; i < n; ++i) px[i] = colour;
}

// A colour channel as Cairo keeps it (sixteen bits, premultiplied).
inline std::uint16_t toShort(double v) {
  return std::uint16_t(v * 65535.0 + 0.5);
}

}  // namespace

std::size_t MarkCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.primitive) ^ (k.outline ? 0x9e3779b97f4a7c15ull : 0);
  for (double v : {k.a, k.b, k.c, k.d, k.fx, k.fy}) h = h * 1000003u ^ std::hash<double>()(v);
  for (int v : k.cut) h = h * 1000003u ^ std::size_t(v);
  return h;
}

bool MarkCache::scan(Entry& e, const Matrix& m, double fx, double fy, const Rectangle& cut, bool outline,
                     const Trace& trace) {
  // The coverage's picture is the cut itself: Cairo cuts a mark by its picture's edges as it cuts it by the
  // frame's, or by a window's on whole pixels.
  e.width = int(cut.width);
  e.height = int(cut.height);
  e.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, e.width);
  e.coverage.assign(std::size_t(e.stride) * e.height, 0);
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(e.coverage.data(), CAIRO_FORMAT_A8, e.width, e.height, e.stride);
  cairo_t* cr = cairo_create(s);
  // Every whole-pixel position of the mark shares this coverage: it is made from the fraction alone.
  const cairo_matrix_t cm{m.a, m.b, m.c, m.d, fx - e.dx, fy - e.dy};
  cairo_set_matrix(cr, &cm);
  trace(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  if (outline)
    cairo_stroke(cr);
  else
    cairo_fill(cr);
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  ++made_;
  return ok;
}

const MarkCache::Entry* MarkCache::coverageFor(const std::shared_ptr<const std::vector<ArtPrimitive>>& owner,
                                               const ArtPrimitive& p, bool outline, const Matrix& m,
                                               const Rectangle& reach, const Rectangle& cut, bool keep,
                                               const Trace& trace) {
  const double ix = std::floor(m.tx), iy = std::floor(m.ty);
  Key key{&p, outline, m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy, {0, 0, 0, 0}};
  if (!(cut == reach)) key.cut = {int(cut.x - ix), int(cut.y - iy), int(cut.width), int(cut.height)};
  // A coverage not kept still serves the other parts of the frame that the mark reaches.
  auto& entries = keep ? entries_ : frameScans_;
  auto it = entries.find(key);
  if (it != entries.end()) {
    const auto& kept = it->second.owner;
    // A primitive at the same address in another art is another mark.
    if (!kept.expired() && !kept.owner_before(owner) && !owner.owner_before(kept)) {
      it->second.lastUsed = frame_;
      return &it->second;
    }
    if (keep) bytes_ -= it->second.coverage.size();
    entries.erase(it);
  }
  Entry e;
  e.owner = owner;
  e.dx = int(cut.x - ix);
  e.dy = int(cut.y - iy);
  e.lastUsed = frame_;
  if (!scan(e, m, key.fx, key.fy, cut, outline, trace)) return nullptr;
  if (keep) bytes_ += e.coverage.size();
  return &(entries[key] = std::move(e));
}

bool MarkCache::keeps(const Rectangle& reach) {
  return reach.width * reach.height <= MAX_MARK_PIXELS;
}

bool MarkCache::paint(_cairo* cr, const std::shared_ptr<const std::vector<ArtPrimitive>>& owner, const ArtPrimitive& p,
                      bool outline, const Matrix& m, const Rectangle& reach, const Rectangle& shown,
                      const Rectangle& clip, Argb colour, double alpha, bool keep, const Trace& trace) {
  if (reach.isEmpty()) return true;
  const Rectangle cut = reach.intersection(shown);
  if (cut.isEmpty()) return true;  // a whole repaint shows none of it
  keep = keep && owner && keeps(cut);
  if (!keep && cut.width * cut.height > MAX_SCANNED_PIXELS) return false;
  const cairo_operator_t op = cairo_get_operator(cr);
  if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_DEST_OUT) return false;
  const bool erase = op == CAIRO_OPERATOR_DEST_OUT;
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return false;

  // The colour as Cairo takes it: each channel held to 0..1, premultiplied in sixteen bits.
  auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
  const double a = unit((colour >> 24) / 255.0 * alpha);
  const std::uint16_t rs = toShort(unit(((colour >> 16) & 0xFF) / 255.0) * a),
                      gs = toShort(unit(((colour >> 8) & 0xFF) / 255.0) * a),
                      bs = toShort(unit((colour & 0xFF) / 255.0) * a), as = toShort(a);
  if (as == 0) return true;  // over the frame, a clear colour changes nothing

  const Entry* e = coverageFor(owner, p, outline, m, reach, cut, keep, trace);
  if (!e) return false;
  ++laid_;
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const int ox = int(std::floor(m.tx)) + e->dx, oy = int(std::floor(m.ty)) + e->dy;
  const Rectangle onto =
      Rectangle{double(ox), double(oy), double(e->width), double(e->height)}.intersection(clip).intersection(
          {0, 0, double(width), double(height)});
  if (onto.isEmpty()) return true;
  const int x0 = int(onto.x), y0 = int(onto.y), w = int(onto.width), h = int(onto.height);
  cairo_surface_flush(target);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
  const int stride = cairo_image_surface_get_stride(target);
  if (as >= 0xff00 && !erase) {
    // Cairo sets fully covered pixels to an opaque colour and blends the edges by their coverage.
    const std::uint32_t c = 0xff000000u | std::uint32_t(rs >> 8) << 16 | std::uint32_t(gs >> 8) << 8 | (bs >> 8);
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* cov = e->coverage.data() + std::size_t(y0 - oy + y) * e->stride + (x0 - ox);
      std::uint32_t* row =
          reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + std::size_t(y0 + y) * stride) +
          x0;
      int x = 0;
      // Eight pixels at a time where the coverage is all clear or all full (most of a mark's box); a run of full
      // ones is set at once.
      auto eightAt = [cov](int at) {
        std::uint64_t eight;
        std::memcpy(&eight, cov + at, 8);
        return eight;
      };
      while (x + 8 <= w) {
        const std::uint64_t eight = eightAt(x);
        if (eight == 0) {
          x += 8;
        } else if (eight == ~std::uint64_t(0)) {
          int end = x + 8;
          while (end + 8 <= w && eightAt(end) == ~std::uint64_t(0)) end += 8;
          setRun(row + x, end - x, c);
          x = end;
        } else {
          lerp4(row + x, cov + x, c);
          lerp4(row + x + 4, cov + x + 4, c);
          x += 8;
        }
      }
      for (; x < w; ++x) {
        const std::uint8_t k = cov[x];
        if (k == 0xff)
          row[x] = c;
        else if (k)
          row[x] = lerp(c, k, row[x]);
      }
    }
  } else {
    // A translucent colour is composited over through the coverage, as Cairo has Pixman do it; an eraser cuts
    // its coverage out of what is there the same way.
    const pixman_color_t pc{rs, gs, bs, as};
    pixman_image_t* src = pixman_image_create_solid_fill(&pc);
    pixman_image_t* mask = pixman_image_create_bits(
        PIXMAN_a8, e->width, e->height, reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(e->coverage.data())),
        e->stride);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, stride);
    pixman_image_composite32(erase ? PIXMAN_OP_OUT_REVERSE : PIXMAN_OP_OVER, src, mask, dst, 0, 0, x0 - ox, y0 - oy, x0,
                             y0, w, h);
    pixman_image_unref(dst);
    pixman_image_unref(mask);
    pixman_image_unref(src);
  }
  cairo_surface_mark_dirty_rectangle(target, x0, y0, w, h);
  return true;
}

void MarkCache::endFrame() {
  endPaint();
  ++frame_;
  if (frame_ % SWEEP_EVERY != 0 && bytes_ <= BOUND) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired() || it->second.lastUsed + UNUSED_FRAMES < frame_) {
      bytes_ -= it->second.coverage.size();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  if (bytes_ <= BOUND) return;
  // Still too much: the least recently used go, down to three quarters of the bound.
  std::vector<std::pair<std::uint64_t, std::size_t>> byUse;
  byUse.reserve(entries_.size());
  for (const auto& [key, e] : entries_) byUse.emplace_back(e.lastUsed, e.coverage.size());
  std::sort(byUse.begin(), byUse.end());
  std::size_t freed = 0;
  std::uint64_t cutoff = 0;
  for (std::size_t i = 0; i < byUse.size() && bytes_ - freed > BOUND * 3 / 4; ++i) {
    freed += byUse[i].second;
    cutoff = byUse[i].first;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed <= cutoff) {
      bytes_ -= it->second.coverage.size();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt
