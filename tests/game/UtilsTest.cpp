// Nested content built from records into a holder: a seat's occupants and what they hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/Utils.h"
#include "game/ui/base/Action.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/gygm/GiftItem.h"
#include "game/vo/SceneItemInfo.h"

namespace {

// A holder on which nested records are built, as a sofa's seat is; it remembers what it was handed.
class Seat : public ui::base::NormalSceneItem {
 public:
  // Notes how many records arrive on each call before building them. One entry per call lets a
  // test tell one call with one record, {1}, from two calls, or from a call with an empty list,
  // which would add 0.
  void initChildren(const std::vector<vo::ItemRecord>& items) override {
    handed.push_back(items.size());
    Utils::autoLoad(*this, items);
  }
  std::vector<std::size_t> handed;
};

class Someone : public ui::base::InteractiveObj {
 public:
  // Lets the base class act first, then keeps the action's name, so the list shows which actions
  // were sent and in what order.
  void doAction(const ui::base::ActionObj& a) override {
    InteractiveObj::doAction(a);
    actions.push_back(ui::base::actionName(a.type));
  }
  std::vector<std::string> actions;
};

TEST(UtilsTest, AutoLoadBuildsNestedRecordsInTheHoldersOwnSpace) {
  gametest::GameHost g({}, "autoload");
  auto& lib = rt::Library::instance();
  // Records name their class as text, so the local class has to be in the library before autoLoad
  // meets "test.utils.Seat".
  lib.registerClass("test.utils.Seat", [] { return std::make_shared<Seat>(); });
  auto person5 = rt::makeObject<Someone>();
  // Answers for number 5 only, so the record "person5" finds its character only if the number is
  // taken from its name. The lambda holds a reference to the local person5.
  vo::SceneItemInfo::personLookup() = [&](int n) -> std::shared_ptr<ui::base::InteractiveObj> {
    return n == 5 ? person5 : nullptr;
  };

  auto sofa = rt::makeObject<Seat>();
  auto cushion = rt::makeObject<Seat>();
  cushion->setName("cushion");
  sofa->addChild(cushion);

  // The name and the matrix are there to be ignored: had the matrix been applied, its 2 and 999
  // would show in the scale or position checked below.
  vo::ItemRecord gift{.x = 30, .y = -20, .n = "ignored", .c = "ui.gygm.GiftItem2"};
  gift.props = core::Record().set("scaleX", 0.5);
  gift.m = rt::Matrix(2, 0, 0, 2, 999, 999);
  vo::ItemRecord person{.x = -40, .y = -10, .n = "person5", .c = "ui.base.Person"};
  vo::ItemRecord seat{.x = 5, .y = 6, .c = "test.utils.Seat"};
  seat.items = {vo::ItemRecord{.x = 1, .y = 2, .c = "ui.gygm.GiftItem1"}};
  // No class here: the name alone picks out a child the holder already has, and the nested records
  // go to that child.
  vo::ItemRecord named{.n = "cushion"};
  named.items = {vo::ItemRecord{.c = "ui.gygm.GiftItem3"}};
  const std::vector<vo::ItemRecord> records = {
      {},  // empty: passed over
      gift, person, vo::ItemRecord{.c = "test.utils.NoSuchClass"}, seat, named, vo::ItemRecord{.n = "nobody"},
  };
  // Of the seven records, gift, person and seat each add a child. With the cushion already there
  // that makes four; the empty record, the unknown class and the unmatched name add none.
  Utils::autoLoad(*sofa, records);

  // in record order, in front of what the holder had
  ASSERT_EQ(sofa->numChildren(), 4);
  EXPECT_EQ(sofa->getChildAt(0), cushion);
  auto madeGift = std::dynamic_pointer_cast<ui::gygm::GiftItem2>(sofa->getChildAt(1));
  ASSERT_TRUE(madeGift);
  EXPECT_EQ(rt::Point(madeGift->x(), madeGift->y()), rt::Point(30, -20)) << "no shift, no transform";
  EXPECT_EQ(madeGift->scaleX(), 0.5);
  EXPECT_EQ(madeGift->scaleY(), 1);
  EXPECT_EQ(madeGift->name(), "") << "no name";

  EXPECT_EQ(sofa->getChildAt(2), person5) << "the tray's character, not a new one";
  EXPECT_EQ(rt::Point(person5->x(), person5->y()), rt::Point(-40, -10));
  EXPECT_EQ(person5->actions, std::vector<std::string>{"NotInPanel"});

  auto inner = std::dynamic_pointer_cast<Seat>(sofa->getChildAt(3));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->handed, std::vector<std::size_t>{1});
  ASSERT_EQ(inner->numChildren(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::gygm::GiftItem1>(inner->getChildAt(0)));
  EXPECT_EQ(inner->getChildAt(0)->x(), 1);

  EXPECT_EQ(cushion->handed, std::vector<std::size_t>{1}) << "a named child gets its records";
  ASSERT_EQ(cushion->numChildren(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::gygm::GiftItem3>(cushion->getChildAt(0)));
  // The lookup outlives this test while its lambda refers to a local, so it is cleared before that
  // local goes away.
  vo::SceneItemInfo::personLookup() = nullptr;
}

}  // namespace
