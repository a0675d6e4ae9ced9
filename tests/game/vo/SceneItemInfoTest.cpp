/*
 * Checks how a table record (ItemRecord) becomes a placed hall item (SceneItemInfo), and how that
 * item then takes part in culling and depth order. create() takes its view from one of three
 * sources: a view given in the record, a class registered in rt::Library, or, for a character, the
 * personLookup() hook. update() compares the item's footprint with a window and raises the dirty
 * flag or takes the view off its layer; setHandled() clears the flag. The fixture plays the rest
 * of the game, with twenty characters sitting in a tray sprite outside the hall layer.
 */
#include "game/ui/base/SceneFixture.h"
#include "game/ui/base/NormalSceneItem.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;
using vo::ItemRecord;
using vo::SceneItemInfo;

class Exhibit : public ui::base::NormalSceneItem {
 public:
  // The box is x, y, width, height around the object's origin: it spans -50 to 50 across, and its
  // bottom is -80 + 80 = 0. An exhibit's bottom is therefore its own y.
  Exhibit() { scenetest::giveBox(*this, -50, -80, 100, 80); }
};

// Stands in for a tray character and logs the name of each action it gets, so tests can tell
// whether create() touched it.
class Character : public ui::base::InteractiveObj {
 public:
  Character() { scenetest::giveBox(*this, -40, -120, 80, 120); }
  void doAction(const ui::base::ActionObj& a) override {
    InteractiveObj::doAction(a);
    actions.push_back(ui::base::actionName(a.type));
  }
  std::vector<std::string> actions;
};

class SceneItemInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Library::instance().registerClass("test.Exhibit", [] { return rt::makeObject<Exhibit>(); });
    // Registered, but no scene item: create() can build it and must still refuse it.
    rt::Library::instance().registerClass("test.Plain", [] { return rt::makeObject<rt::Sprite>(); });
    tray = rt::makeObject<rt::Sprite>();
    for (int n = 1; n <= 20; ++n) {
      auto c = rt::makeObject<Character>();
      tray->addChild(c);
      people.push_back(c);
    }
    // The hook is shared by all records, so SetUp points it at this test's own characters. Numbers
    // start at 1 while the vector starts at 0, so person7 is people[6]; a number outside 1 to 20
    // gives null.
    SceneItemInfo::personLookup() = [this](int n) -> std::shared_ptr<ui::base::InteractiveObj> {
      return n >= 1 && n <= 20 ? people[n - 1] : nullptr;
    };
  }
  std::shared_ptr<rt::DisplayObjectContainer> layer() { return h.hall->layer; }

  SceneHost h;
  std::shared_ptr<rt::Sprite> tray;
  std::vector<std::shared_ptr<Character>> people;
};

TEST_F(SceneItemInfoTest, TablePositionsShiftRightBy400AndTheMatrixReplacesThePlace) {
  struct Case {
    const char* what;
    ItemRecord config;
    rt::Matrix expected;  // the object's transform
    double recordX;
  };
  // The 400 is added to x alone, never to y. In the third row the matrix gives the view 150 + 400
  // = 550 and its scaleX of 3 is ignored, while the record's own x still comes from the table: 10
  // + 400 = 410. A matrix with tx 0 counts as given, so an all-zero place is no sign of an absent
  // matrix.
  const Case cases[] = {
      {"at x 0", {.x = 0, .y = 300, .c = "test.Exhibit"}, {1, 0, 0, 1, 400, 300}, 400},
      {"matrix tx 0",
       {.x = 0, .y = 0, .c = "test.Exhibit", .m = rt::Matrix(1, 0, 0, 1, 0, 0)},
       {1, 0, 0, 1, 400, 0},
       400},
      {"matrix wins over x, y and scaleX",
       {.x = 10, .y = 20, .c = "test.Exhibit", .m = rt::Matrix(-2, 0, 0, 2, 150, 260), .scaleX = 3},
       {-2, 0, 0, 2, 550, 260},
       410},
      {"scaleX without matrix", {.x = 5, .y = 6, .c = "test.Exhibit", .scaleX = -1}, {-1, 0, 0, 1, 405, 6}, 405},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = SceneItemInfo::create(c.config, layer());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->view->matrix(), c.expected);
    EXPECT_DOUBLE_EQ(info->x, c.recordX);
    EXPECT_DOUBLE_EQ(info->y, c.config.y);
    EXPECT_EQ(info->boundBox, rt::Rectangle(-50, -80, 100, 80));
    // The link runs both ways: the record holds the view, and the item on that view leads back to
    // the same record.
    EXPECT_EQ(info->sceneItem()->getSceneInfo(), info);
    EXPECT_EQ(info->view->parent(), nullptr) << "attached by the hall, not by the reader";
  }
}

TEST_F(SceneItemInfoTest, CharacterRecordFetchesTheTrayCharacterWhereverItIs) {
  // The number in the name picks the character, and the place is shifted as for exhibits: 100 +
  // 400 = 500. It is placed while still a child of the tray.
  auto info = SceneItemInfo::create({.x = 100, .y = 700, .n = "person7", .c = "ui.base.Person"}, layer());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->view, people[6]);
  EXPECT_EQ(people[6]->actions, std::vector<std::string>{"NotInPanel"});
  EXPECT_EQ(people[6]->name(), "person7");
  EXPECT_EQ(people[6]->x(), 500);
  EXPECT_EQ(people[6]->parent(), tray);
}

TEST_F(SceneItemInfoTest, GivenViewIsTakenUnchanged) {
  auto view = rt::makeObject<Exhibit>();
  view->setX(1234);
  view->setName("kept");
  // The view keeps its place and name, yet the record is still shifted: 600 + 400 = 1000. The two
  // may therefore differ for a given view.
  auto info = SceneItemInfo::create({.x = 600, .y = 50, .c = "test.Exhibit", .view = view}, layer());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->view, view);
  EXPECT_EQ(view->x(), 1234);
  EXPECT_EQ(view->name(), "kept");
  EXPECT_EQ(info->x, 1000);
}

TEST_F(SceneItemInfoTest, UnknownClassesAndBadCharacterNumbersAreTracedAndSkipped) {
  // The first class is not registered and the second is no scene item. The characters fail by
  // number: 0 and 21 are just outside the range, and the last two names hold no number at all.
  const ItemRecord cases[] = {
      {.c = "test.NoSuchClass"},
      {.c = "test.Plain"},
      {.n = "person0", .c = "ui.base.Person"},
      {.n = "person21", .c = "ui.base.Person"},
      {.n = "personX", .c = "ui.base.Person"},
      {.n = "", .c = "ui.base.Person"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.c + " " + c.n);
    // A capture per row ties the single trace line to this one record.
    gametest::TraceCapture trace;
    EXPECT_EQ(SceneItemInfo::create(c, layer()), nullptr);
    EXPECT_EQ(trace.countContaining("[vo.SceneItemInfo] skipped"), 1u);
  }
  // A refused record must not have sent its NotInPanel action to some other character.
  for (auto& p : people) EXPECT_TRUE(p->actions.empty());
}

TEST_F(SceneItemInfoTest, CullingComparesXOnlyBoundsIncludedAndTakesOffOnlyFromTheItemsLayer) {
  // Footprint at x 400: hall x 350 to 450.
  struct Case {
    const char* what;
    rt::Rectangle window;
    bool overlaps;
  };
  // Touching edges count as overlap: a window from 250 that is 100 wide ends at 350, exactly where
  // the footprint starts. From 249 it ends at 349 and misses. The row at y 5000 shows that height
  // plays no part.
  const Case cases[] = {
      {"window inside the footprint", {380, 0, 10, 10}, true},
      {"window's right edge on the footprint's left edge", {250, 0, 100, 10}, true},
      {"window's left edge on the footprint's right edge", {450, 0, 100, 10}, true},
      {"far above the screen but within x", {0, 5000, 1000, 10}, true},
      {"one pixel left", {249, 0, 100, 10}, false},
      {"one pixel right", {451, 0, 100, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = SceneItemInfo::create({.x = 0, .y = 500, .c = "test.Exhibit"}, layer());
    // The view is on no layer yet, so an overlap can only be noted: the dirty flag says the item
    // is waiting to be attached.
    info->update(c.window);
    EXPECT_EQ(info->isDirty(), c.overlaps);
    // From here the test does the hall's part: it clears the flag and attaches the view. The
    // second update then finds the view in place, so an overlap has nothing to ask for and a miss
    // takes it off; neither raises the flag again.
    info->setHandled();
    layer()->addChild(info->view);
    info->update(c.window);
    EXPECT_EQ(info->view->parent() != nullptr, c.overlaps);
    EXPECT_FALSE(info->isDirty());
    layer()->removeChild(info->view);
  }

  auto person = SceneItemInfo::create({.x = 0, .y = 500, .n = "person3", .c = "ui.base.Person"}, layer());
  person->update({5000, 0, 100, 10});
  EXPECT_EQ(people[2]->parent(), tray) << "a character in the tray is not the hall's to take off";
  EXPECT_FALSE(person->isDirty());
}

TEST_F(SceneItemInfoTest, DepthComparesBottomsAndEqualBottomsAreNeither) {
  // The bottom is y plus the box's lower edge, here 500 + 0. The items a and b lie 900 apart in x
  // and still tie, so neither comparison may hold; one pixel more in y makes c the higher one.
  auto a = SceneItemInfo::create({.x = 0, .y = 500, .c = "test.Exhibit"}, layer());
  auto b = SceneItemInfo::create({.x = 900, .y = 500, .c = "test.Exhibit"}, layer());
  auto c = SceneItemInfo::create({.x = 0, .y = 501, .c = "test.Exhibit"}, layer());
  EXPECT_DOUBLE_EQ(a->getBottom(), 500);
  EXPECT_FALSE(a->highThan(*b));
  EXPECT_FALSE(a->lowerThan(*b));
  EXPECT_TRUE(c->highThan(*a));
  EXPECT_TRUE(a->lowerThan(*c));
}

TEST_F(SceneItemInfoTest, CloneCopiesTheRecordWithAClearDirtyFlag) {
  auto info = SceneItemInfo::create({.x = 10, .y = 20, .c = "test.Exhibit", .isStatic = true, .isTop = true}, layer());
  // The window spans 0 to 2000 and the footprint 360 to 460, so the flag is set before cloning;
  // otherwise a clear flag on the copy would prove nothing.
  info->update({0, 0, 2000, 10});
  ASSERT_TRUE(info->isDirty());
  auto copy = info->clone();
  EXPECT_EQ(copy->view, info->view);
  EXPECT_EQ(copy->className(), "test.Exhibit");
  EXPECT_TRUE(copy->isStatic);
  EXPECT_TRUE(copy->isTop);
  // The copy takes the shifted x as it stands: 10 + 400 = 410. Shifting again would give 810.
  EXPECT_EQ(copy->x, 410);
  EXPECT_EQ(copy->y, 20);
  EXPECT_EQ(copy->boundBox, info->boundBox);
  EXPECT_EQ(copy->containerPtr(), layer());
  EXPECT_FALSE(copy->isDirty());
}

}  // namespace
