#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Library.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextField.h"

using namespace rt;

namespace {

constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb GREEN = 0xFF00FF00;

// A sprite that draws one filled rectangle of its own.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, Argb color) {
  return makeShape({filledShape(ArtPrimitive::Kind::Rect, {x, y, w, h}, color)});
}

void render(const DisplayObject& root, BitmapData& target, Renderer& renderer) {
  renderer.renderFrame(root, target, WHITE);
}

}  // namespace

// The night veil relies on this: lamps cut holes in the veil, never in the hall drawn under it.
TEST(Renderer, EraseCutsOnlyInsideItsLayer) {
  struct Case {
    const char* what;
    BlendMode holder;
    Argb insideHole;   // where the eraser lies over the veil
    Argb pastTheVeil;  // where the eraser reaches past the veil, over the hall
    bool eraserHasChildren;
  };
  const Case cases[] = {
      {"erase inside a layer", BlendMode::Layer, RED, RED, false},
      {"an erasing container inside a layer", BlendMode::Layer, RED, RED, true},
      {"erase with no layer above it draws nothing", BlendMode::Normal, BLUE, RED, false},
  };
  for (const Case& c : cases) {
    auto root = makeObject<Sprite>();
    root->addChild(box(0, 0, 40, 20, RED));  // the hall
    auto veil = makeObject<Sprite>();
    veil->setBlendMode(c.holder);
    veil->addChild(box(0, 0, 20, 20, BLUE));
    auto lamp = box(10, 5, 20, 10, GREEN);  // from the veil's middle to past its right edge
    if (c.eraserHasChildren) lamp->addChild(box(12, 7, 4, 4, BLUE));
    lamp->setBlendMode(BlendMode::Erase);
    veil->addChild(lamp);
    root->addChild(veil);
    BitmapData target(40, 20);
    Renderer renderer;
    render(*root, target, renderer);
    EXPECT_EQ(target.getPixel32(2, 2), BLUE) << c.what;
    EXPECT_EQ(target.getPixel32(15, 10), c.insideHole) << c.what;
    EXPECT_EQ(target.getPixel32(25, 10), c.pastTheVeil) << c.what;
  }
}

TEST(Renderer, ScrollWindowClipsAndShiftsItsContent) {
  auto root = makeObject<Sprite>();
  auto window = makeObject<Sprite>();
  window->setX(10);
  window->setY(10);
  window->setScrollRect(Rectangle{20, 0, 10, 10});
  window->addChild(box(0, 0, 100, 100, GREEN));
  window->addChild(box(20, 0, 2, 2, RED));  // the window's top-left corner of content
  root->addChild(window);
  BitmapData target(40, 40);
  Renderer renderer;
  render(*root, target, renderer);
  EXPECT_EQ(target.getPixel32(10, 10), RED);
  EXPECT_EQ(target.getPixel32(19, 19), GREEN);
  EXPECT_EQ(target.getPixel32(20, 15), WHITE);
  EXPECT_EQ(target.getPixel32(15, 20), WHITE);
  EXPECT_EQ(target.getPixel32(9, 15), WHITE);
  Point corner = window->localToGlobal({20, 0});
  EXPECT_EQ(target.getPixel32(int(corner.x), int(corner.y)), RED);
}

// Drawing and coordinate conversion must agree, or a touch lands beside what the child sees.
TEST(Renderer, RotatedAndScaledContentLandsWhereLocalToGlobalSays) {
  auto root = makeObject<Sprite>();
  auto arm = makeObject<Sprite>();
  arm->setX(50);
  arm->setY(40);
  arm->setRotation(30);
  arm->setScaleX(1.5);
  auto hand = box(20, -2, 4, 4, RED);
  hand->setRotation(-75);
  arm->addChild(hand);
  root->addChild(arm);
  BitmapData target(100, 100);
  Renderer renderer;
  render(*root, target, renderer);
  Point centre = hand->localToGlobal({22, 0});
  EXPECT_EQ(target.getPixel32(int(std::floor(centre.x)), int(std::floor(centre.y))), RED);
  // Roughly 4 x 4 pixels (x 1.5 along one axis) are red, and none far from the centre.
  int red = 0, farRed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      if (target.getPixel32(x, y) != RED) continue;
      ++red;
      if (Point::distance({x + 0.5, y + 0.5}, centre) > 6) ++farRed;
    }
  EXPECT_GT(red, 10);
  EXPECT_EQ(farRed, 0);
}

TEST(Renderer, DrawIntoABitmapUnderARotatedMatrixAndClip) {
  auto source = box(0, 0, 10, 2, RED);
  source->setX(500);  // the source's own placement is ignored by draw
  source->setAlpha(0.1);
  source->setVisible(false);
  const double rad = 90 * M_PI / 180;
  Matrix m(std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 10, 0);
  BitmapData target(20, 20);
  Renderer renderer;
  renderer.draw(*source, target, m);
  Point p = m.transformPoint({5, 1});
  EXPECT_EQ(target.getPixel32(int(p.x), int(p.y)), RED);
  EXPECT_EQ(target.countAlphaAbove(127), 20u);

  BitmapData clipped(20, 20);
  renderer.draw(*source, clipped, m, Rectangle{0, 0, 20, 5});
  EXPECT_EQ(clipped.countAlphaAbove(127), 10u);
}

// The dust check draws the eraser itself into a bitmap: its own erase mode must not make it draw nothing.
TEST(Renderer, DrawingAnEraserOnItsOwnPaintsItsShape) {
  auto eraser = box(0, 0, 5, 5, BLUE);
  eraser->setBlendMode(BlendMode::Erase);
  BitmapData target(10, 10);
  target.draw(*eraser);
  EXPECT_EQ(target.countAlphaAbove(15), 25u);
}

TEST(Renderer, TranslucentGroupShowsOverlapsOnce) {
  auto root = makeObject<Sprite>();
  auto group = makeObject<Sprite>();
  group->setAlpha(0.5);
  group->addChild(box(0, 0, 20, 10, RED));
  group->addChild(box(10, 0, 20, 10, RED));
  root->addChild(group);
  BitmapData target(30, 10);
  Renderer renderer;
  renderer.renderFrame(*root, target, 0x00000000);
  EXPECT_EQ(target.getPixel32(15, 5), target.getPixel32(5, 5));
  EXPECT_NEAR(double(target.getPixel32(15, 5) >> 24), 128, 1);
}

TEST(Renderer, HiddenAndTransparentObjectsAndTheirChildrenDrawNothing) {
  for (int which = 0; which < 3; ++which) {
    auto root = makeObject<Sprite>();
    auto holder = box(0, 0, 10, 10, RED);
    holder->addChild(box(10, 0, 10, 10, RED));
    if (which == 0) holder->setVisible(false);
    if (which == 1) holder->setAlpha(0);
    if (which == 2) holder->setScaleX(0);
    root->addChild(holder);
    BitmapData target(20, 10);
    Renderer renderer;
    renderer.renderFrame(*root, target, 0);
    EXPECT_EQ(target.countAlphaAbove(0), 0u) << which;
  }
}

TEST(Renderer, SymbolWithoutArtIsALabelledBoxOfItsDeclaredBounds) {
  auto def = std::make_shared<SymbolDefinition>();
  def->name = "ui.hall.InfoBoard";
  def->bounds = Rectangle{-40, -20, 80, 40};
  auto board = makeObject<Sprite>();
  board->applySymbol(def);
  board->setX(50);
  board->setY(30);
  auto root = makeObject<Sprite>();
  root->addChild(board);
  BitmapData target(100, 60);
  Renderer renderer;
  renderer.renderFrame(*root, target, WHITE);
  EXPECT_NE(target.getPixel32(10, 30), WHITE);  // the outline's left edge
  EXPECT_EQ(target.getPixel32(9, 30), WHITE);
  EXPECT_EQ(target.getPixel32(5, 5), WHITE);
  int ink = 0;  // the label's dark pixels inside the box's top-left part
  for (int y = 12; y < 30; ++y)
    for (int x = 12; x < 85; ++x) ink += (target.getPixel32(x, y) & 0xFF) < 100;
  EXPECT_GT(ink, 20);
}

TEST(Renderer, BitmapsAndTextFieldsPaint) {
  auto root = makeObject<Sprite>();
  auto pixels = std::make_shared<BitmapData>(4, 4, GREEN);
  auto bitmap = makeObject<Bitmap>(pixels);
  bitmap->setX(2);
  bitmap->setY(2);
  root->addChild(bitmap);
  auto latin = makeObject<TextField>("EN", 20, BLUE);
  latin->setX(10);
  auto chinese = makeObject<TextField>("中文", 20, BLUE);
  chinese->setX(40);
  root->addChild(latin);
  root->addChild(chinese);
  BitmapData target(90, 30);
  Renderer renderer;
  renderer.renderFrame(*root, target, 0);
  EXPECT_EQ(target.getPixel32(3, 3), GREEN);
  auto inkIn = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = x0; x < x1; ++x) n += (target.getPixel32(x, y) >> 24) > 127;
    return n;
  };
  EXPECT_GT(inkIn(10, 38), 30);
  EXPECT_GT(inkIn(40, 90), 30);
  EXPECT_EQ(chinese->layout().unknownGlyphCount(), 0);
}

TEST(Renderer, ContentOutsideThePictureIsSkipped) {
  auto root = makeObject<Sprite>();
  for (int i = 0; i < 10; ++i) root->addChild(box(i * 100, 0, 10, 10, RED));  // only the first is on screen
  BitmapData target(50, 50);
  Renderer renderer;
  renderer.renderFrame(*root, target, WHITE);
  EXPECT_EQ(renderer.lastStats().objectsPainted, 1);
  EXPECT_EQ(renderer.lastStats().objectsCulled, 9);
}

// A picture is composited over what lies under it (an opaque one, copied, gives the same pixels), including after
// its pixels change from opaque to translucent, and cut by a window as Cairo cuts it.
TEST(Renderer, PicturesAreLaidOverWhatIsUnderThem) {
  struct Case {
    const char* what;
    Argb hole;  // the colour of one pixel of an otherwise opaque picture (opaque: none)
    double x, y;
    std::optional<Rectangle> window;  // a window the picture is shown through, in the frame's pixels
  };
  const Case cases[] = {
      {"opaque, on whole pixels", 0xFF3060A0, 3, 2, std::nullopt},
      {"opaque, off whole pixels", 0xFF3060A0, 3.4, 2.25, std::nullopt},
      {"a translucent pixel", 0x80FFFF00, 3, 2, std::nullopt},
      {"a clear pixel", 0x00000000, 3, 2, std::nullopt},
      {"opaque, in a window on whole pixels", 0xFF3060A0, 3, 2, Rectangle{5, 4, 6, 20}},
      {"opaque, in a window off whole pixels", 0xFF3060A0, 3, 2, Rectangle{5.5, 3.25, 6.5, 20}},
  };
  constexpr int W = 24, H = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pixels = std::make_shared<BitmapData>(10, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) pixels->setPixel32(x, y, 0xFF000000 | Argb(x * 25) << 16 | Argb(y * 30) << 8);
    auto root = makeObject<Sprite>();
    root->addChild(box(0, 0, W, H, RED));
    auto picture = makeObject<Bitmap>(pixels, true);
    picture->setX(c.x);
    picture->setY(c.y);
    auto window = makeObject<Sprite>();
    if (c.window) {
      // Set where the rectangle it shows lies, so that its content stays where the frame has it.
      window->setScrollRect(*c.window);
      window->setX(c.window->x);
      window->setY(c.window->y);
    }
    window->addChild(picture);
    root->addChild(window);
    Renderer renderer;
    BitmapData frame(W, H);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // The second round changes a pixel of a picture already painted.
      if (round == 1) pixels->setPixel32(4, 3, c.hole);
      render(*root, frame, renderer);
      BitmapData expected(W, H, RED);
      cairo_t* cr = cairo_create(expected.cairoSurface());
      if (c.window) {
        cairo_rectangle(cr, c.window->x, c.window->y, c.window->width, c.window->height);
        cairo_clip(cr);
      }
      cairo_set_source_surface(cr, pixels->cairoSurface(), c.x, c.y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_rectangle(cr, c.x, c.y, 10, 8);
      cairo_clip(cr);
      cairo_paint(cr);
      cairo_destroy(cr);
      expected.markDirty();
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(frame.getPixel32(x, y), expected.getPixel32(x, y)) << x << "," << y;
    }
  }
}
