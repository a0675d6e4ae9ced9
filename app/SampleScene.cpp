/*
 * Fills a stage with groups of drawings at fixed positions, which do not follow the stage's size.
 * Small helpers make a placed shape, label or placeholder box, and one function per group combines
 * them and adds the result with its caption. Children added later lie over earlier ones, which the
 * veil and the frame of the scroll window rely on. The scene stands still except for the scroll
 * window, which moves itself on each frame event.
 */
#include "app/SampleScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Library.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextField.h"

namespace app {

namespace {

using rt::ArtPrimitive;
using Kind = ArtPrimitive::Kind;

// Polygons and paths are made with an empty box, and the caller then fills in their points or
// commands.
ArtPrimitive primitive(Kind kind, double x, double y, double w, double h, rt::Argb fill) {
  return rt::filledShape(kind, {x, y, w, h}, fill);
}

// The art keeps its own coordinates, usually from 0,0; x and y move the sprite that holds it.
std::shared_ptr<rt::Sprite> shape(std::vector<ArtPrimitive> art, double x = 0, double y = 0) {
  auto s = rt::makeShape(std::move(art));
  s->setX(x);
  s->setY(y);
  return s;
}

std::shared_ptr<rt::TextField> label(const std::string& text, double x, double y, double size = 20,
                                     rt::Argb color = 0xFF303030) {
  auto t = rt::makeObject<rt::TextField>(text, size, color);
  t->setX(x);
  t->setY(y);
  return t;
}

// An object made from a symbol that has a declared box and no art: it shows as a labelled box.
std::shared_ptr<rt::Sprite> placeholder(const std::string& qualifiedName, double w, double h, double x, double y) {
  auto def = std::make_shared<rt::SymbolDefinition>();
  def->name = qualifiedName;
  def->bounds = rt::Rectangle{0, 0, w, h};
  auto s = rt::makeObject<rt::Sprite>();
  s->applySymbol(def);
  s->setX(x);
  s->setY(y);
  return s;
}

void addShapes(rt::Stage& stage) {
  ArtPrimitive rect = primitive(Kind::Rect, 0, 0, 150, 100, 0xFF3A78C8);
  rect.stroke = rt::Stroke{0xFF1A3860, 4, rt::LineCap::Butt, rt::LineJoin::Miter};
  ArtPrimitive round = primitive(Kind::RoundRect, 0, 0, 150, 100, 0xFF52B36A);
  round.radius = 24;
  ArtPrimitive oval = primitive(Kind::Ellipse, 0, 0, 150, 100, 0xFFF0A030);
  ArtPrimitive star = primitive(Kind::Polygon, 0, 0, 0, 0, 0xFF8A5CC8);
  // Ten corners, 36 degrees apart, alternate between radius 52 and 22 around (75, 52). As y grows
  // downwards, starting at -90 degrees puts the first tip at the top, (75, 0); the next corner is
  // an inner one near (88, 34).
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? 22 : 52, a = -M_PI / 2 + i * M_PI / 5;
    star.points.push_back({75 + r * std::cos(a), 52 + r * std::sin(a)});
  }
  ArtPrimitive heart = primitive(Kind::Path, 0, 0, 0, 0, 0xFFE04858);
  heart.stroke = rt::Stroke{0xFF802030, 5, rt::LineCap::Round, rt::LineJoin::Round};
  using Op = rt::PathCommand::Op;
  // Starts at the lower tip, curves up the left side to the notch at (75, 30) and returns by the
  // right side, whose control points mirror the left ones about x = 75.
  heart.path = {{Op::Move, {75, 95}},
                {Op::Cubic, {10, 55, 30, 0, 75, 30}},
                {Op::Cubic, {120, 0, 140, 55, 75, 95}},
                {Op::Close, {}}};
  // Steps of 180 leave 30 between boxes 150 wide. The fifth starts at 760 and ends at 910, short
  // of the striped hall at 940.
  double x = 40;
  for (const ArtPrimitive& p : {rect, round, oval, star, heart}) {
    stage.addChild(shape({p}, x, 130));
    x += 180;
  }
  stage.addChild(label("shapes, strokes, caps and joins", 40, 240, 16));
}

void addEraseLayer(rt::Stage& stage) {
  // A striped hall under a night veil; the lamp cuts a hole in the veil only, so the stripes show through it.
  const double left = 940, top = 130;
  // Six stripes of 50 make 300 by 220, the same area as the veil.
  std::vector<ArtPrimitive> stripes;
  for (int i = 0; i < 6; ++i)
    stripes.push_back(primitive(Kind::Rect, i * 50, 0, 50, 220, i % 2 ? 0xFFE8C060 : 0xFF60A0D8));
  stage.addChild(shape(stripes, left, top));
  auto veil = rt::makeObject<rt::Sprite>();
  // Layer gathers the veil's children into a picture of their own first, which is what confines
  // the erasing to them.
  veil->setBlendMode(rt::BlendMode::Layer);
  veil->setX(left);
  veil->setY(top);
  veil->addChild(shape({primitive(Kind::Rect, 0, 0, 300, 220, 0xC0101828)}));
  // Erasing goes by the shape's opacity, so the white itself is not seen. The lamp has to be added
  // after the dark rectangle, since it can cut only what is already drawn. Its position is
  // relative to the veil, which puts it at 1090, 170 on the stage.
  auto lamp = shape({primitive(Kind::Ellipse, 0, 0, 120, 120, 0xFFFFFFFF)}, 150, 40);
  lamp->setBlendMode(rt::BlendMode::Erase);
  veil->addChild(lamp);
  stage.addChild(veil);
  stage.addChild(label("a layer with an erased lamp", left, top + 230, 16));
}

void addScrollWindow(rt::Stage& stage) {
  const double left = 40, top = 300, w = 520, h = 250;
  auto window = rt::makeObject<rt::Sprite>();
  window->setX(left);
  window->setY(top);
  // The four rows end at 195 + 55 = 250, exactly this height, while the twelve columns run to 1320
  // + 110 = 1430, so there is content to scroll sideways only.
  window->setScrollRect(rt::Rectangle{0, 0, w, h});
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 12; ++col) {
      // Red reaches at most 225 and green 210, so neither spills into the neighbouring channel.
      rt::Argb hue = 0xFF000000 | rt::Argb(60 + col * 15) << 16 | rt::Argb(120 + row * 30) << 8 | 200;
      // Numbers run from 1 to 48 by rows: the second row starts with hall.Tile13.
      auto tile = placeholder("hall.Tile" + std::to_string(row * 12 + col + 1), 110, 55, col * 120.0, row * 65.0);
      tile->addChild(shape({primitive(Kind::Rect, 0, 40, 110, 15, hue)}));
      window->addChild(tile);
    }
  // The window drifts along its content and back, so a run in a window shows the clipping at work.
  window->addEventListener(rt::events::ENTER_FRAME,
                           [weak = std::weak_ptr<rt::Sprite>(window), step = 0](rt::Event&) mutable {
                             // The window holds this listener, so a shared pointer captured here
                             // would keep the window alive through itself.
                             auto self = weak.lock();
                             if (!self) return;
                             // Relies on the scroll rectangle set above; clearing it elsewhere
                             // would leave nothing to read here.
                             rt::Rectangle r = *self->scrollRect();
                             // Eases from 0 to 450 in about 105 frames and back in as many more.
                             // At 450 the view ends at 970, still inside the content.
                             r.x = 450 * (0.5 - 0.5 * std::cos(++step * 0.03));
                             self->setScrollRect(r);
                           });
  stage.addChild(window);
  // A sibling of the window, not a child, or it would be clipped and scrolled along with the
  // tiles. Its box lies 2 outside the window on every side.
  ArtPrimitive frame = primitive(Kind::Rect, -2, -2, w + 4, h + 4, 0);
  // Takes the fill away altogether, leaving just the outline over the tiles.
  frame.fill.reset();
  frame.stroke = rt::Stroke{0xFF303030, 2, rt::LineCap::Butt, rt::LineJoin::Miter};
  stage.addChild(shape({frame}, left, top));
  stage.addChild(label("a scroll window clips its content", left, top + h + 8, 16));
}

void addPicturesAndBoxes(rt::Stage& stage) {
  auto pixels = std::make_shared<rt::BitmapData>(64, 64);
  // Opacity falls from 255 at the middle column to 63 at x = 0, so it cannot go below zero. Red
  // grows with x and blue with y, each up to 252.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      pixels->setPixel32(x, y, rt::Argb(255 - std::abs(x - 32) * 6) << 24 | rt::Argb(x * 4) << 16 | rt::Argb(y * 4));
  auto bitmap = rt::makeObject<rt::Bitmap>(pixels, true);
  bitmap->setX(620);
  bitmap->setY(320);
  // 64 pixels become 160 units, which keeps the turned picture above its caption at 500.
  bitmap->setScaleX(2.5);
  bitmap->setScaleY(2.5);
  bitmap->setRotation(-8);
  stage.addChild(bitmap);
  stage.addChild(label("a bitmap, scaled and turned", 620, 500, 16));
  stage.addChild(placeholder("ui.diguo.Window1", 200, 110, 940, 420));
  stage.addChild(placeholder("ui.stores.InfoBoard", 110, 110, 1160, 420));
  stage.addChild(label("symbols with no art", 940, 540, 16));
}

}  // namespace

// Adds to whatever the stage already holds and clears nothing, so a second call would lay another
// copy over the first.
void buildSampleScene(rt::Stage& stage) {
  auto title = label("EN  中文  Museum runtime", 40, 30, 48, 0xFF202020);
  title->setBold(true);
  stage.addChild(title);
  stage.addChild(label("博物馆 · 恐龙 · 帝国", 40, 90, 24, 0xFF805020));
  addShapes(stage);
  addEraseLayer(stage);
  addScrollWindow(stage);
  addPicturesAndBoxes(stage);
}

}  // namespace app
