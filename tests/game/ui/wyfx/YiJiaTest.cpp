// The renaissance hall's clothes stand on the game screen, with real drags: its three hangers wear outfits like a
// mannequin (an outfit goes to the first hanger within 80 px sideways, at most 100 px above or below the stand's
// origin), and its top board takes any object but a character that straddles the board's line, leaving it where it
// was let go.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/guWenMing/WardrobeScreen.h"
#include "game/ui/wyfx/YiJia.h"

namespace {

using ui::guWenMing::Wardrobe;
using ui::wyfx::YiJia;
using wardrobetest::Hall;
using wardrobetest::WardrobeScreen;
using Kind = Wardrobe::Kind;

std::shared_ptr<YiJia> stand(WardrobeScreen& s) {
  auto y = s.exhibitAs<YiJia>("ui.wyfx.YiJia");
  if (y) s.centre(y);
  return y;
}

TEST(YiJiaTest, TheHangersStartDressedAndTheShelfsHatsAreLoose) {
  WardrobeScreen s("stand-start", Hall::RENAISSANCE);
  auto y = stand(s);
  ASSERT_TRUE(y);
  const int outfits[] = {37, 36, 35};
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(y->hanger(n)->currentFrame(), outfits[n - 1]) << "hanger " << n;
  ASSERT_EQ(y->holder()->numChildren(), 3);
  const int hats[] = {29, 28, 27};
  for (int n = 0; n < 3; ++n) {
    auto hat = std::dynamic_pointer_cast<ui::base::InteractiveObj>(y->holder()->getChildAt(n));
    ASSERT_TRUE(hat);
    EXPECT_EQ(Wardrobe::wearableId(*hat, Kind::HAT), hats[n]);
  }
  // a hat is picked up from the shelf like any object and let go on the floor
  auto hat = std::dynamic_pointer_cast<ui::base::InteractiveObj>(y->holder()->getChildAt(0));
  s.dropAt(hat, *y, {-170, 300});
  EXPECT_TRUE(s.h.placedInHall(hat));

  auto held = s.press(*y->hanger(2));
  ASSERT_TRUE(held);
  EXPECT_EQ(Wardrobe::wearableId(*held, Kind::OUTFIT), 36);
  EXPECT_TRUE(Wardrobe::isBare(*y->hanger(2)));
  s.carryHeld(held, *y, {0, 300});
  EXPECT_TRUE(s.h.placedInHall(held));
}

// Hangers stand at x -150, 0 and 150.
TEST(YiJiaTest, AnOutfitGoesToTheFirstHangerWithin80PxAndNoFurtherThan100PxUpOrDown) {
  struct Row {
    const char* what;
    rt::Point p;
    int hanger;  // 0: refused
  };
  const Row rows[] = {
      {"79 from the first and 71 from the second: the first", {-71, 0}, 1},
      {"80 from the first: the second", {-70, 0}, 2},
      {"79 right of the third", {229, 0}, 3},
      {"80 right of the third", {230, 0}, 0},
      {"100 below", {0, 100}, 2},
      {"101 below", {0, 101}, 0},
      {"100 above", {0, -100}, 2},
      {"101 above", {0, -101}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScreen s("stand-hangers", Hall::RENAISSANCE);
    auto y = stand(s);
    ASSERT_TRUE(y);
    auto outfit = s.outfit(5);
    s.dropAt(outfit, *y, row.p);
    s.h.g.host.step(60);
    const int before[] = {37, 36, 35};
    for (int n = 1; n <= 3; ++n) {
      const int want = n == row.hanger ? 5 : before[n - 1];
      EXPECT_EQ(y->hanger(n)->currentFrame(), want) << "hanger " << n;
    }
    if (row.hanger) {
      EXPECT_FALSE(outfit->parent());
      EXPECT_EQ(s.countOf(Kind::OUTFIT, before[row.hanger - 1]), 1) << "what it wore lies elsewhere";
    } else {
      EXPECT_TRUE(outfit->parent());
      EXPECT_NE(outfit->parent(), y->holder()) << "an outfit never lies on the shelf";
    }
  }
}

// The board's line is -125, between x -265 and 260; a crate is 80 wide and 80 high, its point at its bottom middle.
TEST(YiJiaTest, TheShelfTakesWhatStraddlesItsLineAndLeavesItWhereItWasLetGo) {
  struct Row {
    const char* what;
    rt::Point p;
    bool taken;
  };
  const Row rows[] = {
      {"bottom just below the line", {0, -124}, true}, {"bottom on the line", {0, -125}, false},
      {"top just above the line", {0, -46}, true},     {"top on the line", {0, -45}, false},
      {"left edge just inside", {-224, -100}, true},   {"left edge on -265", {-225, -100}, false},
      {"right edge just inside", {219, -100}, true},   {"right edge on 260", {220, -100}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScreen s("stand-shelf", Hall::RENAISSANCE);
    auto y = stand(s);
    ASSERT_TRUE(y);
    auto crate = s.crate();
    s.dropAt(crate, *y, row.p);
    if (!row.taken) {
      EXPECT_NE(crate->parent(), y->holder());
      continue;
    }
    ASSERT_EQ(crate->parent(), y->holder());
    const rt::Point rest = exhibittest::ExhibitScreen::pointIn(*crate, *y);
    EXPECT_NEAR(rest.x, row.p.x, 1e-6);
    EXPECT_NEAR(rest.y, row.p.y, 1e-6) << "no fall";
  }
}

TEST(YiJiaTest, AHatOnTheBoardLiesThereAndACharacterIsRefused) {
  WardrobeScreen s("stand-others", Hall::RENAISSANCE);
  auto y = stand(s);
  ASSERT_TRUE(y);
  auto hat = s.hat(30);
  s.dropAt(hat, *y, {-60, -110});
  EXPECT_EQ(hat->parent(), y->holder()) << "a hat lies on the board, not on a hook";

  auto p = s.character(3);
  s.dropAt(p, *y, {100, -60});
  EXPECT_NE(p->parent(), y->holder());
}

TEST(YiJiaTest, AnOutfitTheHangersCannotShowIsRefused) {
  WardrobeScreen s("stand-mend", Hall::RENAISSANCE);
  auto y = stand(s);
  ASSERT_TRUE(y);
  auto cloth = s.outfit(5);
  s.dropAt(cloth, *y, {-150, 0}, [&] { cloth->gotoAndStop(40); });
  EXPECT_EQ(y->hanger(1)->currentFrame(), 37);
  EXPECT_TRUE(cloth->parent());
}

}  // namespace
