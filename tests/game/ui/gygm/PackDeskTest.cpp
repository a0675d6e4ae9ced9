// The industrial hall's wrapping desk on the game screen: crates carried there by a finger are taken within the
// desk top's bounds and, once at rest, wrapped into a gift box, once; a box re-wrapped keeps the old box's gift; a
// crate taken away while it still falls, or let go by a glide whose completion drops it there, is handled as it
// should be.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/core/Random.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/common/GiftBox.h"
#include "game/ui/gygm/PackDesk.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::common::GiftBox;
using ui::gygm::PackDesk;

constexpr int INDUSTRY = 7;

struct DeskScreen {
  DeskScreen() : s("packdesk") {
    s.enter(INDUSTRY);
    s.clearCharacters();
    desk = s.exhibitAs<PackDesk>("ui.gygm.PackDesk");
    s.centre(desk);
    core::random().seed(11);
  }
  // The gift boxes on the desk, the art's own box among them.
  std::vector<std::shared_ptr<GiftBox>> boxes() const {
    std::vector<std::shared_ptr<GiftBox>> out;
    auto layer = desk->holder();
    for (int i = 0; i < layer->numChildren(); ++i)
      if (auto b = std::dynamic_pointer_cast<GiftBox>(layer->getChildAt(i))) out.push_back(b);
    return out;
  }
  // The box on the desk that holds `gift`, or null.
  std::shared_ptr<GiftBox> boxOf(const std::shared_ptr<ui::base::InteractiveObj>& gift) const {
    for (const auto& b : boxes())
      if (b->gift == gift) return b;
    return nullptr;
  }
  std::size_t wraps() const { return analytics.count(PackDesk::EVENT_WRAPPED); }

  ExhibitScreen s;
  exhibittest::Analytics analytics;
  std::shared_ptr<PackDesk> desk;
};

TEST(PackDeskTest, ThingsLeftOnTheTopAreWrappedOnceAtRestAndAnythingElseIsRefused) {
  struct Row {
    const char* what;
    rt::Point p;  // where the crate's bottom middle is let go, in the desk's space
    bool taken;
    double restBottom = 0;
    double bottomOffset = 0;
  };
  const Row rows[] = {
      {"on the sheet", {-150, 70}, true, 70},
      {"bottom just below the back edge", {-150, 27}, true, 27},
      {"bottom on 26", {-150, 26}, false},
      {"bottom just above the front edge", {-150, 119}, true, 119},
      {"bottom on 120", {-150, 120}, false},
      {"left edge just inside -391", {-350, 70}, true, 70},
      {"left edge on -391", {-351, 70}, false},
      {"right edge just inside 80", {39, 70}, true, 70},
      {"right edge on 80, by the paper roll", {40, 70}, false},
      {"bottomOffset -30 falls onto the back edge", {-150, 40}, true, 55, -30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DeskScreen t;
    auto crate = t.s.crate();
    crate->bottomOffset = row.bottomOffset;
    t.s.dropAt(crate, *t.desk, row.p);
    if (!row.taken) {
      EXPECT_TRUE(t.s.h.placedInHall(crate));
      EXPECT_EQ(t.wraps(), 0u);
      continue;
    }
    auto box = t.boxOf(crate);
    ASSERT_TRUE(box) << "wrapped where it came to rest";
    EXPECT_FALSE(crate->parent()) << "inside the box, off the display";
    EXPECT_NEAR(ExhibitScreen::pointIn(*box, *t.desk).x, row.p.x, 1e-6);
    EXPECT_NEAR(ExhibitScreen::pointIn(*box, *t.desk).y, row.restBottom - 40, 1e-6) << "at the crate's middle";
    EXPECT_GE(box->currentFrame(), 1);
    EXPECT_LE(box->currentFrame(), 3);
    t.s.h.g.host.step(96);
    EXPECT_EQ(t.wraps(), 1u) << "the new box is not wrapped again";
    EXPECT_EQ(t.boxes().size(), 2u) << "the art's box and the new one";
  }
}

TEST(PackDeskTest, TheDeskStartsWithItsEmptyBoxAndWrapsInEachOfTheThreePapers) {
  DeskScreen t;
  ASSERT_EQ(t.boxes().size(), 1u) << "the art's box is on the desk";
  EXPECT_FALSE(t.boxes().front()->gift);
  std::set<int> papers;
  for (int k = 0; k < 9; ++k) {
    auto crate = t.s.crate();
    t.s.dropAt(crate, *t.desk, {-330.0 + 45 * k, 90});
    auto box = t.boxOf(crate);
    ASSERT_TRUE(box) << k;
    papers.insert(box->currentFrame());
  }
  EXPECT_EQ(papers, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(t.wraps(), 9u);
}

TEST(PackDeskTest, ABoxWrappedAgainHoldsTheOldGiftWhichATapGivesBackToTheHall) {
  DeskScreen t;
  auto crate = t.s.crate();
  t.s.dropAt(crate, *t.desk, {-150, 70});
  auto first = t.boxOf(crate);
  ASSERT_TRUE(first);

  t.s.dropAt(first, *t.desk, {-20, 50});  // the box's middle: its bottom at 100
  auto second = t.boxOf(crate);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->parent()) << "the old box is gone";
  EXPECT_EQ(t.wraps(), 2u);

  // The art's empty box wrapped again stays empty: its tap will give a surprise.
  auto art = t.boxOf(nullptr);
  ASSERT_TRUE(art);
  t.s.dropAt(art, *t.desk, {-300, 10});
  auto rewrapped = t.boxOf(nullptr);
  ASSERT_TRUE(rewrapped);
  EXPECT_NE(rewrapped, art);
  EXPECT_EQ(t.wraps(), 3u);

  t.s.h.tap(second->localToGlobal({0, 0}));
  t.s.h.g.host.step(96);
  EXPECT_TRUE(t.s.h.placedInHall(crate)) << "the gift comes out to the hall";
  EXPECT_EQ(t.wraps(), 3u) << "and is not wrapped again on its way";
}

TEST(PackDeskTest, ACrateTakenAwayWhileItFallsIsNotWrapped) {
  DeskScreen t;
  auto crate = t.s.crate();
  crate->bottomOffset = -90;  // let go at 30, it falls 85 px onto the back edge
  t.s.dropAt(crate, *t.desk, {-150, 30}, 2);
  ASSERT_EQ(crate->parent(), t.desk->holder());
  ASSERT_FALSE(crate->isStatic()) << "still falling";

  // Carried off the desk's left end, down to the hall's floor.
  const rt::Point off = t.desk->localToGlobal({-600, 0});
  const double floorY = t.s.h.app->curStore()->itemsLayer()->localToGlobal({0, 1000}).y;
  t.s.h.pick(9, crate);
  t.s.h.g.host.touchMove(9, off.x, floorY - 40);
  t.s.h.g.host.step();
  t.s.h.g.host.touchUp(9, off.x, floorY - 40);
  t.s.h.g.host.step(96);
  EXPECT_TRUE(t.s.h.placedInHall(crate));
  EXPECT_FALSE(t.boxOf(crate));
  EXPECT_EQ(t.wraps(), 0u);
}

// A thing let go by a glide (as a character lets go of what it held, or an exhibit of what it pushes out) reaches
// the desk from inside the glide's completion: the desk's own completion for the settling move must survive it.
TEST(PackDeskTest, ACrateLetGoByAGlideOntoTheDeskIsWrappedToo) {
  DeskScreen t;
  auto crate = t.s.crate();
  auto layer = t.s.h.app->curStore()->itemsLayer();
  const rt::Point at = layer->globalToLocal(t.desk->localToGlobal({-150, 40}));
  const rt::Point from = layer->globalToLocal(t.desk->localToGlobal({-150, -200}));
  crate->setX(from.x);
  crate->setY(from.y);
  crate->moveByAndRelease({at.x - from.x, at.y - from.y}, nullptr);
  t.s.h.g.host.step(96);
  EXPECT_TRUE(t.boxOf(crate));
  EXPECT_EQ(t.wraps(), 1u);
}

TEST(PackDeskTest, ACharacterIsNeverTakenByTheDesk) {
  DeskScreen t;
  auto p = t.s.character(3);
  t.s.dropAt(p, *t.desk, {-150, 70});
  EXPECT_NE(p->parent(), t.desk->holder());
  EXPECT_EQ(t.wraps(), 0u);
}

}  // namespace
