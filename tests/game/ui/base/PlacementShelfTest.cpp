// The halls' shelves, racks, desks, stumps and sofas, each in its own hall on the game screen: a crate carried
// by a finger and let go at an exact point of the member's space is taken or refused by the member's bounds (a
// bound met exactly is outside), and a taken crate comes to rest on the member's surface, lower board or desk top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/base/PlacementShelf.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::base::PlacementShelf;

enum Hall { ANCIENT = 3, EMPIRE = 4, RENAISSANCE = 5, SAIL = 6, INDUSTRY = 7 };

struct Row {
  const char* what;
  Hall hall;
  const char* member;
  rt::Point p;  // where the crate's bottom middle is let go, in the member's space
  bool taken;
  double restBottom = 0;  // the crate's bottom once settled, in the member's space
  double bottomOffset = 0;
  double width = 80;
};

// Every member's numbers, its bounds met exactly among them.
const std::vector<Row> ROWS = {
    // the costume rack: two levels, the gap between them refused whatever the width
    {"rack: above the top board falls onto it", ANCIENT, "ui.guWenMing.FuShiJia", {0, -50}, true, -13},
    {"rack: below the top board keeps its height", ANCIENT, "ui.guWenMing.FuShiJia", {0, 100}, true, 100},
    {"rack: bottomOffset -35 rests 35 below the board", ANCIENT, "ui.guWenMing.FuShiJia", {0, -50}, true, 22, -35},
    {"rack: left edge on -247", ANCIENT, "ui.guWenMing.FuShiJia", {-207, 50}, false},
    {"rack: left edge just inside -247", ANCIENT, "ui.guWenMing.FuShiJia", {-206, 50}, true, 50},
    {"rack: right edge on 268", ANCIENT, "ui.guWenMing.FuShiJia", {228, 50}, false},
    {"rack: bottom on 133", ANCIENT, "ui.guWenMing.FuShiJia", {0, 133}, false},
    {"rack: between the levels", ANCIENT, "ui.guWenMing.FuShiJia", {50, 200}, false},
    {"rack: a narrow one between the levels", ANCIENT, "ui.guWenMing.FuShiJia", {50, 200}, false, 0, 0, 20},
    {"rack: lower level falls onto 296", ANCIENT, "ui.guWenMing.FuShiJia", {50, 250}, true, 296},
    {"rack: lower level, bottom on 227", ANCIENT, "ui.guWenMing.FuShiJia", {50, 227}, false},
    {"rack: lower level, bottom on 318", ANCIENT, "ui.guWenMing.FuShiJia", {50, 318}, false},
    {"rack: lower level, left edge on -64", ANCIENT, "ui.guWenMing.FuShiJia", {-24, 250}, false},
    // the wall shelves and the shelves over the forge
    {"shelf: falls onto 44", ANCIENT, "ui.guWenMing.HuoJia1", {0, 0}, true, 44},
    {"shelf: below the board stays", ANCIENT, "ui.guWenMing.HuoJia2", {0, 100}, true, 100},
    {"shelf: bottom on -15", ANCIENT, "ui.guWenMing.HuoJia1", {0, -15}, false},
    {"shelf: bottom on 140", ANCIENT, "ui.guWenMing.HuoJia1", {0, 140}, false},
    {"shelf: left edge on -155", ANCIENT, "ui.guWenMing.HuoJia1", {-115, 50}, false},
    {"forge shelf: falls onto 20", ANCIENT, "ui.guWenMing.Container1", {0, 0}, true, 20},
    {"forge shelf: below the board stays", ANCIENT, "ui.guWenMing.Container2", {0, 50}, true, 50},
    {"forge shelf: bottom on 78", ANCIENT, "ui.guWenMing.Container1", {0, 78}, false},
    {"forge shelf: right edge on 220", ANCIENT, "ui.guWenMing.Container2", {180, 50}, false},
    // the weapon rack: a top board at 0, kept heights down to 71, then the case's floor at 290
    {"weapons: above the top falls onto 0", EMPIRE, "ui.diguo.WeaponContainer", {0, -20}, true, 0},
    {"weapons: bottom 50 keeps its height", EMPIRE, "ui.diguo.WeaponContainer", {0, 50}, true, 50},
    {"weapons: bottom on 71 keeps its height", EMPIRE, "ui.diguo.WeaponContainer", {0, 71}, true, 71},
    {"weapons: bottom 72 falls to the floor at 290", EMPIRE, "ui.diguo.WeaponContainer", {0, 72}, true, 290},
    {"weapons: bottom on 290", EMPIRE, "ui.diguo.WeaponContainer", {0, 290}, false},
    {"weapons: left edge on -250", EMPIRE, "ui.diguo.WeaponContainer", {-210, 50}, false},
    // the sofa
    {"sofa: on the cushion stays", RENAISSANCE, "ui.wyfx.Sofa", {0, 0}, true, 0},
    {"sofa: above the cushion falls onto -43", RENAISSANCE, "ui.wyfx.Sofa", {0, -45}, true, -43},
    {"sofa: below 14 is lifted to 14", RENAISSANCE, "ui.wyfx.Sofa", {0, 50}, true, 14},
    {"sofa: top on -20", RENAISSANCE, "ui.wyfx.Sofa", {0, 60}, false},
    {"sofa: bottom on -50", RENAISSANCE, "ui.wyfx.Sofa", {0, -50}, false},
    {"sofa: left edge on -146", RENAISSANCE, "ui.wyfx.Sofa", {-106, 0}, false},
    // the stumps test the crate's point
    {"stump: above the top falls onto -55", SAIL, "ui.hhsd.ShuZhuang1", {0, -60}, true, -55},
    {"stump: low on it stays", SAIL, "ui.hhsd.ShuZhuang2", {0, 11}, true, 11},
    {"stump: point on 50 from the middle", SAIL, "ui.hhsd.ShuZhuang1", {50, -40}, false},
    {"stump: point 50 below the top's middle", SAIL, "ui.hhsd.ShuZhuang1", {0, 12}, false},
    // the desks: no upper bound on the bottom for the camera, gift and telephone desks
    {"camera desk: falls onto 88", INDUSTRY, "ui.gygm.CameraDesk", {0, 60}, true, 88},
    {"camera desk: lifted up to 116", INDUSTRY, "ui.gygm.CameraDesk", {0, 300}, true, 116},
    {"camera desk: bottom on 54", INDUSTRY, "ui.gygm.CameraDesk", {0, 54}, false},
    {"camera desk: right edge on 168", INDUSTRY, "ui.gygm.CameraDesk", {128, 100}, false},
    {"projector desk: falls onto 101", INDUSTRY, "ui.gygm.FangYingJiDesk", {60, 0}, true, 101},
    {"projector desk: on it stays", INDUSTRY, "ui.gygm.FangYingJiDesk", {60, 120}, true, 120},
    {"projector desk: lifted up to 157", INDUSTRY, "ui.gygm.FangYingJiDesk", {60, 160}, true, 157},
    {"projector desk: bottom on 173", INDUSTRY, "ui.gygm.FangYingJiDesk", {60, 173}, false},
    {"projector desk: left edge on -80", INDUSTRY, "ui.gygm.FangYingJiDesk", {-40, 120}, false},
    {"gift desk: falls onto -7", INDUSTRY, "ui.gygm.GiftDesk", {0, -10}, true, -7},
    {"gift desk: lifted up to 60", INDUSTRY, "ui.gygm.GiftDesk", {0, 100}, true, 60},
    {"gift desk: bottom on -20", INDUSTRY, "ui.gygm.GiftDesk", {0, -20}, false},
    {"telephone desk: falls onto 70", INDUSTRY, "ui.gygm.TelDesk", {0, 40}, true, 70},
    {"telephone desk: lifted up to 110", INDUSTRY, "ui.gygm.TelDesk", {0, 300}, true, 110},
    {"telephone desk: bottom on 33", INDUSTRY, "ui.gygm.TelDesk", {0, 33}, false},
    // members that take nothing themselves
    {"loom", INDUSTRY, "ui.gygm.FangZhiJi", {0, 0}, false},
    {"plate", SAIL, "ui.hhsd.DaPanZi", {0, -20}, false},
};

TEST(PlacementShelfTest, EachMemberTakesWithinItsBoundsAndSettlesOnItsBoards) {
  for (const auto& row : ROWS) {
    SCOPED_TRACE(row.what);
    ExhibitScreen s("shelves");
    s.enter(row.hall);
    s.clearCharacters();
    // the first sofa stands on the stage, which takes what that sofa refuses: the rows use the second one
    auto member = s.exhibit(row.member, row.hall == RENAISSANCE ? 1 : 0);
    ASSERT_TRUE(member);
    s.centre(member);
    ASSERT_TRUE(member->stage());
    auto crate = s.crate(row.width);
    crate->bottomOffset = row.bottomOffset;
    s.dropAt(crate, *member, row.p);
    auto shelf = std::dynamic_pointer_cast<PlacementShelf>(member);
    if (!row.taken) {
      EXPECT_TRUE(s.h.placedInHall(crate)) << "refused: the hall places it";
      EXPECT_FALSE(shelf && crate->parent() == shelf->holder());
      continue;
    }
    ASSERT_TRUE(shelf);
    EXPECT_EQ(crate->parent(), shelf->holder());
    EXPECT_FALSE(s.h.placedInHall(crate));
    EXPECT_NEAR(ExhibitScreen::pointIn(*crate, *member).x, row.p.x, 1e-6) << "no sideways move";
    EXPECT_NEAR(ExhibitScreen::bottomIn(*crate, *member), row.restBottom, 1e-6);
    EXPECT_FALSE(crate->motion().isStepping()) << "at rest, no per-frame step";
  }
}

// A drop target resting in a member's holder (here a small shelf of the fixture hall) is asked before a member that
// lists its holder, and never by one that does not.
TEST(PlacementShelfTest, NestedMembersAskWhatRestsOnThemFirst) {
  struct Case {
    Hall hall;
    const char* member;
    bool nested;
  };
  const Case cases[] = {
      {EMPIRE, "ui.diguo.WeaponContainer", true}, {INDUSTRY, "ui.gygm.TelDesk", true},
      {ANCIENT, "ui.guWenMing.HuoJia1", true},    {ANCIENT, "ui.guWenMing.FuShiJia", false},
      {INDUSTRY, "ui.gygm.GiftDesk", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    ExhibitScreen s("nested");
    s.enter(c.hall);
    s.clearCharacters();
    auto member = s.exhibitAs<PlacementShelf>(c.member);
    ASSERT_TRUE(member);
    s.centre(member);
    auto small = rt::Library::instance().createAs<halltest::Shelf>("test.hall.Shelf");
    ASSERT_TRUE(small);
    // its board (-120..120, -200..-100 of its own space) over the member's (-60, 40) to (60, 140)
    small->setY(240);
    member->holder()->addChild(small);
    auto crate = s.crate();
    s.dropAt(crate, *member, {0, 80});
    if (c.nested) {
      EXPECT_EQ(crate->parent(), small) << "the shelf resting on it took the crate";
    } else {
      EXPECT_EQ(crate->parent(), member->holder()) << "the member took the crate itself";
    }
  }
}

TEST(PlacementShelfTest, AHiddenMemberOrOneUnderAHiddenParentTakesNothing) {
  for (bool hideParent : {false, true}) {
    SCOPED_TRACE(hideParent ? "hidden parent" : "hidden member");
    ExhibitScreen s("hidden");
    s.enter(EMPIRE);
    s.clearCharacters();
    auto member = s.exhibitAs<PlacementShelf>("ui.diguo.WeaponContainer");
    ASSERT_TRUE(member);
    s.centre(member);
    auto crate = s.crate();
    s.dropAt(crate, *member, {0, 50});
    ASSERT_EQ(crate->parent(), member->holder()) << "shown, it takes the crate";
    if (hideParent) {
      // the rack inside a hidden clip where it stood
      auto layer = member->parent();
      auto clip = rt::makeObject<rt::Sprite>();
      layer->addChildAt(clip, layer->getChildIndex(member.get()));
      clip->addChild(member);
      clip->setVisible(false);
    } else {
      member->setVisible(false);
    }
    auto next = s.crate();
    s.dropAt(next, *member, {0, 50});
    EXPECT_NE(next->parent(), member->holder());
    EXPECT_TRUE(s.h.placedInHall(next));
  }
}

// Characters: refused by the racks and desks, seated by the sofa (feet to 45, where they were dropped along it)
// and by the stumps (at their middle, one on top of the other), whose seats are not asked for later drops.
TEST(PlacementShelfTest, CharactersAreRefusedByRacksAndSeatedOnSofasAndStumps) {
  struct Case {
    const char* what;
    Hall hall;
    const char* member;
    rt::Point p;
    bool taken;
    rt::Point seated;
  };
  const Case cases[] = {
      {"rack refuses", EMPIRE, "ui.diguo.WeaponContainer", {0, 50}, false, {}},
      {"desk refuses", INDUSTRY, "ui.gygm.TelDesk", {0, 60}, false, {}},
      {"sofa keeps its x, feet to 45", RENAISSANCE, "ui.wyfx.Sofa", {30, 20}, true, {30, 45}},
      {"stump seats at its middle", SAIL, "ui.hhsd.ShuZhuang1", {20, 0}, true, {0, 26}},
      {"stump: point 56 below is refused", SAIL, "ui.hhsd.ShuZhuang1", {0, 56}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExhibitScreen s("seats");
    s.enter(c.hall);
    auto member = s.exhibitAs<PlacementShelf>(c.member);
    ASSERT_TRUE(member);
    s.centre(member);
    auto someone = s.character(5);
    s.dropAt(someone, *member, c.p);
    if (!c.taken) {
      EXPECT_NE(someone->parent(), member->holder());
      continue;
    }
    ASSERT_EQ(someone->parent(), member->holder());
    const rt::Point at = ExhibitScreen::pointIn(*someone, *member);
    EXPECT_NEAR(at.x, c.seated.x, 1e-6);
    EXPECT_NEAR(at.y, c.seated.y, 1e-6);

    // a second character comes to the same seat; a crate over the seated one goes to the seat, not to it
    auto other = s.character(6);
    s.dropAt(other, *member, c.p);
    EXPECT_EQ(other->parent(), member->holder());
    auto crate = s.crate(40);
    s.dropAt(crate, *member, {c.seated.x, c.seated.y - 60});
    EXPECT_EQ(crate->parent(), member->holder());
  }
}

// A press on the industrial hall's signpost stays with it: the hall does not scroll under the finger, as it does
// on the bare wall.
TEST(PlacementShelfTest, ThePressOnTheSignpostDoesNotScrollTheHall) {
  ExhibitScreen s("signpost");
  s.enter(INDUSTRY);
  auto sign = s.exhibit("ui.gygm.ZhiShiPai");
  ASSERT_TRUE(sign);
  s.centre(sign);
  auto slide = [&](const rt::Point& from) {
    const double before = s.h.hallX();
    s.h.g.host.touchDown(9, from.x, from.y);
    for (int i = 1; i <= 5; ++i) {
      s.h.g.host.touchMove(9, from.x - 40 * i, from.y);
      s.h.g.host.step();
    }
    s.h.g.host.touchUp(9, from.x - 200, from.y);
    s.h.g.host.step(24);
    return s.h.hallX() - before;
  };
  EXPECT_EQ(slide(sign->localToGlobal({0, -180})), 0) << "on the signpost";
  EXPECT_LT(slide({960, 200}), 0) << "on the wall";
}

}  // namespace
