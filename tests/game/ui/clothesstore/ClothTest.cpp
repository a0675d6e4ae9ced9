// The loose outfits and folded suits on the shipped content: an outfit spreads out under a finger and folds where it
// lies, every drop test takes its folded size, it never respawns, and a Suit2 turns into an outfit under the finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/SceneFixture.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Suit.h"
#include "game/ui/clothesstore/WearableViews.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;
using ui::base::Action;
using ui::clothesstore::Cloth;

// The folded outfit's footprint: the folded view's box at the outfit's place, in the hall's items layer.
rt::Rectangle foldedFootprint(Cloth& cloth) {
  // Only the outfit's position is added, so a scale on the outfit itself never changes the
  // expected box; the folded view's own scale is already inside its bounds.
  const rt::Rectangle f = cloth.foldedView()->getBounds(cloth.foldedView()->parent().get());
  return {f.x + cloth.x(), f.y + cloth.y(), f.width, f.height};
}

// Each test gets a fresh hall with outfit 12 lying at (400, 300). press() aims at that fixed point
// with finger 4 and leaves it down, so dragAndLetGo(), which moves and lifts the same finger, has
// to follow a press().
class ClothTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cloth = Cloth::make(12);
    cloth->setX(400);
    cloth->setY(300);
    h.hall->layer->addChild(cloth);
    h.step();
  }
  void press() {
    h.g.host.touchDown(4, 400, 300);
    h.step();
  }
  void dragAndLetGo() {
    // The 60 px move gets a frame of its own before the release, so the drag is under way when the
    // finger lifts.
    h.g.host.touchMove(4, 460, 300);
    h.step();
    h.g.host.touchUp(4, 460, 300);
    h.step();
  }
  // Declared before the outfit, so the host is built first and destroyed last, after the fixture
  // has dropped its pointer to the outfit.
  SceneHost h;
  std::shared_ptr<Cloth> cloth;
};

TEST_F(ClothTest, AnOutfitIsMadeByTheLibraryOnItsIdWithBothViewsOnThatFrame) {
  EXPECT_EQ(ui::base::qualifiedName(*cloth), "ui.clothesstore.Cloth");
  EXPECT_EQ(cloth->type, vo::ItemType::CLOTHE);
  for (int id : {1, 25, 39}) {
    SCOPED_TRACE(id);
    // The same outfit is moved from frame to frame, so both views have to follow its frame each
    // time, not just take it at construction.
    cloth->gotoAndStop(id);
    EXPECT_EQ(cloth->clothId(), id);
    EXPECT_EQ(cloth->expandedView()->currentFrame(), id);
    EXPECT_EQ(cloth->foldedView()->currentFrame(), id);
  }
  EXPECT_EQ(cloth->getChildIndex(cloth->expandedView().get()), 0) << "the spread-out view lies under the folded one";
  EXPECT_LT(cloth->getChildIndex(cloth->expandedView().get()), cloth->getChildIndex(cloth->foldedView().get()));
  EXPECT_DOUBLE_EQ(cloth->expandedView()->scaleX(), 1.6);
  EXPECT_DOUBLE_EQ(cloth->foldedView()->scaleX(), 1.5);
}

TEST_F(ClothTest, TheViewShowsSpreadOutWhileAFingerHoldsItAndFoldedWhereverItLies) {
  // Handed over by an exhibit: spread out from construction, through the drag, folded once let go.
  EXPECT_TRUE(cloth->isExpanded());
  // The actions are sent directly, with no touch involved, so this part checks the view change
  // apart from the finger handling.
  cloth->doAction(Action::DragStart);
  EXPECT_TRUE(cloth->isExpanded());
  cloth->doAction(Action::DragStop);
  EXPECT_FALSE(cloth->isExpanded());
  EXPECT_TRUE(cloth->foldedView()->visible());

  struct Step {
    const char* what;
    bool drag;  // moved past the tap limits before the release
  };
  // Both passes use the same outfit. The drag comes last because press() always aims at (400,
  // 300), and the single drag start expected there belongs to the drag, not to the tap before it.
  for (const Step& s : {Step{"tapped", false}, Step{"picked up and dragged", true}}) {
    SCOPED_TRACE(s.what);
    press();
    EXPECT_TRUE(cloth->isExpanded()) << "spread out under the finger";
    EXPECT_FALSE(cloth->foldedView()->visible());
    if (s.drag) {
      EXPECT_TRUE(cloth->isExpanded());
      dragAndLetGo();
      ASSERT_EQ(h.count(events::msg::DRAG_START), 1u);
      cloth->doAction(Action::DragStop);  // the game screen's word when the finger lets go
    } else {
      h.g.host.touchUp(4, 400, 300);
      h.step();
    }
    EXPECT_FALSE(cloth->isExpanded()) << "folded once it lies";
    EXPECT_TRUE(cloth->foldedView()->visible());
    h.step(30);
  }
}

TEST_F(ClothTest, EveryDropTestTakesTheFoldedSizeWhicheverViewShows) {
  // Measured in the outfit's own space, these boxes include each view's scale but not a scale put
  // on the outfit.
  const rt::Rectangle spread = cloth->expandedView()->getBounds(cloth.get());
  const rt::Rectangle folded = cloth->foldedView()->getBounds(cloth.get());
  // The checks below allow 1e-6, so a gap of more than 20 makes a drop test that used the
  // spread-out box fail clearly.
  ASSERT_GT(spread.width, folded.width + 20) << "the shirt spread out is wider than folded";
  ASSERT_FALSE(folded.isEmpty());

  struct Case {
    const char* what;
    Action action;
    bool expanded;
  };
  const Case cases[] = {
      {"handed over, spread out", Action::DragStart, true},
      {"lying folded", Action::DragStop, false},
      {"held again, spread out and scaled up", Action::SELECTED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cloth->doAction(c.action);
    // The box is read 30 frames after the action, which gives the scaling of the held outfit time
    // to run before it is measured.
    h.step(30);
    ASSERT_EQ(cloth->isExpanded(), c.expanded);
    const rt::Rectangle r = cloth->getValidRect(*h.hall->layer);
    const rt::Rectangle want = foldedFootprint(*cloth);
    EXPECT_NEAR(r.x, want.x, 1e-6);
    EXPECT_NEAR(r.y, want.y, 1e-6);
    EXPECT_NEAR(r.width, folded.width, 1e-6);
    EXPECT_NEAR(r.height, folded.height, 1e-6);
    // In a target's own space the same box, shifted by where the target sits.
    auto target = rt::makeObject<rt::Sprite>();
    // With offsets of opposite sign, the outfit's origin at (400, 300) reads (250, 340) in the
    // target, so a flipped sign on either axis shows up.
    target->setX(150);
    target->setY(-40);
    h.hall->layer->addChild(target);
    const rt::Rectangle inTarget = cloth->getValidRect(*target);
    EXPECT_NEAR(inTarget.x, want.x - 150, 1e-6);
    EXPECT_NEAR(inTarget.y, want.y + 40, 1e-6);
    EXPECT_NEAR(inTarget.width, folded.width, 1e-6);
    h.hall->layer->removeChild(target);
  }
}

TEST_F(ClothTest, ARespawnRequestLeavesTheOutfitWhereItIs) {
  press();
  h.g.host.touchUp(4, 400, 300);
  h.step(10);  // the press took a birth record here
  // Moved off its starting place at (400, 300), so a return there would show in the position
  // checks.
  cloth->setX(520);
  cloth->setY(340);
  cloth->reborn();
  h.step(150);  // past the respawn wait
  EXPECT_EQ(cloth->parent(), h.hall->layer);
  EXPECT_TRUE(cloth->visible());
  EXPECT_DOUBLE_EQ(cloth->x(), 520);
  EXPECT_DOUBLE_EQ(cloth->y(), 340);
  EXPECT_TRUE(h.hall->removed.empty());
  EXPECT_TRUE(h.hall->put.empty());
}

TEST(ClothContentTest, TheOutfitViewsHaveAFrameForEveryIdAndABareLastFrame) {
  SceneHost h;
  // Ids 1 to 39 must each show an outfit, and with at least 40 frames the bare last one lies
  // beyond them all.
  std::vector<int> ids;
  for (int id = 1; id <= 39; ++id) ids.push_back(id);
  for (const char* name : {"Cloth_Expanded", "Cloth_Folded"}) scenetest::expectViewFrames(h, name, 40, ids, {0});
}

TEST(SuitTest, ASuit2TurnsIntoItsOutfitUnderTheFingerAndASuit1StaysPut) {
  SceneHost h;
  auto& lib = rt::Library::instance();
  auto suit1 = lib.createAs<ui::clothesstore::Suit1>("ui.clothesstore.Suit1");
  auto suit2 = lib.createAs<ui::clothesstore::Suit2>("ui.clothesstore.Suit2");
  ASSERT_TRUE(suit1 && suit2);
  EXPECT_EQ(suit1->clothId, 38);
  EXPECT_EQ(suit2->clothId, 39);
  suit1->setX(200);
  suit1->setY(500);
  suit2->setX(600);
  suit2->setY(500);
  h.hall->layer->addChild(suit1);
  h.hall->layer->addChild(suit2);
  h.step();

  h.g.host.touchDown(2, 200, 500);
  h.step();
  h.g.host.touchUp(2, 200, 500);
  h.step();
  EXPECT_EQ(suit1->parent(), h.hall->layer) << "a Suit1 is inert by itself";
  // Nothing heard so far also means that the drag start counted below can only come from the
  // Suit2.
  EXPECT_TRUE(h.heard.empty());

  // Another finger than the one used on the Suit1, so the touchedId check proves which press the
  // drag belongs to. There is no move or release: the press alone must start the drag.
  h.g.host.touchDown(3, 600, 500);
  h.step();
  // The local pointer keeps the suit alive after it leaves the hall, so its missing parent can
  // still be read.
  EXPECT_FALSE(suit2->parent()) << "the suit is gone";
  ASSERT_EQ(h.count(events::msg::DRAG_START), 1u) << "the outfit is dragged by the same finger";
  // The test holds no pointer to the new outfit and reaches it through the last message heard; the
  // count asserted above guarantees there is one.
  auto cloth = std::dynamic_pointer_cast<Cloth>(h.heard.back().item->view);
  ASSERT_TRUE(cloth);
  EXPECT_EQ(h.heard.back().item->touchedId, 3);
  EXPECT_EQ(cloth->clothId(), 39);
  EXPECT_EQ(cloth->parent(), h.hall->layer) << "in the suit's parent";
  EXPECT_DOUBLE_EQ(cloth->x(), 600);
  EXPECT_DOUBLE_EQ(cloth->y(), 500);
  EXPECT_TRUE(cloth->isDragged());
  EXPECT_TRUE(cloth->isExpanded()) << "spread out under the finger that took it";
}

}  // namespace
