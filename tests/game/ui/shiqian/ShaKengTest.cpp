/*
 * Plays the dig site through its three steps with simulated fingers: seven blocks broken with the
 * pickaxe, the dust brushed away, and six bones carried into the slots of a separate puzzle. The
 * fixture sets site and puzzle in one hall layer, and its helpers turn points of the pit or the
 * dust into stage positions for the touches. The steps can only be reached in order, so tests of
 * the later ones first run breakAll and then brushAll. Both leave finger 1 down, and it has to be
 * released before the next tool or bone is taken.
 */
#include <cmath>

#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/shiqian/LongGuPuzzle.h"
#include "game/ui/shiqian/ShaKeng.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace {

using scenetest::SceneHost;
using ui::shiqian::LongGuPuzzle;
using ui::shiqian::ShaKeng;

class ShaKengTest : public ::testing::Test {
 protected:
  ShaKengTest() {
    exhibittest::loadShippedSounds();
    makeSite();
    puzzle = rt::Library::instance().createAs<LongGuPuzzle>("ui.shiqian.LongGuPuzzle");
    puzzle->setX(1400);
    puzzle->setY(500);
    h.hall->layer->addChild(puzzle);
    // A screen of twice the nominal density lifts what a finger carries 20 px (the offset is negative).
    controller::ScreenSolution::getInstance()->dragOffsetY = lift = -20;
  }
  // Replaces the site with a fresh one at the same place, blocks whole again, while the puzzle
  // stays. References taken earlier through child, pit or dust belong to the old site and must not
  // be used after this.
  void makeSite() {
    if (site) h.hall->layer->removeChild(site);
    site = rt::Library::instance().createAs<ShaKeng>("ui.shiqian.ShaKeng");
    site->setX(600);
    site->setY(700);
    h.hall->layer->addChild(site);
  }
  // Returns a reference into the site's tree, so the name must be that of a MovieClip directly
  // under the site.
  rt::MovieClip& child(const char* name) { return *site->getChildByNameAs<rt::MovieClip>(name); }
  rt::MovieClip& pit() { return child("view"); }
  // Blocks count from 1 and lie in blocksView. The bones carry the same names, p1 and so on, but
  // are children of the pit itself.
  std::shared_ptr<rt::DisplayObjectContainer> block(int i) {
    return pit()
        .getChildByNameAs<rt::DisplayObjectContainer>("blocksView")
        ->getChildByNameAs<rt::DisplayObjectContainer>("p" + std::to_string(i));
  }
  // The crack is the block's topmost child, and its alpha tells the strikes taken: 0 when whole,
  // 0.4 after one, 0.8 after two.
  double crack(int i) {
    auto b = block(i);
    return b->getChildAt(b->numChildren() - 1)->alpha();
  }
  rt::Point stageOf(const rt::DisplayObject& space, rt::Point p) { return space.localToGlobal(p); }
  // A finger that grips the pickaxe so that its blade lands on `pitPt`.
  void aimPickaxe(int id, const rt::Point& pitPt) {
    rt::Point down = child("tieGao").localToGlobal({0, 0});
    h.g.host.touchDown(id, down.x, down.y);
    // The blade lands STRIKE_OFFSET away from the grip, measured in the pit, so the offset is
    // taken off before the point is turned into a stage position.
    const rt::Point grip =
        pit().localToGlobal({pitPt.x - ShaKeng::STRIKE_OFFSET.x, pitPt.y - ShaKeng::STRIKE_OFFSET.y});
    // The tool is shown at the finger's height plus lift. With a lift of -20 the finger goes 20 px
    // below the grip point, which brings the pickaxe exactly onto it.
    h.g.host.touchMove(id, grip.x, grip.y - lift);
  }
  // Shows the swing's frame `f` for one tick.
  void showSwing(int f) {
    child("tieGao").getChildByNameAs<rt::MovieClip>("view")->gotoAndStop(f);
    h.step();
  }
  // The block's own x and y serve as its centre. They are in blocksView's space but are used as
  // pit coordinates, which relies on blocksView lying unshifted in the pit.
  rt::Point blockCentre(int i) {
    auto b = block(i);
    return {b->x(), b->y()};
  }
  // Three strikes break a block. Frame 4 comes before each frame 5 because a striking frame that
  // merely stays on show counts once.
  void breakAll() {
    for (int i = 1; i <= 7; ++i) {
      aimPickaxe(1, blockCentre(i));
      for (int s = 0; s < 3; ++s) {
        showSwing(4);
        showSwing(5);
      }
      // The finger stays down after the seventh block, so the pickaxe step ends with the tool
      // still held; the caller releases it.
      if (i < 7) h.g.host.touchUp(1, 0, 0);
    }
  }
  rt::MovieClip& dust() { return *pit().getChildByNameAs<rt::MovieClip>("dust"); }
  // The brush pressed and moved so that it stands on `dustPt`.
  void brushTo(int id, const rt::Point& dustPt) {
    const rt::Point at = dust().localToGlobal(dustPt);
    // While it is moved the brush stands BRUSH_LIFT above the finger, so the finger goes that much
    // lower.
    h.g.host.touchMove(id, at.x, at.y + ShaKeng::BRUSH_LIFT);
  }
  void pressBrush(int id) {
    const rt::Point at = child("brush").localToGlobal({0, -8});  // on the bristles, upright or tilted
    h.g.host.touchDown(id, at.x, at.y);
  }
  // Sweeps the dust's box and a margin around it in steps of 40 px, and stops as soon as the site
  // reaches step 3. If the grid runs out first it simply returns, so actionStep tells whether the
  // dust is gone.
  void brushAll() {
    pressBrush(1);
    const rt::Rectangle r = dust().getBounds(&dust());
    for (double y = r.y; y <= r.bottom() + 30; y += 40)
      for (double x = r.x - 20; x <= r.right() + 20; x += 40) {
        brushTo(1, {x, y});
        // Cleared dust is counted at most once in 100 ms; eleven frames outlast that, so each move
        // can count.
        h.step(11);
        if (site->actionStep() == 3) return;
      }
  }
  std::size_t logged(const std::string& name) { return analytics.count(name); }

  // Declared first, so the host is there before the site is built and is destroyed after the other
  // members.
  SceneHost h;
  exhibittest::Analytics analytics;
  std::shared_ptr<ShaKeng> site;
  std::shared_ptr<LongGuPuzzle> puzzle;
  double lift = 0;
};

TEST_F(ShaKengTest, StrikesLandOnlyOnTheStrikingFrameOnTheFirstBlockUnderTheBlade) {
  struct Case {
    const char* what;
    rt::Point at;                // in the pit, where the blade lands
    std::vector<int> frames;     // the swing's frames shown, one tick each
    std::vector<double> p1, p2;  // the cracks of blocks 1 and 2 after each frame
  };
  const rt::Point c1 = blockCentre(1);
  // Halfway between the right edge of block 1 and the left edge of block 2, taking each block as
  // 58 px wide to either side. With centres at 100 and 200 the edges are 158 and 142, and the
  // point is 150.
  const rt::Point overlap{(c1.x + 58 + blockCentre(2).x - 58) / 2, c1.y};
  // The three lists of a row run in parallel, one entry per tick. In the row with frames 5, 4, 5,
  // 4 the crack goes 0.4, 0.4, 0.8, 0.8: only a new showing of frame 5 adds 0.4.
  const Case cases[] = {
      {"frames other than the striking one do nothing",
       c1,
       {1, 2, 3, 4, 6, 7, 8},
       {0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0}},
      {"the striking frame held three ticks strikes once", c1, {5, 5, 5}, {0.4, 0.4, 0.4}, {0, 0, 0}},
      {"each showing of the striking frame strikes", c1, {5, 4, 5, 4}, {0.4, 0.4, 0.8, 0.8}, {0, 0, 0, 0}},
      {"where two blocks overlap the first one takes it", overlap, {5, 4, 5}, {0.4, 0.4, 0.8}, {0, 0, 0}},
      {"beside every block nothing", {c1.x, c1.y - 200}, {5, 4, 5}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.g.host.touchUp(1, 0, 0);
    makeSite();
    aimPickaxe(1, c.at);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      showSwing(c.frames[i]);
      EXPECT_NEAR(crack(1), c.p1[i], 1e-9) << "frame " << c.frames[i] << " #" << i;
      EXPECT_NEAR(crack(2), c.p2[i], 1e-9) << "frame " << c.frames[i] << " #" << i;
    }
  }
}

TEST_F(ShaKengTest, TheThirdStrikeBreaksABlockAndTheLastBlockEndsThePickaxeStep) {
  aimPickaxe(1, blockCentre(3));
  // Kept only to be compared: a new strike puts a new sound object under the id, so an unchanged
  // address means that no strike was made.
  const void* sounds[3];
  for (int s = 0; s < 3; ++s) {
    showSwing(4);
    showSwing(5);
    sounds[s] = h.fx("FX_HAMMER");
    EXPECT_EQ(block(3)->visible(), s < 2) << "strike " << s + 1;
  }
  EXPECT_NE(sounds[0], sounds[1]) << "each strike is heard";
  EXPECT_EQ(site->blocksLeft(), 6u);
  showSwing(4);
  showSwing(5);
  EXPECT_EQ(h.fx("FX_HAMMER"), sounds[2]) << "a broken block takes no more strikes";

  h.g.host.touchUp(1, 0, 0);
  h.step(40);
  auto& pickaxe = child("tieGao");
  EXPECT_EQ(pickaxe.currentFrame(), 1);
  EXPECT_EQ(child("hintView").isPlaying(), true) << "the hint plays again after an ordinary release";
  EXPECT_EQ(pit().currentFrame(), 1);

  // Block 3 is already broken, so the strikes aimed at it find it gone and the other six complete
  // the step.
  breakAll();
  EXPECT_EQ(site->actionStep(), 2);
  EXPECT_FALSE(pickaxe.visible());
  EXPECT_EQ(pit().currentFrame(), 2);
  EXPECT_GE(site->dustLeft(), ShaKeng::DUST_LEFT) << "the dust holds enough to brush";
}

TEST_F(ShaKengTest, TheBrushStrokesInsideTheGrownDustBoxAndTheDustGoesUnder1200Pixels) {
  breakAll();
  h.g.host.touchUp(1, 0, 0);
  auto& brush = child("brush");
  // Noted before the press, because the press itself moves the brush.
  const rt::Point press = brush.localToGlobal({0, -8});
  pressBrush(2);
  const rt::Point held = site->globalToLocal(press);
  EXPECT_NEAR(brush.y(), held.y + lift, 1e-6) << "lifted by the drag offset at the press";
  EXPECT_EQ(brush.currentFrame(), 2);

  const rt::Rectangle r = dust().getBounds(&dust());
  struct Case {
    const char* what;
    rt::Point at;
    bool stroke;
  };
  // The box that takes strokes reaches 30 px beyond the dust, so 29 px outside still starts a
  // stroke and 31 px does not.
  const Case cases[] = {
      {"29 px left of the dust", {r.x - 29, r.y + 60}, true},
      {"31 px left of the dust", {r.x - 31, r.y + 60}, false},
      {"29 px below the dust", {r.x + 100, r.bottom() + 29}, true},
      {"31 px above the dust", {r.x + 100, r.y - 31}, false},
  };
  for (const Case& c : cases) {
    brushTo(2, c.at);
    EXPECT_EQ(site->strokeStarted(), c.stroke) << c.what;
    EXPECT_EQ(h.sound()->isPlaying("FX_SHI_QIAN_BRUSH"), c.stroke) << c.what;
    // Going far outside ends the stroke and its sound, so the next case has to start its own.
    brushTo(2, {r.x - 200, r.y});
  }

  // Counting waits 100 ms after the last count.
  h.step(11);
  brushTo(2, {r.x + 40, r.y + 60});
  brushTo(2, {r.x + 60, r.y + 60});
  const std::size_t first = site->dustLeft();
  brushTo(2, {r.x + 200, r.y + 60});
  EXPECT_EQ(site->dustLeft(), first) << "a move within 100 ms of a count does not count";
  h.step(11);
  brushTo(2, {r.x + 220, r.y + 60});
  EXPECT_LT(site->dustLeft(), first);
  // The shift leaves the pixel's alpha, 0 when cleared. The snapshot starts at the corner of the
  // dust's box, so column 150 - r.x is x 150 in the dust and row 60 is the height of the strokes
  // above.
  EXPECT_EQ(site->dustImage()->getPixel32(int(150 - r.x), 60) >> 24, 0u) << "brushed dust is cleared in the snapshot";

  h.g.host.touchUp(2, 0, 0);
  EXPECT_FALSE(h.sound()->isPlaying("FX_SHI_QIAN_BRUSH"));
  brushAll();
  EXPECT_LT(site->dustLeft(), ShaKeng::DUST_LEFT);
  EXPECT_EQ(site->actionStep(), 3);
  EXPECT_FALSE(dust().visible());
  EXPECT_FALSE(brush.visible());
  EXPECT_FALSE(h.sound()->isPlaying("FX_SHI_QIAN_BRUSH"));
  EXPECT_EQ(child("hintView").currentFrame(), ShaKeng::HINT_IDLE_FRAME);
}

TEST_F(ShaKengTest, ASecondFingerTakesTheToolOverAndACancelledTouchIsARelease) {
  breakAll();
  h.g.host.touchUp(1, 0, 0);
  const rt::Rectangle r = dust().getBounds(&dust());
  pressBrush(1);
  // The helper looks up the brush's place anew, so the second finger finds it where the first
  // press has moved it.
  pressBrush(2);
  brushTo(1, {r.x + 50, r.y + 50});
  EXPECT_FALSE(site->strokeStarted()) << "the first finger no longer brushes";
  brushTo(2, {r.x + 50, r.y + 50});
  EXPECT_TRUE(site->strokeStarted());
  h.g.host.touchUp(1, 0, 0);
  EXPECT_TRUE(site->strokeStarted()) << "nor does its release count";
  h.stage.pointerCancel(2);
  EXPECT_FALSE(h.sound()->isPlaying("FX_SHI_QIAN_BRUSH"));
  h.step(40);
  auto& brush = child("brush");
  EXPECT_EQ(brush.currentFrame(), 1);
  EXPECT_NEAR(brush.x(), -250, 1e-6) << "home again";
}

TEST_F(ShaKengTest, BonesSnapOnlyIntoTheirOwnSlotAndTheSixthFinishesTheDigOnce) {
  breakAll();
  h.g.host.touchUp(1, 0, 0);
  brushAll();
  h.g.host.touchUp(1, 0, 0);
  ASSERT_EQ(site->actionStep(), 3);
  // Finds a bone only while it lies in the pit. A held bone moves to the hall and a placed one has
  // no parent, so the test keeps its own pointers to those it follows.
  auto bone = [&](int i) { return pit().getChildByName("p" + std::to_string(i)); };
  auto slot = [&](int i) { return puzzle->getChildByName("p" + std::to_string(i)); };
  rt::Point offset;  // from the finger to the held bone's point, on the stage
  // A finger on the middle of bone i.
  auto grab = [&](int id, int i) {
    const rt::Rectangle r = bone(i)->getBounds(&h.stage);
    const rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
    const rt::Point origin = bone(i)->localToGlobal({0, 0});
    offset = {origin.x - at.x, origin.y - at.y};
    h.g.host.touchDown(id, at.x, at.y);
  };
  // Moves the held bone so that its point lies `d` px right of slot `s`.
  auto bring = [&](int id, int s, double d) {
    const rt::Point at = puzzle->localToGlobal({slot(s)->x() + d, slot(s)->y()});
    h.g.host.touchMove(id, at.x - offset.x, at.y - offset.y);
  };

  auto b1 = bone(1);
  grab(1, 1);
  EXPECT_EQ(b1->parent(), h.hall) << "carried over the hall";
  grab(2, 2);
  EXPECT_EQ(bone(2)->parent().get(), &pit()) << "a second bone is not taken while one is held";
  struct Case {
    int slot;
    double d;
    bool snaps;
  };
  // A bone snaps within 50 px of its own slot: 50.5 is too far, 49.5 is taken. Slots 2 and 6
  // refuse bone 1 even at 0 and 10 px. The snapping case comes last because it uses the bone up.
  const Case cases[] = {{2, 0, false}, {6, 10, false}, {1, 50.5, false}, {1, 49.5, true}};
  for (const Case& c : cases) {
    bring(1, c.slot, c.d);
    EXPECT_EQ(slot(c.slot)->visible(), c.snaps) << "slot " << c.slot << " at " << c.d;
  }
  EXPECT_EQ(site->puzzleCount(), 1);
  EXPECT_EQ(b1->parent(), nullptr);

  // A bone let go glides home into the pit and can be taken again.
  auto b2 = bone(2);
  // Taken while the bone lies in the pit, since x and y are relative to the parent and the parent
  // changes when it is picked up.
  const rt::Point home{b2->x(), b2->y()};
  const double homeRotation = b2->rotation();
  grab(3, 2);
  bring(3, 4, 200);
  h.g.host.touchUp(3, 0, 0);
  h.step(60);
  EXPECT_EQ(b2->parent().get(), &pit());
  EXPECT_NEAR(b2->x(), home.x, 1e-6);
  EXPECT_NEAR(b2->rotation(), homeRotation, 1e-6);

  // Bone 1 is already in place, so these five bring the count to six. Each snaps during the move,
  // before its finger lifts.
  for (int i = 2; i <= 6; ++i) {
    grab(4, i);
    bring(4, i, 0);
    h.g.host.touchUp(4, 0, 0);
    EXPECT_TRUE(slot(i)->visible()) << "bone " << i;
  }
  EXPECT_EQ(site->puzzleCount(), 6);
  EXPECT_EQ(pit().currentFrame(), ShaKeng::PIT_DONE_FRAME);
  EXPECT_EQ(logged(ShaKeng::EVENT_DONE), 1u);
  // Further frames must not log the finished dig again.
  h.step(10);
  EXPECT_EQ(logged(ShaKeng::EVENT_DONE), 1u);
}

TEST_F(ShaKengTest, ABoneHeldWhileTheDigSiteIsOffTheScreenEndsBackInThePit) {
  breakAll();
  h.g.host.touchUp(1, 0, 0);
  brushAll();
  h.g.host.touchUp(1, 0, 0);
  // The pointer and the stage position are taken before the site leaves the stage, as the bone is
  // then no longer in the pit to be looked up.
  auto b3 = pit().getChildByName("p3");
  const rt::Rectangle r = b3->getBounds(&h.stage);
  const rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
  h.g.host.touchDown(1, at.x, at.y);
  // The fixture's own pointer keeps the removed site alive, so its pit can still be examined at
  // the end.
  h.hall->layer->removeChild(site);  // the hall culls the dig site
  // This is the bone's own slot, so it is the site's absence that must prevent the snap.
  const rt::Point slot = puzzle->localToGlobal({puzzle->getChildByName("p3")->x(), puzzle->getChildByName("p3")->y()});
  h.g.host.touchMove(1, slot.x, slot.y);
  EXPECT_FALSE(puzzle->getChildByName("p3")->visible()) << "no snapping while the dig site is away";
  h.g.host.touchUp(1, slot.x, slot.y);
  h.step(60);
  EXPECT_EQ(b3->parent().get(), &pit());
  EXPECT_EQ(site->puzzleCount(), 0);
}

}  // namespace
