/*
 * Checks that repainting only the changed parts of a frame gives the same pixels as painting the
 * whole stage afresh. A test fills a stage, lets a FramePainter paint it into a bitmap, changes
 * objects and calls update again; the returned rectangles and the lastWas flags tell how much was
 * painted, and differing() holds the bitmap against wholeFrame(). Successive updates of one
 * painter must get the same bitmap, as a partial repaint builds on the pixels already there. The
 * tables cover changes that must stay partial, changes that must fall back to a whole repaint, and
 * scrolls that move the old pixels along.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/TestSupport.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/FramePainter.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextField.h"

using namespace rt;

namespace {

constexpr int W = 160;
constexpr int H = 100;
constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb TAN = 0xFFD2B48C;

// The place goes into the drawn geometry and not into the sprite's x and y, so setX shifts the box
// from where it was drawn. Boxes meant to be placed by setX are therefore drawn at 0, 0.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, Argb color) {
  return makeShape({filledShape(ArtPrimitive::Kind::Rect, {x, y, w, h}, color)});
}

// A still hall under everything: a floor and a row of exhibits.
void stillHall(Stage& stage) {
  stage.addChild(box(0, 60, W, 40, TAN));
  // Tops cycle through 10, 22 and 34, so every third exhibit ends at 64 and overlaps the floor,
  // which starts at 60. With the floor as child 0 the exhibits are children 1 to 8, which the
  // scenes below that insert at an index rely on.
  for (int i = 0; i < 8; ++i) stage.addChild(box(4 + i * 20, 10 + (i % 3) * 12, 14, 30, i % 2 ? BLUE : GREEN));
}

// Pixels of `a` and `b` that differ.
int differing(const BitmapData& a, const BitmapData& b) {
  // The comparison is exact, so a soft edge that is off by one colour step counts. The loops run
  // over the size of `a`, so both bitmaps must have the same size.
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
  return n;
}

// The stage painted whole, by a renderer of its own.
std::unique_ptr<BitmapData> wholeFrame(Stage& stage) {
  auto full = std::make_unique<BitmapData>(stage.stageWidth(), stage.stageHeight());
  // A temporary renderer brings nothing along from earlier frames, so the expected pixels do not
  // depend on what the fixture's renderer has drawn before. The background must be the colour the
  // painters are given, or every uncovered pixel would differ.
  Renderer().renderFrame(stage, *full, WHITE);
  return full;
}

class FramePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library is one shared instance, so it is emptied before and after each test to keep
    // symbols from reaching the next one. A failed load ends the test before its body runs.
    Library::instance().reset();
    Library::instance().setContentRoot(rt::testing::fixturesRoot());
    ASSERT_TRUE(Library::instance().loadSymbols("symbols.json"));
  }
  void TearDown() override { Library::instance().reset(); }

  HeadlessHost host{W, H};
  // Members are built in the order they are declared, and the painter is made from the renderer,
  // so the renderer has to stay above it.
  Renderer renderer;
  FramePainter painter{renderer, WHITE};
  BitmapData frame{W, H};
};

// A picture of the whole frame behind everything (a hall's backdrop): opaque but for `hole` at one pixel, shown
// at `alpha`, in a window of `window` when given.
void backdrop(Stage& stage, Argb hole, double alpha, std::optional<Rectangle> window = {}) {
  auto pixels = std::make_shared<BitmapData>(W, H);
  // Green follows the column and blue the row, so a piece painted in the wrong place shows up as a
  // difference. At (90, 10) green is 270 % 256 = 14 and blue is 50, which gives 0xFF000E32.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) pixels->setPixel32(x, y, 0xFF000000 | Argb(x * 3 % 256) << 8 | Argb(y * 5 % 256));
  // One pixel decides whether the picture is opaque throughout. With a `hole` of 0 whatever passes
  // below (60, 45) shows through there, so a painter may not treat the backdrop as covering all
  // that lies under it.
  pixels->setPixel32(60, 45, hole);
  auto picture = makeObject<Bitmap>(pixels);
  picture->setAlpha(alpha);
  auto frame = makeObject<Sprite>();
  if (window) {
    // The sprite is moved to the same corner the scroll window starts at, so the two shifts cancel
    // and the picture stays in place. Only its cut changes.
    frame->setScrollRect(*window);
    frame->setX(window->x);
    frame->setY(window->y);
  }
  frame->addChild(picture);
  stage.addChild(frame);
}

// A box that moves to and fro, on and off (60, 45), under a backdrop, and one that moves over it.
std::function<void()> boxesUnderAndOver(Stage& s, const std::function<void(Stage&)>& addBackdrop) {
  auto under = box(0, 0, 16, 12, RED);
  under->setX(50);
  under->setY(40);
  s.addChild(under);
  addBackdrop(s);
  auto over = box(0, 0, 10, 10, BLUE);
  over->setX(20);
  over->setY(20);
  s.addChild(over);
  return [under, over] {
    // The lower box spans 50 to 66, which covers column 60, and then 62 to 78, which does not, so
    // the pixel at (60, 45) gains and loses it in turn. The upper box goes on from 20 to 29 to 38
    // and gives a visible change in every round, even when the backdrop hides the other one.
    under->setX(under->x() == 50 ? 62 : 50);
    over->setX(over->x() + 9);
  };
}

// A scene and a change made to it through the runtime's API. The change runs twice, so that a change repaints
// after a region repaint as well as after a whole one.
struct Scene {
  const char* what;
  // `build` fills the stage and returns the change to run later. The change keeps its objects
  // alive through shared pointers, but some scenes capture the stage by reference, so it must not
  // be called once the stage is gone.
  std::function<std::function<void()>(Stage&)> build;
};

}  // namespace

TEST_F(FramePainterTest, ARegionRepaintGivesThePixelsOfAWholeRepaint) {
  const Scene scenes[] = {
      {"a box dragged over a still hall",
       [](Stage& s) {
         stillHall(s);
         auto held = box(0, 0, 20, 24, RED);
         held->setX(30);
         held->setY(40);
         s.addChild(held);
         return [held] {
           // The box goes from (30, 40) to (47.5, 33.75) and (65, 27.5), so its edges fall inside
           // pixels. The repainted region has to take in those partly covered pixels at both the
           // old and the new place.
           held->setX(held->x() + 17.5);
           held->setY(held->y() - 6.25);
         };
       }},
      {"a lamp moving in a night veil (erase inside a layer)",
       [](Stage& s) {
         stillHall(s);
         auto veil = makeObject<Sprite>();
         veil->setBlendMode(BlendMode::Layer);
         veil->addChild(box(0, 0, W, H, 0x80000020));
         ArtPrimitive light = filledShape(ArtPrimitive::Kind::Ellipse, {0, 0, 26, 26}, 0xFFFFFFFF);
         auto lamp = makeShape({light});
         lamp->setBlendMode(BlendMode::Erase);
         lamp->setX(20);
         lamp->setY(30);
         veil->addChild(lamp);
         s.addChild(veil);
         // The lamp is 26 wide and moves by 23, from 20..46 to 43..69. The old place must get its
         // veil back and the new one lose it, with three columns belonging to both.
         return [lamp] { lamp->setX(lamp->x() + 23); };
       }},
      {"a scroll window shifting its content",
       [](Stage& s) {
         stillHall(s);
         auto window = makeObject<Sprite>();
         window->setX(30);
         window->setY(20);
         window->setScrollRect(Rectangle{0, 0, 60, 40});
         for (int i = 0; i < 6; ++i) window->addChild(box(i * 25.0, 5 + i * 3.0, 18, 18, i % 2 ? RED : BLUE));
         s.addChild(window);
         return [window] {
           // The rectangle is set when the window is built, so there is a value to read. Moving
           // its x to 13 and 26 slides the boxes to the left while the window itself stays at (30,
           // 20), so the change is confined to its 60 x 40 pixels.
           Rectangle r = *window->scrollRect();
           r.x += 13;
           window->setScrollRect(r);
         };
       }},
      {"a translucent group fading",
       [](Stage& s) {
         stillHall(s);
         auto group = makeObject<Sprite>();
         group->addChild(box(40, 20, 30, 30, RED));
         group->addChild(box(55, 35, 30, 30, BLUE));  // overlaps: the group needs its own surface
         group->setAlpha(0.7);
         s.addChild(group);
         // Alpha goes from 0.7 to 0.45 and 0.2, so the group stays visible in both rounds.
         return [group] { group->setAlpha(group->alpha() - 0.25); };
       }},
      {"a text changing",
       [](Stage& s) {
         stillHall(s);
         auto text = makeObject<TextField>("Hall", 12, 0xFF202020);
         text->setX(20);
         text->setY(44);
         s.addChild(text);
         return [text] { text->setText(text->text() == "Hall" ? "Toy hall" : "Hall"); };
       }},
      {"a text inking past its small box",
       [](Stage& s) {
         stillHall(s);
         auto text = makeObject<TextField>("Wide words", 14, 0xFF202020);
         // The box is far smaller than the words, and the change touches nothing but the colour. A
         // region taken from the 20 x 6 box would leave the old colour on the letters outside it.
         text->setBoxSize(20, 6);
         text->setX(30);
         text->setY(46);
         s.addChild(text);
         return [text] { text->setTextColor(text->textColor() == 0xFF202020 ? RED : 0xFF202020); };
       }},
      {"a clip going to another frame",
       [](Stage& s) {
         stillHall(s);
         auto room = Library::instance().createAs<MovieClip>("test.Room");
         room->stop();
         room->setScaleX(0.4);
         room->setScaleY(0.4);
         room->setX(20);
         room->setY(30);
         s.addChild(room);
         // Frames count from 1, so the remainder wraps frame 4 back to 1 and the other frames go
         // on by one. The clip is stopped first, so that only this call picks the frame.
         return [room] { room->gotoAndStop(room->currentFrame() % 4 + 1); };
       }},
      {"an object removed",
       [](Stage& s) {
         stillHall(s);
         auto parcel = box(50, 50, 25, 20, RED);
         s.addChild(parcel);
         return [&s, parcel] {
           // The first round removes the parcel from the top, the second puts it back at index 3,
           // now below the exhibit at 44..58, 34..64. That exhibit then hides columns 50 to 58 of
           // the parcel down to row 64, so the order within the region matters as well as its
           // place.
           if (parcel->parent())
             s.removeChild(parcel);
           else
             s.addChildAt(parcel, 3);
         };
       }},
      {"an object raised above the others",
       [](Stage& s) {
         stillHall(s);
         auto low = box(20, 20, 30, 30, RED);
         s.addChildAt(low, 1);
         // Nothing moves here and no object changes its look: only the order of the children does.
         // The box starts just above the floor, goes to the top in the first round and back to
         // index 1 in the second.
         return [&s, low] { s.setChildIndex(low, s.getChildIndex(low.get()) == 1 ? s.numChildren() - 1 : 1); };
       }},
      {"an object hidden and shown",
       [](Stage& s) {
         stillHall(s);
         auto sign = box(70, 5, 30, 12, RED);
         s.addChild(sign);
         return [sign] { sign->setVisible(!sign->visible()); };
       }},
      {"a turned shape with a thick mitred outline",
       [](Stage& s) {
         stillHall(s);
         ArtPrimitive star;
         star.kind = ArtPrimitive::Kind::Polygon;
         // The outline is 3 wide and reaches past these points, and each turn swings the tips to
         // new places. The region must hold the stroked tips before and after the turn, not just
         // the polygon.
         star.points = {{0, -9}, {2, -2}, {9, 0}, {2, 2}, {0, 9}, {-2, 2}, {-9, 0}, {-2, -2}};
         star.fill = GREEN;
         star.stroke = Stroke{RED, 3, LineCap::Butt, LineJoin::Miter};
         auto shape = makeShape({star});
         shape->setX(60);
         shape->setY(40);
         s.addChild(shape);
         return [shape] { shape->setRotation(shape->rotation() + 20); };
       }},
      {"a box moved beside the far mitred tips of an exhibit of several marks",
       [](Stage& s) {
         stillHall(s);
         ArtPrimitive spike;
         spike.kind = ArtPrimitive::Kind::Polygon;
         // A sharp tip at (20, 2.1), its mitre reaching some 75 pixels past it, past a part's margin.
         spike.points = {{0, 0}, {20, 2.1}, {0, 4.2}};
         spike.fill = GREEN;
         spike.stroke = Stroke{BLUE, 16, LineCap::Butt, LineJoin::Miter};
         ArtPrimitive base = filledShape(ArtPrimitive::Kind::Rect, {-10, -10, 8, 24}, TAN);
         auto exhibit = makeShape({base, spike});
         exhibit->setX(20);
         exhibit->setY(50);
         s.addChild(exhibit);
         auto held = box(0, 0, 6, 6, RED);
         // The spike's tip lies at (40, 52.1) on the stage and its mitre runs on to about x = 116.
         // The box at 104..110, 48..54 therefore covers a thin piece of it. Moved up to 45..51 it
         // uncovers that piece, which is lost if the exhibit is skipped as being too far away.
         held->setX(104);
         held->setY(48);
         s.addChild(held);
         return [held] { held->setY(held->y() - 3); };
       }},
      {"a preview picture drawn into (a camera)",
       [](Stage& s) {
         stillHall(s);
         auto pixels = std::make_shared<BitmapData>(40, 30, 0xFF404040);
         auto preview = makeObject<Bitmap>(pixels);
         preview->setX(90);
         preview->setY(12);
         preview->setScaleX(1.3);
         s.addChild(preview);
         // This box is never added to the stage and is only drawn into the bitmap. The change can
         // thus be noticed through the bitmap's pixels alone, as the preview object keeps its
         // place and size.
         auto scene = box(0, 0, 12, 12, GREEN);
         return [pixels, scene] {
           scene->setX(scene->x() + 7);
           pixels->fillRect(pixels->rect(), 0xFF404040);
           pixels->draw(*scene, Matrix(1, 0, 0, 1, scene->x(), 5));
         };
       }},
      {"dust brushed away from a picture (a dig site)",
       [](Stage& s) {
         stillHall(s);
         auto dust = std::make_shared<BitmapData>(50, 30, 0xE0A08060);
         auto shown = makeObject<Bitmap>(dust);
         shown->setX(40);
         shown->setY(50);
         s.addChild(shown);
         auto brush = std::make_shared<BitmapData>(10, 10, 0xFF000000);
         // The position lives behind a shared pointer because a lambda's own copies are constant
         // when it is called. The brush is put at 0 and then at 12, and being 10 wide it clears
         // two separate stretches.
         auto at = std::make_shared<double>(0);
         return [dust, brush, at] {
           dust->clearWhereAlphaAbove(*brush, 0, {*at, 8});
           *at += 12;
         };
       }},
      {"a drawing growing under a finger (an erase mask)",
       [](Stage& s) {
         stillHall(s);
         auto cover = makeObject<Sprite>();
         cover->setBlendMode(BlendMode::Layer);
         cover->addChild(box(30, 30, 80, 40, 0xFF806040));
         auto mask = makeObject<Drawing>();
         mask->setBlendMode(BlendMode::Erase);
         mask->lineStyle(Stroke{0xFF000000, 8});
         mask->moveTo({35, 40});
         cover->addChild(mask);
         s.addChild(cover);
         auto x = std::make_shared<double>(35);
         return [mask, x] {
           *x += 15;
           // With x at 50 the remainder is 0 and the line runs level to (50, 40); at 65 it is 1
           // and the line slopes down to (65, 50). Each round adds to the same drawing, so the
           // earlier stretch has to stay erased.
           mask->lineTo({*x, 40 + (int(*x) % 2) * 10.0});
         };
       }},
      {"boxes moving under and over an opaque backdrop",
       [](Stage& s) { return boxesUnderAndOver(s, [](Stage& st) { backdrop(st, 0xFF808080, 1); }); }},
      {"a box moving under a backdrop with a clear pixel",
       [](Stage& s) { return boxesUnderAndOver(s, [](Stage& st) { backdrop(st, 0, 1); }); }},
      {"a box moving under a backdrop shown half faded",
       [](Stage& s) { return boxesUnderAndOver(s, [](Stage& st) { backdrop(st, 0xFF808080, 0.5); }); }},
      {"a box moving under a backdrop shown in a window smaller than the frame",
       [](Stage& s) {
         // The backdrop is opaque but ends at column 58. The box below it sticks out by 8 pixels
         // at 50..66 and lies wholly in the open at 62..78, so it may be passed over only where
         // the window really covers it.
         return boxesUnderAndOver(s, [](Stage& st) { backdrop(st, 0xFF808080, 1, Rectangle{0, 0, 58, H}); });
       }},
      {"a scribble wiped and drawn again over the same stretch",
       [](Stage& s) {
         stillHall(s);
         auto scribble = makeObject<Drawing>();
         auto flip = std::make_shared<bool>(false);
         auto draw = [scribble, flip] {
           // The line runs from (40, 30) to (80, 60) and then from (40, 60) to (80, 30). Both fill
           // the same bounds, so comparing bounds alone would miss the change. The first drawing
           // is made while the scene is built, so round one already shows the other slope.
           scribble->clear();
           scribble->lineStyle(Stroke{BLUE, 5});
           scribble->moveTo({40, *flip ? 60.0 : 30.0});
           scribble->lineTo({80, *flip ? 30.0 : 60.0});
           *flip = !*flip;
         };
         draw();
         s.addChild(scribble);
         return draw;
       }},
      {"a box dragged over a smoothed picture lying off whole pixels (a hall scrolled part way)",
       [](Stage& s) {
         auto pixels = std::make_shared<BitmapData>(W + 40, H);
         for (int y = 0; y < H; ++y)
           for (int x = 0; x < W + 40; ++x)
             pixels->setPixel32(x, y, 0xFF000000 | (Argb(x * 37 % 256) << 16) | (Argb(y * 53 % 256) << 8) | 0x60);
         auto strip = makeObject<Bitmap>(pixels, true);
         // At -17.35 and 0.6 a frame pixel is blended from neighbouring picture pixels. A part
         // repainted behind the box must blend with the same fractions as a whole repaint, or its
         // border would show. The strip is 40 wider than the frame and so still reaches its right
         // edge.
         strip->setX(-17.35);
         strip->setY(0.6);
         s.addChild(strip);
         auto held = box(0, 0, 20, 24, RED);
         held->setX(30);
         held->setY(40);
         s.addChild(held);
         return [held] { held->setX(held->x() + 21); };
       }},
      {"a box moved along the edge of a mark too large to keep (a round wall)",
       [](Stage& s) {
         // The ellipse is far larger than the frame and only its lower rim crosses it, turned and
         // off whole pixels. The box moves along that rim, so a small part of a big curve has to
         // come out exactly as it does when drawn in full.
         ArtPrimitive wall = filledShape(ArtPrimitive::Kind::Ellipse, {-300, -400, 620.5, 470.3}, TAN);
         wall.stroke = Stroke{BLUE, 3, LineCap::Round, LineJoin::Round};
         auto big = makeShape({wall});
         big->setX(30.3);
         big->setY(0.7);
         big->setRotation(7);
         s.addChild(big);
         auto held = box(0, 0, 10, 10, RED);
         held->setX(40);
         held->setY(55);
         s.addChild(held);
         return [held] {
           held->setX(held->x() + 23);
           held->setY(held->y() - 7);
         };
       }},
      {"one picture shown twice",
       [](Stage& s) {
         stillHall(s);
         auto pixels = std::make_shared<BitmapData>(12, 12, 0xFF00A0A0);
         auto left = makeObject<Bitmap>(pixels);
         left->setX(10);
         left->setY(70);
         auto right = makeObject<Bitmap>(pixels);
         right->setX(130);
         right->setY(70);
         s.addChild(left);
         s.addChild(right);
         // One pixel of the shared bitmap changes and shows at both (15, 75) and (135, 75), so
         // both pictures must be repainted. The colour starts as neither RED nor BLUE, turns RED
         // first and BLUE next, and so differs in each round.
         return [pixels] { pixels->setPixel32(5, 5, pixels->getPixel32(5, 5) == RED ? BLUE : RED); };
       }},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    HeadlessHost sceneHost(W, H);
    Stage& stage = sceneHost.stage();
    std::function<void()> change = scene.build(stage);
    // Each scene gets its own painter but shares the fixture's renderer, so whatever the renderer
    // keeps from one scene must not show in the next.
    FramePainter scenePainter(renderer, WHITE);
    BitmapData shown(W, H);
    scenePainter.update(stage, shown);
    // A new painter has no earlier frame to build on, so its first update has to be whole. If it
    // were not, the later checks for a partial repaint would mean nothing, hence the hard stop.
    ASSERT_TRUE(scenePainter.lastWasFull());
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      change();
      const std::vector<Rectangle> region = scenePainter.update(stage, shown);
      EXPECT_FALSE(region.empty()) << "the change was not seen";
      EXPECT_FALSE(scenePainter.lastWasFull()) << "a small change repainted the whole frame";
      EXPECT_EQ(differing(shown, *wholeFrame(stage)), 0);
      // The repeated update shows that the one before took in all the changes. If a change were
      // reported twice, a still screen would go on being painted.
      EXPECT_TRUE(scenePainter.update(stage, shown).empty()) << "a frame with no change repainted";
    }
  }
}

// What cannot be bounded, or covers most of the frame, repaints it whole; the pixels are right either way.
TEST_F(FramePainterTest, ChangesThatCannotBeBoundedRepaintTheWholeFrame) {
  struct Case {
    const char* what;
    std::function<void(Stage&, Sprite& hall)> change;
  };
  const Case cases[] = {
      {"the stage itself moving", [](Stage& s, Sprite&) { s.setX(3); }},
      {"a smoothed picture shown scaled changing its pixels (filtered, so a part cannot be proven)",
       [](Stage& s, Sprite&) {
         // The picture is the last child added to the stage below, which is how it is found here.
         // A case that adds something above it must not look it up this way.
         auto bitmap = std::dynamic_pointer_cast<Bitmap>(s.getChildAt(s.numChildren() - 1));
         bitmap->bitmapData()->setPixel32(3, 3, RED);
       }},
      {"a shape put across the edge of a window off whole pixels (its soft cut cannot be proven in a part)",
       [](Stage& s, Sprite&) {
         auto window = makeObject<Sprite>();
         window->setX(10.5);
         window->setY(5.25);
         window->setScrollRect(Rectangle{0, 0, 30, 30});
         // The ellipse spans -8 to 12 inside the window, so the window's left edge at 0 cuts
         // through it. On the stage that edge lies at 10.5, in the middle of a pixel.
         ArtPrimitive round = filledShape(ArtPrimitive::Kind::Ellipse, {-8, 4, 20, 14}, GREEN);
         round.stroke = Stroke{RED, 2, LineCap::Round, LineJoin::Round};
         window->addChild(makeShape({round}));
         s.addChild(window);
       }},
      {"every exhibit moving at once",
       [](Stage&, Sprite& hall) {
         // Child 0 is the tan backing and stays. The others drop from rows 20..80 to 29..89, and
         // as they stand side by side over the full width, the change runs across the whole frame.
         for (int i = 1; i < hall.numChildren(); ++i) hall.getChildAt(i)->setY(hall.getChildAt(i)->y() + 9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessHost sceneHost(W, H);
    Stage& stage = sceneHost.stage();
    auto hall = makeObject<Sprite>();
    hall->addChild(box(0, 0, W * 2, H, TAN));
    for (int i = 0; i < 12; ++i) hall->addChild(box(i * 25.0, 20, 15, 60, i % 2 ? RED : BLUE));
    stage.addChild(hall);
    auto picture = makeObject<Bitmap>(std::make_shared<BitmapData>(20, 20, 0xFF2080C0), true);
    picture->setX(100.5);
    picture->setScaleY(0.8);
    stage.addChild(picture);
    FramePainter scenePainter(renderer, WHITE);
    BitmapData shown(W, H);
    scenePainter.update(stage, shown);
    c.change(stage, *hall);
    // This is the painter's second update, so a whole repaint here comes from the change and not
    // from the lack of an earlier frame.
    const std::vector<Rectangle> region = scenePainter.update(stage, shown);
    EXPECT_FALSE(region.empty());
    EXPECT_TRUE(scenePainter.lastWasFull());
    EXPECT_EQ(differing(shown, *wholeFrame(stage)), 0);
  }
}

TEST_F(FramePainterTest, ANewSizeOrAnotherPainterRepaintsEverything) {
  stillHall(host.stage());
  painter.update(host.stage(), frame);
  EXPECT_TRUE(painter.update(host.stage(), frame).empty());

  // Another painter of the same stage took the changes: this one cannot know them and repaints all.
  FramePainter other(renderer, WHITE);
  BitmapData otherFrame(W, H);
  other.update(host.stage(), otherFrame);
  // The other painter sees this move first and its update uses up the record of it, while `frame`
  // still holds the old position. An empty result from the first painter would leave that stale
  // picture on the screen.
  host.stage().getChildAt(1)->setX(50);
  other.update(host.stage(), otherFrame);
  EXPECT_FALSE(painter.update(host.stage(), frame).empty());
  EXPECT_TRUE(painter.lastWasFull());
  EXPECT_EQ(differing(frame, *wholeFrame(host.stage())), 0);

  host.stage().setSize(W / 2, H);
  // The bitmap is made to the stage's new size. The pixels painted before belong to a wider frame
  // and cannot be built on.
  BitmapData narrow(W / 2, H);
  painter.update(host.stage(), narrow);
  EXPECT_TRUE(painter.lastWasFull());
}

// The game steps frames and the host paints after each; a tween that runs for a while and then stops must be
// painted while it runs and cost nothing after.
TEST_F(FramePainterTest, AStillScreenCostsNothingOnceItsAnimationEnds) {
  stillHall(host.stage());
  auto ball = box(0, 0, 10, 10, RED);
  host.stage().addChild(ball);
  int painted = 0, idle = 0;
  for (int f = 0; f < 40; ++f) {
    // Frame 0 sets x to 0, where the ball already is, but it is the painter's first update and so
    // counts as painted. Frames 1 to 19 move the ball by 3 each, which makes 20 painted frames,
    // and the last 20 have nothing to do.
    if (f < 20) ball->setX(f * 3.0);  // what a tween does each frame
    host.step();
    if (painter.update(host.stage(), frame).empty())
      ++idle;
    else
      ++painted;
  }
  EXPECT_EQ(painted, 20);
  EXPECT_EQ(idle, 20);
  EXPECT_EQ(differing(frame, *wholeFrame(host.stage())), 0);
}

TEST_F(FramePainterTest, WhatChangesInsideAHiddenGroupCostsNothingUntilTheGroupShows) {
  // A character's eating face stays hidden while its mouth's clip keeps moving: nothing of it is on the screen.
  stillHall(host.stage());
  auto face = makeObject<Sprite>();
  auto mouth = box(0, 0, 10, 10, RED);
  face->addChild(mouth);
  host.stage().addChild(face);
  host.step();
  painter.update(host.stage(), frame);
  face->setVisible(false);
  host.step();
  // This update wipes the face off the frame. It has to run before the loop, or the first pass
  // would report the hiding itself and not be empty.
  painter.update(host.stage(), frame);
  for (int f = 0; f < 5; ++f) {
    SCOPED_TRACE(f);
    mouth->setX(20 + f * 7.0);
    host.step();
    EXPECT_TRUE(painter.update(host.stage(), frame).empty());
  }
  face->setVisible(true);
  host.step();
  // The mouth was last painted at 0 and has since moved to 48 unseen. Showing the group must paint
  // it where it is now, so moves made while hidden may be skipped on the screen but not lost.
  EXPECT_FALSE(painter.update(host.stage(), frame).empty());
  EXPECT_EQ(differing(frame, *wholeFrame(host.stage())), 0);
  // An invisible group by alpha, likewise.
  face->setAlpha(0);
  host.step();
  painter.update(host.stage(), frame);
  // The update above has already painted the group away, so this move has no visible effect. Once
  // alpha is back at 1, the mouth must appear at 3.
  mouth->setX(3);
  host.step();
  EXPECT_TRUE(painter.update(host.stage(), frame).empty());
  face->setAlpha(1);
  host.step();
  painter.update(host.stage(), frame);
  EXPECT_EQ(differing(frame, *wholeFrame(host.stage())), 0);
}

// A hall scrolled by whole pixels moves the last frame's pixels with it and paints only around them: the strip
// it uncovers, what stands still over and under it, what changed inside it. The frame a window shows is then all
// new (update returns it whole), and must be what a whole repaint gives.
TEST_F(FramePainterTest, AWholePixelScrollMovesTheFrameAndGivesThePixelsOfAWholeRepaint) {
  constexpr int SW = 800;
  constexpr int SH = 300;
  // A hall as the game builds one: a backing under it, the hall cut to its own window, boxes and a picture off
  // whole pixels in it, and a round button with a label standing over it.
  auto buildHall = [](Stage& s, Sprite*& hall) {
    s.addChild(box(-100, -100, SW + 200, SH + 200, TAN));
    // The hall has no background, so the band shows between its boxes but does not scroll with it.
    // Moving the old pixels carries the band's ends, at 40.5 and 760.25, to the wrong place, and
    // they must be painted again.
    s.addChild(box(40.5, SH - 60, SW - 80.25, 40, GREEN));  // a band across the floor, its ends on the screen
    auto h = makeObject<Sprite>();
    // The window travels with the hall and is three frames wide, so its right edge stays off the
    // screen in the scrolls below. It is 20 short of the frame's height, which leaves a strip at
    // the bottom that stands still.
    h->setScrollRect(Rectangle{0, 0, SW * 3, SH - 20});
    for (int i = 0; i < 30; ++i) {
      h->addChild(box(i * 47.5, 30 + (i % 4) * 20, 30, 120 + (i % 3) * 20, i % 2 ? RED : BLUE));
      // A label board on each fourth exhibit, wider than the exhibit, with an outline and round corners.
      if (i % 4) continue;
      ArtPrimitive board = filledShape(ArtPrimitive::Kind::RoundRect, {i * 47.5 - 30.25, 12.5, 98, 40}, WHITE);
      board.radius = 11;
      board.stroke = Stroke{0xFF404040, 2.5};
      h->addChild(makeShape({board}));
    }
    auto pixels = std::make_shared<BitmapData>(90, 60);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 90; ++x)
        pixels->setPixel32(x, y, 0xFF000000 | (Argb(x * 37 % 256) << 16) | Argb(y * 53 % 256));
    auto picture = makeObject<Bitmap>(pixels, true);
    picture->setX(200.35);
    picture->setY(150.6);
    h->addChild(picture);
    h->setX(-37);
    // The caller gets a plain pointer that owns nothing. It stays good while the hall is held in
    // the stage's tree, so it must not be used after the stage is gone.
    hall = h.get();
    s.addChild(h);
    ArtPrimitive button = filledShape(ArtPrimitive::Kind::RoundRect, {0, 0, 70, 34}, GREEN);
    button.radius = 9;
    button.stroke = Stroke{BLUE, 3};
    auto overlay = makeShape({button});
    // The button stays at 709.5 while the hall passes below. A scroll by -24 drags its picture to
    // 685.5, so the copy has to be painted over and the button drawn again at its own place.
    overlay->setX(SW - 90.5);
    overlay->setY(16.25);
    auto label = makeObject<TextField>("Go", 14, 0xFF202020);
    label->setX(20);
    label->setY(8);
    overlay->addChild(label);
    s.addChild(overlay);
  };
  struct Scroll {
    const char* what;
    std::function<std::function<void()>(Stage&, Sprite& hall)> build;
  };
  const Scroll shifts[] = {
      {"a hall of boxes and a picture off whole pixels scrolled under a fixed button",
       [](Stage&, Sprite& hall) { return [&hall] { hall.setX(hall.x() - 24); }; }},
      {"a scroll with an object animating inside the hall",
       [](Stage&, Sprite& hall) {
         auto ball = makeShape({filledShape(ArtPrimitive::Kind::Ellipse, {0, 0, 26, 26}, GREEN)});
         ball->setX(300.5);
         ball->setY(90.25);
         hall.addChild(ball);
         return [&hall, ball] {
           // The hall moves by -16 and the ball by 7.5 within it, so on the screen the ball goes
           // by -8.5 and does not match the moved pixels. Its x is read after the step: 308 is
           // even and takes y up by 4, 315.5 is cut to 315 and takes it down by 5.
           hall.setX(hall.x() - 16);
           ball->setX(ball->x() + 7.5);
           ball->setY(ball->y() + (int(ball->x()) % 2 ? 5 : -4));
         };
       }},
      {"a scroll carrying an exhibit of several marks across the frame's edge",
       [](Stage&, Sprite& hall) {
         ArtPrimitive dome = filledShape(ArtPrimitive::Kind::Ellipse, {0, 0, 60, 40}, GREEN);
         dome.stroke = Stroke{BLUE, 2.5};
         ArtPrimitive plinth = filledShape(ArtPrimitive::Kind::Rect, {70, 50, 30, 30}, RED);
         ArtPrimitive flag;
         flag.kind = ArtPrimitive::Kind::Polygon;
         flag.points = {{110, 0}, {150, 12.5}, {112, 25.3}};
         flag.fill = 0xC0FFFF00;
         flag.stroke = Stroke{0xFF202020, 1.5};
         auto exhibit = makeShape({dome, plinth, flag});
         // On the screen the dome starts at 53.3. In the third round its left side is at -18.7,
         // and by the sixth it has gone while the plinth straddles the edge at -20.7 to 9.3. Marks
         // of one shape must thus be handled when some are off the frame and others are not.
         exhibit->setX(90.3);  // its marks cross the frame's left edge one after another
         exhibit->setY(200.6);
         hall.addChild(exhibit);
         return [&hall] { hall.setX(hall.x() - 24); };
       }},
      {"a scroll to the right, farther than a thin rod standing over the hall is wide",
       [](Stage& s, Sprite& hall) {
         // The rod is 4 wide and the scroll 70, so its moved copy at 480..484 does not touch the
         // rod at 410..414: both places need painting. The first step also brings the hall's left
         // edge from -37 to 33, where the backing shows beside it.
         ArtPrimitive bar = filledShape(ArtPrimitive::Kind::Ellipse, {410, 0, 4, SH}, 0xFF202020);
         s.addChild(makeShape({bar}));
         return [&hall] { hall.setX(hall.x() + 70); };
       }},
      {"a scroll by dx and dy",
       [](Stage&, Sprite& hall) {
         return [&hall] {
           // Moving right and up together uncovers two strips, one at the left and one at the
           // bottom. Both setters run before the next update, so they count as a single shift.
           hall.setX(hall.x() + 13);
           hall.setY(hall.y() - 5);
         };
       }},
  };
  // Builds the hall and the scroll, paints the first frame, then scrolls and paints `rounds` frames, each
  // checked by `check` (the changed rectangles) and against a whole repaint.
  auto play =
      [&](const Scroll& c, int rounds,
          const std::function<void(const FramePainter&, const BitmapData&, const std::vector<Rectangle>&)>& check) {
        SCOPED_TRACE(c.what);
        HeadlessHost sceneHost(SW, SH);
        Stage& stage = sceneHost.stage();
        Sprite* hall = nullptr;
        buildHall(stage, hall);
        // The scene's additions go in before the first update, so they belong to the first frame
        // and only the scroll itself is a change.
        std::function<void()> scroll = c.build(stage, *hall);
        FramePainter scenePainter(renderer, WHITE);
        BitmapData shown(SW, SH);
        scenePainter.update(stage, shown);
        for (int round = 0; round < rounds; ++round) {
          SCOPED_TRACE(round);
          scroll();
          const std::vector<Rectangle> changed = scenePainter.update(stage, shown);
          check(scenePainter, shown, changed);
          EXPECT_EQ(differing(shown, *wholeFrame(stage)), 0);
        }
      };
  for (const Scroll& c : shifts)
    play(c, 6, [](const FramePainter& p, const BitmapData& shown, const std::vector<Rectangle>& changed) {
      EXPECT_TRUE(p.lastWasShifted()) << "the scroll repainted the frame";
      EXPECT_FALSE(p.lastWasFull());
      // A failed assertion leaves this check alone and not the whole test, and it keeps front()
      // from being called on an empty list.
      ASSERT_EQ(changed.size(), 1u);
      EXPECT_EQ(changed.front(), shown.rect()) << "every pixel moved: the window must take the whole frame";
    });

  // What a moved copy cannot be sure to give repaints the whole frame, with the right pixels.
  const Scroll wholes[] = {
      {"a scroll by a part of a pixel", [](Stage&, Sprite& hall) { return [&hall] { hall.setX(hall.x() - 24.5); }; }},
      {"a scroll under a translucent group over the backing",
       [](Stage& s, Sprite& hall) {
         auto veil = makeObject<Sprite>();
         veil->setAlpha(0.8);
         // Index 1 puts the veil straight above the backing and below the band. At an alpha of 0.8
         // the still backing is mixed into the hall's pixels, so a moved pixel would carry the mix
         // from its old place.
         s.addChildAt(veil, 1);
         veil->addChild(std::static_pointer_cast<Sprite>(hall.shared()));
         return [&hall] { hall.setX(hall.x() - 24); };
       }},
      {"a hall holding a smoothed picture shown scaled",
       [](Stage&, Sprite& hall) {
         auto picture = makeObject<Bitmap>(std::make_shared<BitmapData>(20, 20, 0xFF2080C0), true);
         picture->setX(120);
         picture->setY(40);
         picture->setScaleY(0.8);
         hall.addChild(picture);
         return [&hall] { hall.setX(hall.x() - 24); };
       }},
  };
  // In the half pixel scroll x goes from -37 to -61.5, -86 and -110.5. The second round ends on a
  // whole pixel, yet the step is still 24.5, so it is the distance and not the resting place that
  // rules out a move.
  for (const Scroll& c : wholes)
    play(c, 3, [](const FramePainter& p, const BitmapData&, const std::vector<Rectangle>& changed) {
      EXPECT_FALSE(changed.empty());
      EXPECT_FALSE(p.lastWasShifted());
      EXPECT_TRUE(p.lastWasFull());
    });

  // What the move carried is remembered where it shows now: a lamp in a window of its own, which no part of the
  // moved frame reaches, put out after the scroll is repainted where it is, not where it was.
  HeadlessHost sceneHost(SW, SH);
  Stage& stage = sceneHost.stage();
  Sprite* hall = nullptr;
  buildHall(stage, hall);
  auto window = makeObject<Sprite>();
  window->setX(300);
  window->setY(160);
  window->setScrollRect(Rectangle{0, 0, 60, 60});
  auto lamp = box(10, 10, 30, 30, GREEN);
  window->addChild(lamp);
  hall->addChild(window);
  FramePainter scenePainter(renderer, WHITE);
  BitmapData shown(SW, SH);
  scenePainter.update(stage, shown);
  // The lamp stands at 273..303 on the screen before this scroll and at 249..279 after it. If the
  // painter still held the old place, putting the lamp out would leave columns 249 to 273 green.
  hall->setX(hall->x() - 24);
  scenePainter.update(stage, shown);
  // The rest has a point only if the frame was moved and not repainted, as a whole repaint would
  // record the new places anyway.
  EXPECT_TRUE(scenePainter.lastWasShifted());
  lamp->setVisible(false);
  EXPECT_FALSE(scenePainter.update(stage, shown).empty());
  EXPECT_FALSE(scenePainter.lastWasFull());
  EXPECT_EQ(differing(shown, *wholeFrame(stage)), 0);
}
