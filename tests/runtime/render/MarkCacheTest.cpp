// The renderer lays the art's shapes through kept coverages; the pixels must be those Cairo paints for the same
// shapes, wherever and however often a shape is shown.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/HeadlessHost.h"
#include "runtime/render/ArtPainter.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/CairoUtil.h"
#include "runtime/render/MarkCache.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"

using namespace rt;

namespace {

constexpr int W = 120;
constexpr int H = 90;

// A backdrop of many colours, so that every blend of an edge shows: opaque, or translucent in patches (a group's
// surface is painted on transparent pixels).
void backdrop(BitmapData& target, bool translucent) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const Argb a = translucent ? ((x / 9 + y / 7) % 3 == 0 ? 0 : 0x30 + (x * 7 + y * 3) % 0xC0) : 0xFF;
      auto ch = [&](int v) { return Argb(v % 256) * a / 255; };
      target.setPixel32(x, y, a << 24 | ch(x * 11 + y) << 16 | ch(y * 13 + x * 3) << 8 | ch(x * y));
    }
}

ArtPrimitive shape(ArtPrimitive::Kind kind) {
  ArtPrimitive p;
  p.kind = kind;
  p.x = -14.3;
  p.y = -9.6;
  p.width = 29.5;
  p.height = 21.2;
  p.radius = 6;
  if (kind == ArtPrimitive::Kind::Polygon) p.points = {{-16, -12}, {14, -6}, {3, 15}, {-1, 1.5}};
  if (kind == ArtPrimitive::Kind::Path) {
    std::string error;
    EXPECT_TRUE(parseSvgPath("M-18 4 C-8 -22 10 22 19 -6 L12 12 Z", p.path, &error)) << error;
  }
  return p;
}

struct Look {
  const char* what;
  std::optional<Argb> fill;
  std::optional<Stroke> stroke;
  double alpha;
};

struct Placement {
  const char* what;
  double x, y, scaleX, scaleY, rotation;
};

// The pixels Cairo paints for `p` under `m` over the backdrop, without the renderer.
std::unique_ptr<BitmapData> paintedByCairo(const ArtPrimitive& p, const Matrix& m, double alpha, bool translucent) {
  auto out = std::make_unique<BitmapData>(W, H);
  backdrop(*out, translucent);
  cairo_t* cr = cairo_create(out->cairoSurface());
  const cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  ArtPainter().paint(cr, p, alpha);
  cairo_destroy(cr);
  out->markDirty();
  return out;
}

int differing(const BitmapData& a, const BitmapData& b) {
  int n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
  return n;
}

// The renderer draws the stage over the backdrop twice (the first makes the coverages, the second lays the kept
// ones), and both times the pixels are those expected.
void expectDrawnAs(Stage& stage, const BitmapData& expected, bool translucent) {
  Renderer renderer;
  BitmapData frame(W, H);
  for (int round = 0; round < 2; ++round) {
    backdrop(frame, translucent);
    renderer.draw(stage, frame, {}, std::nullopt);
    EXPECT_EQ(differing(frame, expected), 0) << "round " << round;
  }
}

}  // namespace

TEST(MarkCacheTest, ShapesLaidThroughKeptCoveragesHaveThePixelsCairoPaints) {
  const ArtPrimitive::Kind kinds[] = {ArtPrimitive::Kind::Rect, ArtPrimitive::Kind::RoundRect,
                                      ArtPrimitive::Kind::Ellipse, ArtPrimitive::Kind::Polygon,
                                      ArtPrimitive::Kind::Path};
  const Look looks[] = {
      {"an opaque fill", 0xFF8A5A2B, std::nullopt, 1},
      {"a fill with a thin outline", 0xFFE0C080, Stroke{0xFF402010, 1.5, LineCap::Round, LineJoin::Round}, 1},
      {"a thick mitred outline alone", std::nullopt, Stroke{0xFF2050A0, 5, LineCap::Square, LineJoin::Miter}, 1},
      {"a translucent fill and outline", 0x80C03030, Stroke{0xC0303030, 3, LineCap::Butt, LineJoin::Bevel}, 1},
      {"an opaque fill on a fading object", 0xFF30A050, std::nullopt, 0.45},
      {"a fill all but opaque", 0xFF30A050, std::nullopt, 0.999},
  };
  const Placement placements[] = {
      {"on whole pixels", 60, 45, 1, 1, 0},    {"off whole pixels", 60.37, 44.81, 1, 1, 0},
      {"scaled up", 58.5, 46.25, 1.5, 1.5, 0}, {"scaled down unevenly", 61.1, 43.9, 0.6, 0.8, 0},
      {"turned", 59.7, 45.2, 1.2, 1.2, 33},    {"half out of the frame", 110.6, 5.3, 1.4, 1.4, 0},
  };
  for (bool translucent : {false, true})
    for (auto kind : kinds)
      for (const Look& look : looks)
        for (const Placement& at : placements) {
          SCOPED_TRACE(std::string(look.what) + ", " + at.what + ", kind " + std::to_string(int(kind)) +
                       (translucent ? ", over translucent pixels" : ""));
          ArtPrimitive p = shape(kind);
          p.fill = look.fill;
          p.stroke = look.stroke;
          HeadlessHost host(W, H);
          auto s = makeShape({p});
          s->setScaleX(at.scaleX);
          s->setScaleY(at.scaleY);
          s->setRotation(at.rotation);
          s->setX(at.x);
          s->setY(at.y);
          s->setAlpha(look.alpha);
          host.stage().addChild(s);
          const Matrix m = s->concatenatedMatrix();
          const auto expected = paintedByCairo((*s->art())[0], m, look.alpha, translucent);
          expectDrawnAs(host.stage(), *expected, translucent);
        }
}

// A kept coverage serves the same mark at another whole-pixel position, but never another art's mark that took
// the place of a freed one.
TEST(MarkCacheTest, AKeptCoverageServesItsOwnMarkAnywhere) {
  Renderer renderer;
  auto paintAt = [&](const std::shared_ptr<Sprite>& s, double x, double y) {
    HeadlessHost host(W, H);
    s->setX(x);
    s->setY(y);
    host.stage().addChild(s);
    BitmapData frame(W, H);
    backdrop(frame, false);
    renderer.draw(host.stage(), frame, {}, std::nullopt);
    const auto expected = paintedByCairo((*s->art())[0], s->concatenatedMatrix(), 1, false);
    host.stage().removeChild(s);
    return differing(frame, *expected);
  };
  ArtPrimitive ring = shape(ArtPrimitive::Kind::Ellipse);
  ring.fill = 0xFFD08040;
  ring.stroke = Stroke{0xFF301000, 2.5, LineCap::Round, LineJoin::Round};
  auto piece = makeShape({ring});
  piece->setScaleX(1.3);
  for (const Point at : {Point{40.25, 30.5}, Point{71.25, 52.5}, Point{13.25, 77.5}}) {
    SCOPED_TRACE(at.x);
    EXPECT_EQ(paintAt(piece, at.x, at.y), 0);
  }
  // Art freed and made again is likely to take the same place in memory, with other shapes.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ArtPrimitive p = shape(i % 2 ? ArtPrimitive::Kind::Rect : ArtPrimitive::Kind::Polygon);
    p.fill = 0xFF2040C0;
    p.width += i * 5;
    auto other = makeShape({p});
    EXPECT_EQ(paintAt(other, 50.5, 40.5), 0);
  }
}

TEST(MarkCacheTest, WhatIsKeptStaysWithinItsBound) {
  Renderer renderer;
  HeadlessHost host(W, H);
  ArtPrimitive blob = shape(ArtPrimitive::Kind::Ellipse);
  blob.fill = 0xFF806040;
  blob.width = blob.height = 300;  // near the largest mark kept
  auto s = makeShape({blob});
  host.stage().addChild(s);
  BitmapData frame(W, H);
  // Each fraction of a pixel is a coverage of its own: far more than the bound, frame after frame.
  for (int i = 0; i < 600; ++i) {
    s->setX(-100 + i / 601.0);
    renderer.renderFrame(host.stage(), frame);
  }
  EXPECT_GT(renderer.marks().marksKept(), 0u);
  EXPECT_LE(renderer.marks().bytesKept(), MarkCache::BOUND);
}

// A window off whole pixels cuts what crosses its edge softly: those marks keep Cairo's own cut.
TEST(MarkCacheTest, AMarkAcrossASoftWindowEdgeIsCutAsCairoCutsIt) {
  for (double edge : {30.0, 30.4, 29.75}) {
    SCOPED_TRACE(edge);
    HeadlessHost host(W, H);
    auto window = makeObject<Sprite>();
    window->setX(edge);
    window->setY(10.5);
    window->setScrollRect(Rectangle{0, 0, 60, 50});
    ArtPrimitive p = shape(ArtPrimitive::Kind::Ellipse);
    p.fill = 0xFF4080C0;
    p.stroke = Stroke{0xFF102030, 2, LineCap::Round, LineJoin::Round};
    auto s = makeShape({p});
    s->setX(2.3);  // across the window's left edge
    s->setY(20.6);
    window->addChild(s);
    host.stage().addChild(window);

    BitmapData expected(W, H);
    backdrop(expected, false);
    cairo_t* cr = cairo_create(expected.cairoSurface());
    const cairo_matrix_t wm = toCairo(window->concatenatedMatrix());
    cairo_set_matrix(cr, &wm);
    cairo_rectangle(cr, 0, 0, 60, 50);
    cairo_clip(cr);
    const cairo_matrix_t sm = toCairo(s->concatenatedMatrix());
    cairo_set_matrix(cr, &sm);
    ArtPainter().paint(cr, p);
    cairo_destroy(cr);
    expected.markDirty();

    expectDrawnAs(host.stage(), expected, false);
  }
}

// An eraser cuts its shape out of its layer through the coverage, as Cairo's erasing operator does.
TEST(MarkCacheTest, AnEraserCutsWhatCairoCuts) {
  for (double alpha : {1.0, 0.55}) {
    SCOPED_TRACE(alpha);
    HeadlessHost host(W, H);
    auto layer = makeObject<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    const ArtPrimitive veil = filledShape(ArtPrimitive::Kind::Rect, {0, 0, W, H}, 0xC0102040);
    layer->addChild(makeShape({veil}));
    ArtPrimitive light = shape(ArtPrimitive::Kind::Ellipse);
    light.fill = 0xFFFFFFFF;
    auto lamp = makeShape({light});
    lamp->setBlendMode(BlendMode::Erase);
    lamp->setX(50.4);
    lamp->setY(40.7);
    lamp->setScaleX(1.3);
    lamp->setAlpha(alpha);
    layer->addChild(lamp);
    host.stage().addChild(layer);

    // The layer as Cairo paints it: the veil, the lamp cut out of it, then laid over the backdrop.
    BitmapData expected(W, H), group(W, H, 0);
    backdrop(expected, false);
    cairo_t* g = cairo_create(group.cairoSurface());
    ArtPainter().paint(g, veil);
    cairo_set_operator(g, CAIRO_OPERATOR_DEST_OUT);
    const cairo_matrix_t lm = toCairo(lamp->concatenatedMatrix());
    cairo_set_matrix(g, &lm);
    ArtPainter().paint(g, light, alpha);
    cairo_destroy(g);
    group.markDirty();
    cairo_t* cr = cairo_create(expected.cairoSurface());
    cairo_set_source_surface(cr, group.cairoSurface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    expected.markDirty();

    expectDrawnAs(host.stage(), expected, false);
  }
}
