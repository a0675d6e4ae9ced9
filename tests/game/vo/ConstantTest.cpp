// The type table: the ids the game's items, drop targets and characters use, every kind apart from every other,
// and which kinds a character eats.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/vo/Constant.h"

namespace {

using vo::ItemType;

// Pins a sample of kinds to literal numbers, so renumbering one of them in the enum fails here
// even when the table stays consistent with itself.
TEST(Constant, TheIdsTheGameUsesHaveTheirValues) {
  const std::map<ItemType, long long> ids = {
      {ItemType::GIFT_BOX, 1001},
      {ItemType::PERSON, 1002},
      {ItemType::PHOTO, 1003},
      {ItemType::CART, 2006},
      {ItemType::CLOTHE, 6001},
      {ItemType::GLASS, 6002},
      {ItemType::HAT, 6004},
      {ItemType::OBJ_IN_HAND, 6009},
      {ItemType::ITEM_DIAMOND, 14003},
      {ItemType::BUBBLE, 140003},
      {ItemType::BING_FANG_BALLOON, 100013},
      {ItemType::SHI_LI_GUN, 100007},
      {ItemType::SHI_LI_ZHE_YAN, 100008},
      {ItemType::KEY, 4000007},
      {ItemType::SHAO_JI, 60000001},
      {ItemType::STONE, 60000002},
      {ItemType::DUAN_ZAO_TOOL, 60000003},
      // refused by characters
      {ItemType::LUN_YI, 100001},
      {ItemType::DAN_JIA, 100003},
      {ItemType::YI_DONG_LA_JI_TONG, 100005},
      {ItemType::PING_FENG, 100021},
      {ItemType::NAN_GUA_CHE, 13002},
      {ItemType::PACKAGE_CAR, 3001000},
      {ItemType::BABY, 1215752192},
      // edible
      {ItemType::COOKED_FOOD, 7016},
      {ItemType::BAI_LUO_BO, 7007},
      {ItemType::YANG_CONG, 7008},
      {ItemType::HAMBURGER, 10005},
      {ItemType::SHU_TIAO, 10007},
      {ItemType::KE_LE, 10006},
      {ItemType::SHENG_CAI, 7009},
      {ItemType::BREAD, 7018},
      {ItemType::APPLE, 7011},
      {ItemType::LEMON, 7012},
      {ItemType::ORANGE, 7010},
      {ItemType::JUICE_BOTTLE, 7013},
      {ItemType::ICECREAM, 2007},
      {ItemType::CAKE1, 2002},
      {ItemType::CAKE2, 2003},
      {ItemType::CAKE3, 2004},
      {ItemType::CAKE4, 2005},
      {ItemType::CAI_DAN_TOY_CAKE, 200006},
      {ItemType::CUP, 7017},
      {ItemType::CAI_DAN_ICECREAM, 200003},
      {ItemType::CAI_DAN_BANG_BANG_TANG, 200005},
      {ItemType::APPLE_WITH_CROWN, 200007},
  };
  // The map is keyed by the enum value, so two listed kinds with the same id would collapse into
  // one entry and leave fewer than 46. Checking the size first makes sure that no row was silently
  // dropped before the loop.
  ASSERT_EQ(ids.size(), 46u);
  for (const auto& [type, value] : ids) EXPECT_EQ(static_cast<long long>(type), value);
  // NONE is checked apart from the map. Zero is also what a value-initialised ItemType holds.
  EXPECT_EQ(static_cast<int>(ItemType::NONE), 0);
}

TEST(Constant, TheTableHasEveryKindOnceWithAnIdOfItsOwn) {
  // Sets drop repeats, so comparing their sizes with the table's length proves uniqueness: 137
  // rows with one shared id would leave 136 values. Names are held as std::string so that they
  // compare by text, not by pointer.
  std::set<int> values;
  std::set<std::string> names;
  for (const auto& entry : vo::ITEM_TYPES) {
    values.insert(static_cast<int>(entry.type));
    names.insert(entry.name);
  }
  EXPECT_EQ(std::size(vo::ITEM_TYPES), 137u);
  EXPECT_EQ(values.size(), 137u) << "two kinds share an id";
  EXPECT_EQ(names.size(), 137u);
  // Relies on NONE being 0, which the test above checks.
  EXPECT_FALSE(values.count(0)) << "no kind is the unset type";
  // the table's own order: first, the baby third, the forging tool last
  EXPECT_STREQ(vo::ITEM_TYPES[0].name, "GIFT_BOX");
  EXPECT_STREQ(vo::ITEM_TYPES[2].name, "BABY");
  // Index 136 is the last of 137 rows, so adding, removing or moving a kind means updating this
  // position and the counts above.
  EXPECT_STREQ(vo::ITEM_TYPES[136].name, "DUAN_ZAO_TOOL");
}

// Checks both directions: each row of the table must be eatable if it is in the set and refused if
// it is not, so a newly edible kind has to be added here too.
TEST(Constant, ACharacterEatsExactlyTheEdibleKinds) {
  const std::set<ItemType> edible = {
      ItemType::COOKED_FOOD,
      ItemType::BAI_LUO_BO,
      ItemType::YANG_CONG,
      ItemType::HAMBURGER,
      ItemType::SHU_TIAO,
      ItemType::KE_LE,
      ItemType::SHENG_CAI,
      ItemType::BREAD,
      ItemType::APPLE,
      ItemType::LEMON,
      ItemType::ORANGE,
      ItemType::JUICE_BOTTLE,
      ItemType::ICECREAM,
      ItemType::CAKE1,
      ItemType::CAKE2,
      ItemType::CAKE3,
      ItemType::CAKE4,
      ItemType::CAI_DAN_TOY_CAKE,
      ItemType::CUP,
      ItemType::CAI_DAN_ICECREAM,
      ItemType::CAI_DAN_BANG_BANG_TANG,
      ItemType::APPLE_WITH_CROWN,
  };
  ASSERT_EQ(edible.size(), 22u);
  for (const auto& entry : vo::ITEM_TYPES)
    EXPECT_EQ(vo::Constant::isEatable(entry.type), edible.count(entry.type) == 1) << entry.name;
  // NONE has no row in the table, so the loop never reaches it.
  EXPECT_FALSE(vo::Constant::isEatable(ItemType::NONE));

  for (const auto& entry : vo::ITEM_TYPES) {
    // CAI_DAN_TOY_CAKE is edible but must not count as a cake. The four cakes have ids 2002 to
    // 2005, right next to CART at 2006, so a range check one too wide would fail here.
    const bool cake = entry.type == ItemType::CAKE1 || entry.type == ItemType::CAKE2 || entry.type == ItemType::CAKE3 ||
                      entry.type == ItemType::CAKE4;
    EXPECT_EQ(vo::Constant::isCake(entry.type), cake) << entry.name;
  }
}

}  // namespace
