// The fixture hall's build, culling, depth order, put-down records and introduction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/events/Messages.h"
#include "game/ui/base/FixtureHall.h"
#include "game/ui/base/SortChildren.h"
#include "runtime/render/Shapes.h"

namespace {

using halltest::childNames;
using halltest::HallHost;

// Tells whether an item is attached at the moment, not whether the hall knows it: culling detaches
// a view from the items layer while its record stays in sceneItems().
bool inLayer(const std::shared_ptr<ui::base::BaseFloor>& hall, const std::string& name) {
  return hall->itemsLayer()->getChildByName(name) != nullptr;
}

// Strip widths follow the screen the hall was built for. At 1280 the step is 1280 x 1.2 = 1536, so
// the 3800 px window needs three strips, and the last covers the remaining 3800 - 3072 = 728 px
// plus the 20 px overlap, 748.
TEST(HallViewTest, StripsCoverTheWidenedWindowAtTheBuildsScreenWidth) {
  struct Case {
    int screenW, screenH;
    std::vector<double> xs, widths;
  };
  const std::vector<Case> cases = {
      // strips of round(1920 x 1.2) = 2304 over a window of 3000 + 800, each 20 px wider than its piece
      {1920, 1080, {0, 2304}, {2324, 1516}},
      {1280, 720, {0, 1536, 3072}, {1556, 1556, 748}},
  };
  for (const auto& c : cases) {
    HallHost h("strips", c.screenW, c.screenH);
    auto hall = h.showHall<halltest::PlainHall>("test.hall.PlainHall");
    ASSERT_TRUE(hall->isBuilt());
    EXPECT_EQ(hall->scrollRect(), rt::Rectangle(0, 0, 3800, 1090));
    EXPECT_EQ(hall->maxX(), 3800);
    std::vector<double> xs, widths;
    for (const auto& s : hall->strips()) {
      xs.push_back(s.x);
      widths.push_back(s.width);
    }
    EXPECT_EQ(xs, c.xs) << c.screenW;
    EXPECT_EQ(widths, c.widths) << c.screenW;
    // The uncut background must not stay behind as a child next to the strips cut from it.
    EXPECT_FALSE(hall->getChildByName("bg"));
  }
}

// The hall's x is the negated left edge of the screen, and moving it changes nothing until
// update() does the culling. A detached strip keeps its entry and its view, so it can be attached
// again later.
TEST(HallViewTest, OnlyStripsNearTheScreenStayAttached) {
  HallHost h;
  auto hall = h.showHall();
  auto& strips = hall->strips();
  EXPECT_EQ(hall->bgLayer()->numChildren(), 2);
  hall->setX(-2500);  // screen 2500..4420: the first strip (0..2324) has left
  hall->update();
  EXPECT_FALSE(strips[0].view->parent());
  EXPECT_TRUE(strips[1].view->parent());
  EXPECT_FALSE(hall->bgLayer()->mouseEnabled());
}

// The expected names run from back to front, as the layer's children are drawn.
TEST(HallViewTest, FirstVisitOrdersStaticBehindMoversBehindTopWhateverTheTableOrder) {
  HallHost h;
  auto hall = h.showHall();
  EXPECT_EQ(childNames(*hall->itemsLayer()),
            (std::vector<std::string>{"plinthE", "plinthB", "crateD", "lamp1", "crateA", "shelf", "throne", "person3",
                                      "banner"}));
  // The items layer has to be the hall's last child, or a background layer would be drawn over the
  // objects.
  EXPECT_EQ(hall->getChildAt(hall->numChildren() - 1), hall->itemsLayer());
  EXPECT_EQ(hall->sceneItems().size(), 10u);  // farCrate is known but culled
  EXPECT_FALSE(inLayer(hall, "farCrate"));
}

// The window here is 900..3020, the screen's 1000..2920 plus 100 on either side. A crate reaches
// 40 px to each side of its x, so at 860 its right edge just touches 900 and counts as inside,
// while at 859 it ends at 899 and is out. Height plays no part, as the last two cases show.
TEST(HallViewTest, AttachWindowIsTheScreenWidenedBy100InXOnly) {
  HallHost h;
  auto hall = h.showHall<halltest::PlainHall>("test.hall.PlainHall", -1000);  // screen: hall x 1000..2920
  struct Case {
    const char* name;
    double x, y;
    bool attached;
  };
  const std::vector<Case> cases = {
      {"right edge on the window's left edge", 860, 800, true},
      {"one pixel further left", 859, 800, false},
      {"left edge on the window's right edge", 3060, 800, true},
      {"one pixel further right", 3061, 800, false},
      {"far above the screen", 1500, -3000, true},
      {"far below the screen", 1500, 9000, true},
  };
  for (const auto& c : cases) {
    auto crate = h.crate();
    crate->setName(c.name);
    hall->itemsLayer()->addChild(crate);
    hall->putItem(crate, {c.x, c.y});
  }
  hall->update();
  for (const auto& c : cases) EXPECT_EQ(inLayer(hall, c.name), c.attached) << c.name;
  // At -5000 every crate is outside the window, so the ones seen after the return were attached
  // again from their records. The second check must give the same answers as the first.
  hall->setX(-5000);
  hall->update();
  hall->setX(-1000);
  hall->update();
  for (const auto& c : cases) EXPECT_EQ(inLayer(hall, c.name), c.attached) << "back again: " << c.name;
}

// A record alone does not entitle the hall to move a view. Once a view sits in another parent,
// culling must neither detach it there nor pull it back when its old place scrolls into view.
TEST(HallViewTest, CullingLeavesObjectsThatTheHallDoesNotHold) {
  HallHost h;
  auto hall = h.showHall();
  ASSERT_TRUE(inLayer(hall, "person3"));
  // The child takes the character back to the tray and puts a crate on the shelf; then the hall scrolls away.
  h.tray->addChild(h.person3);
  auto shelf = std::dynamic_pointer_cast<halltest::Shelf>(hall->itemsLayer()->getChildByName("shelf"));
  auto crate = h.crate();
  crate->setName("onShelf");
  shelf->addChild(crate);
  hall->setX(-3400);
  hall->update();
  EXPECT_EQ(h.person3->parent(), h.tray);
  // The shelf leaves the layer as a whole, with the crate still its child, so what stands on it
  // comes back with it.
  EXPECT_EQ(crate->parent(), shelf);
  EXPECT_FALSE(inLayer(hall, "crateA"));
  EXPECT_FALSE(inLayer(hall, "shelf"));
  hall->setX(-400);
  hall->update();
  EXPECT_TRUE(inLayer(hall, "shelf"));
  EXPECT_EQ(h.person3->parent(), h.tray);
}

// Depth follows from both height and type. At y 1050 a cup stands in front of the movers but
// behind the top object banner, at y 500 it goes back among the static ones, and a bubble goes to
// the front of the movers although its y is only 120.
TEST(HallViewTest, PutDownObjectsTakeTheirPlaceByTheAttachRules) {
  HallHost h;
  auto hall = h.showHall();
  struct Case {
    const char* name;
    vo::ItemType type;
    double y;
    const char* inFrontOf;  // the child just behind it
    const char* behind;     // the child just in front of it ("" = frontmost)
  };
  const std::vector<Case> cases = {
      {"low on the floor", vo::ItemType::CUP, 1050, "person3", "banner"},
      {"high on the wall", vo::ItemType::CUP, 500, "plinthB", "crateD"},
      {"floating", vo::ItemType::BUBBLE, 120, "person3", "banner"},
  };
  for (const auto& c : cases) {
    auto crate = h.crate();
    crate->type = c.type;
    crate->setName(c.name);
    hall->itemsLayer()->addChild(crate);  // a drop puts it frontmost first
    hall->putItem(crate, {1200, c.y});
    auto& layer = *hall->itemsLayer();
    int i = layer.getChildIndex(crate.get());
    EXPECT_EQ(layer.getChildAt(i - 1)->name(), c.inFrontOf) << c.name;
    auto next = layer.getChildAt(i + 1);
    EXPECT_EQ(next ? next->name() : "", c.behind) << c.name;
    // Both the child and its record go, so that each case starts from the same order and no
    // earlier crate becomes a neighbour.
    layer.removeChild(crate);
    hall->removeItem(crate);
  }
}

// The first put-down appends a record, and a later one moves that same record instead of adding
// another. Only removeItem breaks the link, so the character's next put-down gets a new record.
TEST(HallViewTest, PutDownRecordsAndTheCharactersFreshRecord) {
  HallHost h;
  auto hall = h.showHall();
  auto crate = h.crate();
  hall->itemsLayer()->addChild(crate);
  hall->putItem(crate, {1200, 800});
  auto info = crate->getSceneInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(hall->sceneItems().back(), info);
  EXPECT_EQ(info->x, 1200);
  EXPECT_EQ(info->y, 800);
  hall->putItem(crate, {1300, 820});
  EXPECT_EQ(crate->getSceneInfo(), info);
  EXPECT_EQ(info->x, 1300);
  EXPECT_EQ(std::count(hall->sceneItems().begin(), hall->sceneItems().end(), info), 1);

  auto before = h.person3->getSceneInfo();
  ASSERT_TRUE(before);
  hall->removeItem(h.person3);
  EXPECT_FALSE(h.person3->getSceneInfo());
  EXPECT_EQ(std::count(hall->sceneItems().begin(), hall->sceneItems().end(), before), 0);
  hall->putItem(h.person3, {900, 950});
  auto after = h.person3->getSceneInfo();
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->x, 900);
}

// The clone is a different record with the same view, so the old one has to be found by its view.
// Both must not remain, or one object would have two places.
TEST(HallViewTest, UpdateSceneItemReplacesTheRecordOfTheSameView) {
  HallHost h;
  auto hall = h.showHall();
  auto old = h.person3->getSceneInfo();
  auto copy = old->clone();
  copy->x = 777;
  hall->updateSceneItem(copy);
  EXPECT_NE(std::find(hall->sceneItems().begin(), hall->sceneItems().end(), copy), hall->sceneItems().end());
  EXPECT_EQ(std::find(hall->sceneItems().begin(), hall->sceneItems().end(), old), hall->sceneItems().end());
}

TEST(HallViewTest, DraggingOverTheHallAnnouncesAllButCharactersAndCarts) {
  HallHost h;
  auto hall = h.showHall();
  int heard = 0;
  auto receiver = std::make_shared<int>();
  vo::Constant::moveListener()->addListener(events::msg::MOVE_CHECK, receiver, [&](core::Record& r) {
    EXPECT_TRUE(r.object("view"));
    ++heard;
  });
  struct Case {
    vo::ItemType type;
    int heard;
  };
  for (const Case c : {Case{vo::ItemType::CUP, 1}, Case{vo::ItemType::PERSON, 0}, Case{vo::ItemType::CART, 0}}) {
    // The counter starts afresh for each type, since the one listener hears all the cases.
    heard = 0;
    auto crate = h.crate();
    crate->type = c.type;
    vo::TouchedPointItem item;
    item.view = crate;
    hall->handleEnter(item);
    EXPECT_EQ(heard, c.heard) << static_cast<int>(c.type);
  }
}

// Dividing by the multiplier measured at the start, when the level is 0.8, makes the checks
// independent of the multiplier in force. The music drops to 0.2 during the introduction and
// returns to 0.8 after it.
TEST(HallViewTest, IntroductionOnlyOnTheFirstVisit) {
  HallHost h;
  auto sound = controller::sound::SoundCtrller::getInstance();
  // What is heard is the music level times the music multiplier.
  const double multi = sound->bgVolume() / 0.8;
  auto level = [&] { return sound->bgVolume() / multi; };
  auto hall = h.showHall();
  hall->onStart();
  EXPECT_DOUBLE_EQ(level(), 0.2);
  EXPECT_TRUE(sound->hasFx("FX_FIXTURE_INTRO"));
  h.g.host.step(3);  // the (silent) introduction ends
  EXPECT_DOUBLE_EQ(level(), 0.8);
  // 0.5 is neither the lowered nor the restored level, so a second introduction would show up
  // either way.
  sound->setBgVolume(0.5);
  hall->onStart();
  EXPECT_DOUBLE_EQ(level(), 0.5);

  auto plain = h.showHall<halltest::PlainHall>("test.hall.PlainHall");
  plain->onStart();
  EXPECT_DOUBLE_EQ(level(), 0.5);
}

// --- holder sorting -------------------------------------------------------------------------------------------

std::shared_ptr<rt::Sprite> block(const char* name, double bottom) {
  // The sprite stays at y 0 and the art is placed inside it, so `bottom` is the lower edge in the
  // holder's space: 300 gives a rectangle from 250 to 300.
  auto s = rt::makeShape({rt::filledShape(rt::ArtPrimitive::Kind::Rect, {0, bottom - 50, 40, 50}, 0xFF000000)});
  s->setName(name);
  return s;
}

// The mark adds no behaviour; being of this type is what sends a child to the back.
struct Marked : rt::Sprite, ui::base::SortChildren::StaticMark {};

// Each position is compared with all later ones and swapped when its bottom is greater. For 300,
// 100, 200, a swaps with b and then with c, giving b, c, a. The glide case counts n at 100 + 250 =
// 350, between 300 and 400, and the rounding case compares 301 with 300.
TEST(SortChildrenTest, ExchangeSortByBottom) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, double>> children;  // back to front; the last is the new child
    double moveBy;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"by bottom", {{"a", 300}, {"b", 100}, {"c", 200}}, 0, {"b", "c", "a"}},
      // not stable: the swap of a with c carries a past b, its equal
      {"equal bottoms end reversed", {{"a", 500}, {"b", 500}, {"c", 300}}, 0, {"c", "b", "a"}},
      {"equal bottoms alone stay", {{"a", 500}, {"b", 500}}, 0, {"a", "b"}},
      {"new child counted at its glide's end", {{"a", 300}, {"b", 400}, {"n", 100}}, 250, {"a", "n", "b"}},
      {"rounded to whole pixels", {{"a", 300.6}, {"n", 300.4}}, 0, {"n", "a"}},
  };
  for (const auto& c : cases) {
    auto holder = rt::makeObject<rt::Sprite>();
    std::shared_ptr<rt::DisplayObject> last;
    // The loop leaves `last` on the child added last, the one whose bottom sort() shifts by
    // moveBy.
    for (const auto& [n, b] : c.children) last = holder->addChild(block(n, b));
    ui::base::SortChildren::sort(holder, last, rt::Point(0, c.moveBy));
    EXPECT_EQ(childNames(*holder), c.expected) << c.what;
  }
}

TEST(SortChildrenTest, MarkedChildrenAndASingleChild) {
  auto holder = rt::makeObject<rt::Sprite>();
  auto marked = rt::makeObject<Marked>();
  // The marked sprite borrows a block's art to get a bottom of 100, lower on the screen than n's
  // 50. By bottoms alone the order would be n, m, a, so m in first place can only come from the
  // mark.
  marked->setArt(block("", 100)->art());
  marked->setName("m");
  holder->addChild(block("a", 500));
  holder->addChild(marked);
  auto n = holder->addChild(block("n", 50));
  // a marked child goes behind every unmarked one, whatever the bottoms
  ui::base::SortChildren::sort(holder, n);
  EXPECT_EQ(childNames(*holder), (std::vector<std::string>{"m", "n", "a"}));

  auto alone = rt::makeObject<rt::Sprite>();
  auto only = alone->addChild(block("only", 10));
  // With nothing to compare against, even a large shift leaves the only child where it is.
  ui::base::SortChildren::sort(alone, only, rt::Point(0, 900));
  EXPECT_EQ(alone->getChildAt(0), only);
}

}  // namespace
