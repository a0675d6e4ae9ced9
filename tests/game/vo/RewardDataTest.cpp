/*
 * Checks the two medal records: RewardData, which remembers the medals won in this launch and
 * announces each win to its listeners, and RewardsCollection, which answers yes to every number
 * tried and displays nothing. The parameterised test feeds one number per run to onGot() and
 * expects hasGot() and the change message to agree. Each test builds its own GameHost, and the
 * launch test relies on a new host bringing an empty record.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/GameFixture.h"
#include "game/events/Messages.h"
#include "game/vo/RewardData.h"

namespace {

struct GotCase {
  int medal;
  bool isMedal;
};

class RewardDataGotTest : public ::testing::TestWithParam<GotCase> {};

TEST_P(RewardDataGotTest, OnlyMedalsOneToTwentySevenAreWonAndAnnounced) {
  const auto c = GetParam();
  gametest::GameHost g({.loadContent = false});
  auto record = vo::RewardData::getInstance();
  auto receiver = std::make_shared<int>(0);
  std::vector<core::Record> heard;
  record->addListener(receiver, [&heard](core::Record& r) { heard.push_back(r); });
  record->onGot(c.medal);
  EXPECT_EQ(record->hasGot(c.medal), c.isMedal);
  // An assertion and not an expectation, since heard[0] is read next. A refused number must leave
  // both the record and the listeners untouched.
  ASSERT_EQ(heard.size(), c.isMedal ? 1u : 0u);
  if (c.isMedal) {
    EXPECT_EQ(heard[0].number("idx"), c.medal);
    EXPECT_EQ(heard[0].text("message"), events::msg::CHANGE);
  }
}

// 1 and 27 are the ends of the valid range; 0 and 28 lie one step outside it.
INSTANTIATE_TEST_SUITE_P(Numbers, RewardDataGotTest,
                         ::testing::Values(GotCase{1, true}, GotCase{27, true}, GotCase{14, true}, GotCase{0, false},
                                           GotCase{28, false}, GotCase{-3, false}));

TEST(RewardDataTest, EveryLaunchStartsWithNoMedal) {
  {
    // The inner scope ends the first host before the second is built, so medal 3 is won in a
    // launch that is already over.
    gametest::GameHost g({.loadContent = false});
    vo::RewardData::getInstance()->onGot(3);
  }
  gametest::GameHost g({.loadContent = false});
  for (int n = 1; n <= 27; ++n) EXPECT_FALSE(vo::RewardData::getInstance()->hasGot(n)) << n;
}

TEST(RewardDataTest, TheSecondCollectionCountsEveryMedalAsWonAndShowsNothing) {
  gametest::GameHost g({.loadContent = false});
  for (int id : {0, 1, 12, 99}) EXPECT_TRUE(vo::RewardsCollection::getInstance()->hasGot(id)) << id;
  // Each call makes a new object. Both results are alive during the comparison, so different
  // pointers do mean two objects.
  EXPECT_NE(vo::RewardsCollection::getInstance(), vo::RewardsCollection::getInstance());
  // Twelve kinds numbered 1 to 12, the camera's first.
  using vo::RewardsCollection;
  // The set ignores order and repeats, so this checks which kinds occur and not how often.
  const std::set<int> kinds(RewardsCollection::MEDAL_KINDS.begin(), RewardsCollection::MEDAL_KINDS.end());
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(RewardsCollection::MEDAL_PHOTOGRAPHY, 1);
  for (int kind : kinds) RewardsCollection::getInstance()->show(kind);
  RewardsCollection::getInstance()->show();
  // A frame is run first, so that a picture put up with a delay of one step would be seen as well.
  g.host.step();
  EXPECT_EQ(g.host.stage().numChildren(), 0);
}

}  // namespace
