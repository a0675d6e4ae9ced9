/*
 * Draws lines and squares into a Drawing and reads single pixels back to check where they land.
 * The Sheet tests put it as an eraser inside a brown layer over a white frame, so an erased pixel
 * reads WHITE and an untouched one BROWN. The eraser joins the scene before it has any line, and
 * at() renders the scene afresh on each call, so a pixel shows what was drawn up to then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"

using namespace rt;

namespace {

constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb BROWN = 0xFF806040;

// A brown sheet of 200 x 100 in a layer, with a growing eraser inside it, as a brushed-away layer of dust is.
struct Sheet {
  Sheet() : root(makeObject<Sprite>()), sheet(makeObject<Sprite>()), eraser(makeObject<Drawing>()) {
    sheet->addChild(makeShape({filledShape(ArtPrimitive::Kind::Rect, {0, 0, 200, 100}, BROWN)}));
    sheet->setBlendMode(BlendMode::Layer);
    eraser->setBlendMode(BlendMode::Erase);
    eraser->lineStyle({WHITE, 20, LineCap::Round, LineJoin::Round});
    sheet->addChild(eraser);
    root->addChild(sheet);
  }
  Argb at(int x, int y) {
    BitmapData target(200, 100);
    Renderer renderer;
    renderer.renderFrame(*root, target, WHITE);
    return target.getPixel32(x, y);
  }
  std::shared_ptr<Sprite> root, sheet;
  std::shared_ptr<Drawing> eraser;
};

}  // namespace

TEST(Drawing, LinesDrawnOnAfterTheShapeIsShownCutTheirWidthWithRoundEnds) {
  Sheet s;
  s.eraser->moveTo({40, 50});
  EXPECT_EQ(s.at(40, 50), BROWN) << "a line begun draws nothing yet";
  s.eraser->lineTo({100, 50});
  struct Case {
    int x, y;
    Argb seen;
    const char* what;
  };
  const Case cases[] = {
      {70, 50, WHITE, "on the line"},
      {70, 41, WHITE, "inside its half width"},
      {70, 38, BROWN, "past its half width"},
      {32, 50, WHITE, "inside the round end before its start"},
      {40, 38, BROWN, "beside the round end, outside its circle"},
      {140, 50, BROWN, "past its end"},
  };
  // The line is 20 wide, so it reaches 10 to each side of y = 50: row 41 is inside and row 38
  // outside. The round end reaches 10 left of x = 40, which takes in 32.
  for (const Case& c : cases) EXPECT_EQ(s.at(c.x, c.y), c.seen) << c.what;

  s.eraser->lineTo({100, 90});
  EXPECT_EQ(s.at(100, 80), WHITE) << "the line goes on from where it was";
  s.eraser->moveTo({180, 10});
  s.eraser->lineTo({190, 10});
  EXPECT_EQ(s.at(185, 10), WHITE) << "a second line";
  EXPECT_EQ(s.at(140, 30), BROWN) << "a new line does not join the old one";
}

TEST(Drawing, DrawnIntoABitmapItPaintsItsOwnShapeWhateverItsBlendMode) {
  Sheet s;
  s.eraser->fillRect({0, 0, 10, 10}, WHITE);
  s.eraser->moveTo({50, 50});
  s.eraser->lineTo({60, 50});
  BitmapData mask(200, 100);
  // The square spans 0 to 10 and lands on -5 to 5, so column 2 is filled and column 7 stays clear.
  mask.draw(*s.eraser, Matrix(1, 0, 0, 1, -5, 0));
  EXPECT_EQ(mask.getPixel32(2, 5) >> 24, 0xFFu) << "the square, shifted 5 left";
  EXPECT_EQ(mask.getPixel32(7, 5), 0u);
  EXPECT_EQ(mask.getPixel32(50, 50) >> 24, 0xFFu) << "the line";
  s.eraser->clear();
  BitmapData empty(200, 100);
  empty.draw(*s.eraser);
  EXPECT_EQ(empty.countAlphaAbove(0), 0u) << "cleared";
}
