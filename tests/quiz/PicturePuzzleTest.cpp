// The picture puzzle as fingers play it: how the picture is cut, where the tiles fly, how far they may be dragged,
// when they snap, several fingers at once, the end, and the enlargement after it.
#include <gtest/gtest.h>

#include <cmath>

#include "QuizFixture.h"
#include "game/controller/ScreenSolution.h"
#include "runtime/Tween.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/BitmapData.h"

namespace {

using quiztest::QuizHost;
using quiztest::sound;
using quiztest::Tile;

// Counts the star bursts now on the page by their symbol's name; children without a symbol are
// skipped.
int stars(const QuizHost& q) {
  int n = 0;
  for (int i = 0; i < q.page()->numChildren(); ++i)
    if (auto s = q.page()->getChildAt(i)->symbol(); s && s->name == "RightStarAni") ++n;
  return n;
}

// Opens exhibit idx at its variant `show` (1-based) of the run and scatters its tiles.
void openScattered(QuizHost& q, int idx, int show = 1) {
  // Each earlier showing is opened and closed again, so show = 2 means one such round before the
  // opening that counts.
  for (int k = 1; k < show; ++k) {
    q.open(idx);
    q.pressButton("btnClose");
    q.g.host.step();
  }
  q.open(idx);
  q.scatter();
}

// The visible screen in the picture container's coordinates, the same ones the tiles' x and y use.
rt::Rectangle viewportInPic(const QuizHost& q) {
  return controller::ScreenSolution::getInstance()->getViewport(*q.pic());
}

// The number of columns depends on width over height. At 0.7 the picture gets 2 columns by 3 rows,
// 6 tiles; at exactly 0.8 it still gets 3 by 3, so the limit itself belongs to the wider cut.
TEST(PicturePuzzle, APictureIsCutIntoThreeRowsOfThreeOrOfTwoWhenUprightAndTheTilesFlyToOneLine) {
  struct Case {
    const char* what;
    int exhibit, show;
    std::size_t tiles;
  } cases[] = {
      {"a landscape picture", 1, 1, 9},
      {"an upright picture 0.7 as wide as high", 15, 1, 6},
      {"an upright picture exactly 0.8 as wide as high", 19, 2, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuizHost q;
    q.open(c.exhibit);
    // Same rounds as in openScattered, but without scattering, since the picture has to be
    // measured before it is cut and the tiles seen before they land.
    for (int k = 1; k < c.show; ++k) {
      q.pressButton("btnClose");
      q.g.host.step();
      q.open(c.exhibit);
    }
    const rt::Rectangle r = q.picView()->getBounds(q.pic().get());
    q.runCountdown();
    auto tiles = q.tiles();
    ASSERT_EQ(tiles.size(), c.tiles) << r.width << " x " << r.height;
    const int columns = c.tiles == 9 ? 3 : 2;
    const double cw = r.width / columns, ch = r.height / 3;
    EXPECT_DOUBLE_EQ(q.picView()->alpha(), 0.3) << "the picture stays as a faint guide";
    for (const auto& t : tiles) {
      SCOPED_TRACE(t.view->name());
      auto image = std::dynamic_pointer_cast<rt::Bitmap>(t.view->asContainer()->getChildAt(0));
      ASSERT_TRUE(image && image->bitmapData());
      // Tile bitmaps are rounded up to whole pixels: a picture 1000 wide in three columns gives
      // 333.33, so 334 pixels.
      EXPECT_EQ(image->bitmapData()->width(), static_cast<int>(std::ceil(cw)));
      EXPECT_EQ(image->bitmapData()->height(), static_cast<int>(std::ceil(ch)));
      EXPECT_TRUE(image->smoothing());
      // The tile carries its part of the picture: its middle pixel is the picture's there, at full opacity.
      const int mx = image->bitmapData()->width() / 2, my = image->bitmapData()->height() / 2;
      // The top byte is the alpha. It must be full even though the guide picture is shown at 0.3.
      EXPECT_EQ(image->bitmapData()->getPixel32(mx, my) >> 24, 0xFFu);
    }
    // Enough frames for the glides to finish.
    q.g.host.step(14);
    for (const auto& t : q.tiles()) {
      SCOPED_TRACE(t.view->name());
      EXPECT_DOUBLE_EQ(t.view->y(), 280);
      EXPECT_GE(t.view->x(), -683);
      // The whole tile has to fit on the line, not just its left edge: with cw = 300, x runs from
      // -683 to 367 and the right edge ends at 667 at most.
      EXPECT_LE(t.view->x(), -683 + 1350 - cw);
    }
  }
}

TEST(PicturePuzzle, ATileSnapsHomeWithinNinetyNinePixelsNotAtAHundred) {
  QuizHost q;
  openScattered(q, 1);
  // The distance is measured in a straight line, not per axis: (-70, 70) is 98.99 away and snaps,
  // while (71, 71) is 100.41 away and does not.
  struct Case {
    double dx, dy;
    bool snaps;
  } cases[] = {{99, 0, true}, {100, 0, false}, {0, -99, true}, {-70, 70, true}, {71, 71, false}, {0, 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    // All cases share one puzzle, so each takes a tile that can still be picked up. Three of the
    // nine tiles snap, which keeps the puzzle from being completed midway.
    Tile t = q.reachable().front();
    // Parked first in the screen's top-left corner, where the drag limit puts it on whole pixels, so that the
    // distances below are exact.
    q.press(t, 19);
    q.g.host.touchMove(19, -5000, -5000);
    q.g.host.touchUp(19, -5000, -5000);
    const rt::Point at{t.view->x(), t.view->y()};
    const rt::Point grip = q.press(t, 20);
    const rt::Point h = q.home(t);
    // Silenced first, so that isPlaying below speaks of this drop and not of an earlier case.
    sound().stopFx("FX_Q_RIGHT");
    q.moveTileTo(t, 20, grip, at, {h.x + c.dx, h.y + c.dy});
    if (c.snaps) {
      EXPECT_DOUBLE_EQ(t.view->x(), h.x);
      EXPECT_DOUBLE_EQ(t.view->y(), h.y);
      EXPECT_TRUE(sound().isPlaying("FX_Q_RIGHT"));
      EXPECT_EQ(q.pic()->getChildIndex(t.view.get()), q.pic()->getChildIndex(q.picView().get()) + 1)
          << "just above the guide, below the loose tiles";
      EXPECT_EQ(stars(q), 1);
      // The finger is still down: its further moves and its release change nothing.
      q.moveTileTo(t, 20, grip, at, {h.x + 300, h.y + 200});
      q.g.host.touchUp(20, 0, 0);
      EXPECT_DOUBLE_EQ(t.view->x(), h.x);
      // Nor can it be picked up again.
      q.press(t, 21);
      q.moveTileTo(t, 21, grip, at, {h.x + 300, h.y});
      q.g.host.touchUp(21, 0, 0);
      EXPECT_DOUBLE_EQ(t.view->x(), h.x);
      q.g.host.step(15);
      EXPECT_EQ(stars(q), 0) << "the star burst takes itself away";
    } else {
      EXPECT_NEAR(t.view->x(), h.x + c.dx, 1e-9);
      EXPECT_NEAR(t.view->y(), h.y + c.dy, 1e-9);
      q.g.host.touchUp(20, 0, 0);
      EXPECT_NEAR(t.view->x(), h.x + c.dx, 1e-9) << "let go, it stays";
      EXPECT_FALSE(sound().isPlaying("FX_Q_RIGHT"));
    }
  }
}

TEST(PicturePuzzle, ALooseTileNeverLeavesTheVisibleScreen) {
  // The first two sizes have the same 16:9 shape at different scales; the third is wider, which
  // changes how much of the scene is visible.
  for (auto size : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    gametest::GameOptions o;
    o.width = size.first;
    o.height = size.second;
    QuizHost q(o);
    openScattered(q, 2);
    const rt::Rectangle v = viewportInPic(q);
    Tile t = q.reachable().front();
    // A tile's x and y are its top-left corner, so its size has to be taken off the right and
    // bottom limits.
    const double cw = t.view->getBounds(t.view.get()).width, ch = t.view->getBounds(t.view.get()).height;
    q.press(t, 7);
    q.g.host.touchMove(7, -5000, -5000);
    EXPECT_NEAR(t.view->x(), v.left(), 1e-9);
    EXPECT_NEAR(t.view->y(), v.top(), 1e-9);
    q.g.host.touchMove(7, 9000, 9000);
    // One unit of slack, because the rounded-up bitmap can be up to a pixel larger than the exact
    // cut.
    EXPECT_NEAR(t.view->x(), v.right() - cw, 1.0);
    EXPECT_NEAR(t.view->y(), v.bottom() - ch, 1.0);
    q.g.host.touchUp(7, 9000, 9000);
  }
}

TEST(PicturePuzzle, TilesGlidingOutCannotBePressed) {
  QuizHost q;
  q.open(3);
  // The countdown alone is run here, not scatter(), so the tiles are still on their way when the
  // finger comes down.
  q.runCountdown();
  Tile t = q.reachable().front();
  const rt::Point before{t.view->x(), t.view->y()};
  const rt::Point grip = q.press(t, 8);
  // Had the press taken hold, this would pull the tile 150 up and away from its line.
  q.moveTileTo(t, 8, grip, before, {before.x + 150, before.y - 150});
  q.g.host.step(14);
  q.g.host.touchUp(8, 0, 0);
  EXPECT_DOUBLE_EQ(t.view->y(), 280) << "it finished its glide, untouched";
}

TEST(PicturePuzzle, SeveralFingersDragTheirOwnTilesAndAFingerOrTileIsNeverTakenTwice) {
  QuizHost q;
  openScattered(q, 5);
  auto ready = q.reachable();
  ASSERT_GE(ready.size(), 2u);
  Tile a = ready[0], b = ready[1];
  // Read before the presses: moveTileTo is given a tile's starting place and the grip for every
  // move of the same press.
  const rt::Point atA{a.view->x(), a.view->y()}, atB{b.view->x(), b.view->y()};
  const rt::Point gripA = q.press(a, 1), gripB = q.press(b, 2);
  const rt::Point toA{-600, -300}, toB{300, -250};
  q.moveTileTo(a, 1, gripA, atA, toA);
  q.moveTileTo(b, 2, gripB, atB, toB);
  EXPECT_DOUBLE_EQ(a.view->x(), toA.x);
  EXPECT_DOUBLE_EQ(a.view->y(), toA.y);
  EXPECT_DOUBLE_EQ(b.view->x(), toB.x);
  EXPECT_DOUBLE_EQ(b.view->y(), toB.y);
  // A third finger on a tile that another finger drags takes nothing.
  q.press(a, 3);
  q.g.host.touchMove(3, 10, 10);
  EXPECT_DOUBLE_EQ(a.view->x(), toA.x);
  EXPECT_DOUBLE_EQ(a.view->y(), toA.y);
  q.g.host.touchUp(3, 10, 10);
  // Still finger 1's first press, hence the original grip and starting place.
  q.moveTileTo(a, 1, gripA, atA, {toA.x + 20, toA.y});
  EXPECT_DOUBLE_EQ(a.view->x(), toA.x + 20) << "its own finger still drags it";
  for (int id : {1, 2, 3}) q.g.host.touchUp(id, 0, 0);
  q.solve(2);
  EXPECT_TRUE(q.tiles().empty()) << "solved two fingers at a time";
}

TEST(PicturePuzzle, TheLastTileBringsBackTheWholePictureWithoutAStar) {
  QuizHost q;
  openScattered(q, 15);
  // A snap puts a tile on its home coordinates, so any tile that is not exactly there counts as
  // loose.
  auto loose = [&q] {
    int n = 0;
    for (const auto& t : q.tiles()) n += !(t.view->x() == q.home(t).x && t.view->y() == q.home(t).y);
    return n;
  };
  // Exhibit 15 is cut into 6 tiles, so five rounds leave one. The guard ends the loop if a tile
  // fails to snap.
  for (int guard = 0; guard < 20 && loose() > 1; ++guard) {
    Tile t = q.reachable().front();
    const rt::Point at{t.view->x(), t.view->y()};
    const rt::Point grip = q.press(t, 1);
    q.moveTileTo(t, 1, grip, at, q.home(t));
    q.g.host.touchUp(1, 0, 0);
    q.g.host.step();
  }
  ASSERT_EQ(loose(), 1);
  // Lets the stars of the earlier tiles vanish, so that the count of 0 below is about the last
  // tile.
  q.g.host.step(20);
  sound().stopFx("FX_Q_RIGHT");
  q.solve();
  EXPECT_TRUE(q.tiles().empty());
  // The last tile plays the completion sound in place of the usual one.
  EXPECT_FALSE(sound().isPlaying("FX_Q_RIGHT"));
  EXPECT_TRUE(sound().isPlaying("FX_Q_COMPLETE"));
  EXPECT_EQ(stars(q), 0);
  EXPECT_DOUBLE_EQ(q.picView()->alpha(), 1);
  EXPECT_TRUE(q.part("caiDai")->visible());
  EXPECT_TRUE(q.part("caiDai")->isPlaying());
}

TEST(PicturePuzzle, TapsOnThePictureToggleItsEnlargementOnlyOnceSolved) {
  for (auto size : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    gametest::GameOptions o;
    o.width = size.first;
    o.height = size.second;
    QuizHost q(o);
    openScattered(q, 10);
    auto picture = q.picView();
    q.tapOn(picture);
    q.g.host.step(14);
    // The parent tells the two states apart: at rest the picture sits in its own container,
    // enlarged it is moved to the page.
    EXPECT_EQ(picture->parent(), q.pic()) << "no enlargement during the puzzle";
    q.solve();
    const rt::Point rest{picture->x(), picture->y()};
    const rt::Rectangle own = picture->getBounds(picture.get());
    // In page coordinates, because the page is the picture's parent while it is enlarged.
    const rt::Rectangle screen = controller::ScreenSolution::getInstance()->getViewport(*q.page());

    q.tapOn(picture);
    auto backdrop = q.page()->getChildByName("zoomBackdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrop->visible());
    EXPECT_EQ(picture->parent(), q.page());
    q.g.host.stepFor(550);
    // The smaller ratio wins, so the whole picture stays visible: a screen of 1600 x 900 and a
    // picture of 800 x 600 give 2 and 1.5, so 1.5.
    EXPECT_DOUBLE_EQ(picture->scaleX(), std::min(screen.width / own.width, screen.height / own.height));
    EXPECT_DOUBLE_EQ(picture->x(), screen.x + screen.width / 2);
    EXPECT_DOUBLE_EQ(picture->y(), screen.y + screen.height / 2);

    q.tapOn(picture);
    EXPECT_FALSE(backdrop->visible());
    EXPECT_EQ(picture->parent(), q.pic());
    q.g.host.stepFor(550);
    EXPECT_DOUBLE_EQ(picture->x(), rest.x);
    EXPECT_DOUBLE_EQ(picture->y(), rest.y);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1);

    // Closing while enlarged ends the enlargement.
    // The medal, when it pops up later, shows above the enlargement's backdrop.
    if (size.first == 1920) {
      ASSERT_TRUE(q.stepUntil([&] { return q.part<rt::DisplayObject>("btnNext")->visible(); }));
      q.pressButton("btnNext");
      q.g.host.step(10);
      // A wrong pick first: the medal has to appear after the right answer even so.
      q.tapOn(q.option(2));  // exhibit 10's right answer is 3
      q.tapOn(q.option(3));
      auto medal = q.part("rewardAni");
      ASSERT_TRUE(medal->visible());
      // A higher child index is drawn later and so lies on top.
      EXPECT_GT(q.page()->getChildIndex(medal.get()), q.page()->getChildIndex(backdrop.get()));
    }
    // Enlarges it once more, so that the close happens in that state.
    q.tapOn(picture);
    q.pressButton("btnClose");
    EXPECT_FALSE(backdrop->visible());
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_FALSE(rt::TweenEngine::getInstance().isTweening(picture));
  }
}

TEST(PicturePuzzle, ClosingStopsTheGlidesAndSlidesItStarted) {
  QuizHost q;
  q.open(12);
  q.runCountdown();
  // These handles keep the tiles reachable after the close has taken them off the stage.
  auto gliding = q.tiles();
  ASSERT_FALSE(gliding.empty());
  q.pressButton("btnClose");
  for (const auto& t : gliding) {
    EXPECT_EQ(t.view->parent(), nullptr);
    EXPECT_FALSE(rt::TweenEngine::getInstance().isTweening(t.view)) << t.view->name();
  }

  // A question slide cut short by the close does not move the next show's panel.
  q.open(13);
  q.scatter();
  q.solve();
  ASSERT_TRUE(q.stepUntil([&] { return q.part<rt::DisplayObject>("btnNext")->visible(); }));
  q.pressButton("btnNext");
  // Two frames in, the question slide has started but not finished.
  q.g.host.step(2);
  q.pressButton("btnClose");
  q.open(14);
  for (int i = 0; i < 24; ++i) {
    q.g.host.step();
    ASSERT_TRUE(q.panel()->scrollRect());
    // Checked on every frame, since a slide left over from exhibit 13 would shift the panel at
    // some point along the way and not just at the end.
    EXPECT_DOUBLE_EQ(q.panel()->scrollRect()->x, -1642);
  }
}

}  // namespace
