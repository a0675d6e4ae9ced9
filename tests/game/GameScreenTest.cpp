// The game screen on the headless stage: hall entry, the curtain swap, hall scrolling, drag routing with several
// fingers, the tray lift and the effect clips. The halls are the fixture hall (3000 wide, crates, a no-go counter)
// behind every key, so that each case shows the screen's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/events/DragEvent.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/SelectPage.h"
#include "game/ui/ZhuanChang.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/Person.h"

namespace {

using halltest::Crate;
using screentest::ScreenHost;

TEST(GameScreenTest, EachHallOpensAtItsEntryPointEveryTime) {
  // At 1920 x 1080 the entry is the screen width minus the table's x, never right of -400.
  struct Case {
    int idx;
    const char* key;
    double x;
  };
  const Case cases[] = {{1, "ShiQian", -1220}, {2, "ShiQi", -400}, {3, "GuWenMing", -880}, {4, "DiGuo", -400},
                        {5, "WYFX", -780},     {6, "HHSD", -400},  {7, "GYGM", -1380}};
  ScreenHost h;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    h.enter(c.idx);
    ASSERT_EQ(h.app->storeName(), c.key);
    EXPECT_DOUBLE_EQ(h.hallX(), c.x);
    // Scrolled away and entered again: the entry point once more.
    h.app->scroller()->hardStep(-300);
    h.app->back2Hall();
    h.settle();
    if (h.app->inTransition()) {
      // The second leave waits for the rating prompt; it is answered at once on this desktop.
      h.g.host.step(5);
      h.settle();
    }
    h.enter(c.idx);
    EXPECT_DOUBLE_EQ(h.hallX(), c.x);
    EXPECT_DOUBLE_EQ(h.app->storeNightLayer()->getChildAt(0)->x(), c.x);
    h.app->back2Hall();
    h.settle();
  }
}

TEST(GameScreenTest, TheSevenHallsOpenAtTheirEntryPointsWithTheirWidths) {
  struct Case {
    int idx;
    double x;
    double width;
  };
  const Case cases[] = {{1, -1220, 4880}, {2, -400, 3894}, {3, -880, 4860}, {4, -400, 4340},
                        {5, -780, 6880},  {6, -400, 5890}, {7, -1380, 6880}};
  ScreenHost h(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idx);
    h.enter(c.idx);
    ASSERT_TRUE(h.app->curStore());
    EXPECT_DOUBLE_EQ(h.hallX(), c.x);
    EXPECT_DOUBLE_EQ(h.app->curStore()->getViewWidth(), c.width);
    EXPECT_DOUBLE_EQ(h.app->scroller()->minX(), 1920 - c.width);
    h.app->back2Hall();
    h.settle();
    h.g.host.step(5);
    h.settle();
  }
}

TEST(GameScreenTest, TheSwapStopsScrollAndLiftAndPlacesDragsBeforeTheHallGoes) {
  ScreenHost h;
  h.enter(1);
  auto hall = h.app->curStore();
  // A glide under way, the tray lifting, a finger dragging a crate.
  auto crate = h.crate("crateD");
  ASSERT_TRUE(crate);
  h.pick(5, crate);
  ASSERT_TRUE(h.inDragLayer(crate));
  h.g.host.touchDown(9, 1000, 300);
  h.g.host.touchMove(9, 960, 300);
  h.g.host.step();
  h.g.host.touchMove(9, 900, 300);
  h.g.host.touchUp(9, 900, 300);
  ASSERT_TRUE(h.app->scroller()->isTicking());
  h.app->storeLayer()->setY(0);
  ui::PersonPanel::getInstance()->openPanel();
  h.g.host.step();
  ASSERT_TRUE(h.app->isLifting());

  h.app->back2Hall();
  bool checked = false;
  h.app->curtain()->addEventListener(events::msg::ZHUAN_CHANG_MIDDLE, [&](rt::Event&) {
    // The screen's own handler ran first (it was installed first).
    checked = true;
    EXPECT_FALSE(h.app->scroller()->isTicking());
    EXPECT_FALSE(h.app->scroller()->hasHall());
    EXPECT_FALSE(h.app->isLifting());
    EXPECT_DOUBLE_EQ(h.app->lift(), 0);
    EXPECT_DOUBLE_EQ(h.app->storeLayer()->y(), 0);
    EXPECT_TRUE(h.app->dragList().empty());
    EXPECT_EQ(hall->parent(), nullptr);
    EXPECT_EQ(h.app->curStore(), nullptr);
  });
  h.settle();
  EXPECT_TRUE(checked);
  // The crate was placed in the hall it was dragged over, not lost with the drag layer.
  bool inOldHall = false;
  for (const auto& info : hall->sceneItems()) inOldHall |= info->view == crate;
  EXPECT_TRUE(inOldHall);
  EXPECT_EQ(h.app->storeName(), "");
  EXPECT_EQ(h.app->selectPage()->parent(), h.app->selectLayer());
  // The finger lifts later: nothing is left to end.
  h.g.host.touchUp(5, 500, 500);
  EXPECT_TRUE(h.app->dragList().empty());
}

TEST(GameScreenTest, OneTransitionAtATime) {
  ScreenHost h;
  h.selectBook(2);
  ASSERT_TRUE(h.app->inTransition());
  h.selectBook(5);  // during the curtain: ignored
  h.settle();
  EXPECT_EQ(h.app->storeName(), "ShiQi");
  h.app->back2Hall();
  h.app->back2Hall();  // a second back press during the curtain: ignored
  h.settle();
  EXPECT_EQ(h.app->roomCount(), 1);
  EXPECT_EQ(h.app->storeName(), "");
}

TEST(GameScreenTest, TwoFingersDragTwoCratesAndEachLiftPlacesOnlyItsOwn) {
  ScreenHost h;
  h.enter(2);  // hall at -400: screen x + 400 = hall x
  auto a = h.crate("crateA");
  auto d = h.crate("crateD");
  h.pick(1, a);
  h.pick(2, d);
  ASSERT_EQ(h.app->dragList().size(), 2u);
  rt::Point aAt = a->localToGlobal({0, 0});
  rt::Point dAt = d->localToGlobal({0, 0});
  h.g.host.touchMove(2, 1000, 700);
  EXPECT_NEAR(a->localToGlobal({0, 0}).x, aAt.x, 1e-9);
  EXPECT_GT(d->localToGlobal({0, 0}).x, dAt.x + 50);
  h.g.host.touchUp(1, 330, 760);
  EXPECT_FALSE(h.inDragLayer(a));
  EXPECT_TRUE(h.placedInHall(a));
  EXPECT_TRUE(h.inDragLayer(d));
  ASSERT_EQ(h.app->dragList().size(), 1u);
  EXPECT_EQ(h.app->dragList()[0]->view, d);
  // A lift of a finger that drags nothing changes nothing.
  h.g.host.touchDown(7, 960, 200);
  h.g.host.touchUp(7, 960, 200);
  EXPECT_EQ(h.app->dragList().size(), 1u);
  h.g.host.touchUp(2, 1000, 700);
  EXPECT_TRUE(h.app->dragList().empty());
  EXPECT_TRUE(h.placedInHall(d));
}

TEST(GameScreenTest, EdgeZonesSetTheAutoScrollSpeed) {
  struct Case {
    double x;
    double speed;
  };
  // Zones of 0.2 x 1920 = 384 px: 2 px/ms at the left edge, -2 at the right, 0 between the zones.
  const Case cases[] = {{0, 2}, {192, 1}, {384, 0}, {960, 0}, {1536, 0}, {1728, -1}, {1920, -2}};
  ScreenHost h;
  h.enter(2);
  auto a = h.crate("crateA");
  h.pick(1, a);
  for (const auto& c : cases) {
    h.g.host.touchMove(1, c.x, 500);
    EXPECT_NEAR(h.app->autoScrollSpeed(), c.speed, 1e-9) << c.x;
  }
  // Any finger's move sets the speed, dragging or not.
  h.g.host.touchDown(4, 960, 200);
  h.g.host.touchMove(4, 100, 200);
  EXPECT_GT(h.app->autoScrollSpeed(), 1);
  h.g.host.touchUp(4, 100, 200);
  h.g.host.step(60);  // that finger's slide and glide are over

  // Resting at the right edge zone, the hall keeps moving toward its right end, then stops hard there.
  h.g.host.touchMove(1, 1728, 500);
  double before = h.hallX();
  h.g.host.step();
  EXPECT_NEAR(h.hallX() - before, -1 * h.g.host.frameMs(), 1);  // the ticker counts whole ms
  h.g.host.step(200);
  EXPECT_DOUBLE_EQ(h.hallX(), h.app->storeInfo("ShiQi")->minX - 400);
  h.g.host.touchUp(1, 1728, 500);
}

TEST(GameScreenTest, ADropOnTheCounterIsPushedOutOfIt) {
  ScreenHost h;
  h.enter(2);
  auto a = h.crate("crateA");
  h.pick(1, a);
  // The counter covers hall x 1000..1200, y 600..700; at -400 that is screen x 600..800.
  h.g.host.touchMove(1, 700, 620);
  h.g.host.touchUp(1, 700, 620);
  h.g.host.step(100);
  rt::Point bottom = h.app->curStore()->itemsLayer()->globalToLocal(a->localToGlobal({0, 0}));
  EXPECT_TRUE(h.placedInHall(a));
  EXPECT_FALSE(bottom.x > 1000 && bottom.x < 1200 && bottom.y > 600 && bottom.y < 700) << bottom.x << "," << bottom.y;
}

TEST(GameScreenTest, CancelAndDeactivationEndDragsAndSlidesLikeALift) {
  for (bool deactivate : {false, true}) {
    SCOPED_TRACE(deactivate ? "deactivate" : "cancel");
    ScreenHost h;
    h.enter(1);
    auto d = h.crate("crateD");
    h.pick(3, d);
    h.g.host.touchDown(8, 1000, 300);
    h.g.host.touchMove(8, 990, 300);
    ASSERT_TRUE(h.app->scroller()->isSliding());
    if (deactivate) {
      h.stage.deactivate();
    } else {
      h.stage.pointerCancel(3);
      h.stage.pointerCancel(8);
    }
    EXPECT_TRUE(h.app->dragList().empty());
    EXPECT_TRUE(h.placedInHall(d));
    EXPECT_FALSE(h.app->scroller()->isSliding());
    // A new finger can slide again.
    h.g.host.touchDown(9, 1000, 300);
    EXPECT_TRUE(h.app->scroller()->isSliding());
    h.g.host.touchUp(9, 1000, 300);
  }
}

TEST(GameScreenTest, AnObjectAlreadyDraggedIsNotAddedTwice) {
  ScreenHost h;
  h.enter(2);
  auto a = h.crate("crateA");
  h.pick(1, a);
  ASSERT_EQ(h.app->dragList().size(), 1u);
  auto item = std::make_shared<vo::TouchedPointItem>();
  item->view = a;
  item->touchedId = 6;
  events::DragEvent again(events::msg::DRAG_START, item);
  a->dispatchEvent(again);
  EXPECT_EQ(h.app->dragList().size(), 1u);
  h.g.host.touchUp(1, 330, 760);
  EXPECT_TRUE(h.app->dragList().empty());
  EXPECT_FALSE(h.inDragLayer(a));
}

TEST(GameScreenTest, AnObjectTakenOffTheDragLayerEndsItsDragAtTheNextMove) {
  ScreenHost h;
  h.enter(2);
  auto a = h.crate("crateA");
  auto d = h.crate("crateD");
  h.pick(1, a);
  h.pick(2, d);
  h.app->dragLayer()->removeChild(a);
  h.g.host.touchMove(1, 900, 600);
  ASSERT_EQ(h.app->dragList().size(), 1u);
  EXPECT_EQ(h.app->dragList()[0]->view, d);
  h.g.host.touchUp(1, 900, 600);
  EXPECT_EQ(a->parent(), nullptr) << "its finger's lift does not bring it back";

  // With the last drag gone the edge zone scrolls the hall no more.
  h.app->dragLayer()->removeChild(d);
  h.g.host.touchMove(2, 1900, 600);
  EXPECT_TRUE(h.app->dragList().empty());
  EXPECT_LT(h.app->autoScrollSpeed(), 0);
  const double before = h.hallX();
  h.g.host.step(10);
  EXPECT_DOUBLE_EQ(h.hallX(), before);
  h.g.host.touchUp(2, 1900, 600);
}

TEST(GameScreenTest, ACharacterLetGoCloseAboveTheOpenTrayGoesBackIntoIt) {
  struct Case {
    double above;  // px above the tray's top edge where it is let go
    bool taken;
  };
  const Case cases[] = {{40, true}, {200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.above);
    ScreenHost h;
    h.enter(7);
    auto panel = ui::PersonPanel::getInstance();
    panel->openPanel();
    h.g.host.stepFor(200);
    auto p3 = panel->getPerson(3);
    ASSERT_TRUE(h.placedInHall(p3));
    const rt::Point grab = p3->localToGlobal({0, -40});
    h.g.host.touchDown(1, grab.x, grab.y);
    h.g.host.touchMove(1, grab.x + 30, grab.y);
    ASSERT_TRUE(h.inDragLayer(p3));
    const rt::Point target = panel->localToGlobal({100, -c.above});
    const rt::Point now = p3->localToGlobal({0, 0});
    const rt::Point finger{grab.x + 30 + target.x - now.x, grab.y + target.y - now.y};
    h.g.host.touchMove(1, finger.x, finger.y);
    h.g.host.touchUp(1, finger.x, finger.y);
    auto held = panel->held();
    EXPECT_EQ(std::count(held.begin(), held.end(), p3) == 1, c.taken);
    EXPECT_EQ(h.placedInHall(p3), !c.taken);
  }
}

TEST(GameScreenTest, TheTrayLiftGlidesAndTurnsBackWhereItStands) {
  ScreenHost h;
  h.enter(2);
  auto panel = ui::PersonPanel::getInstance();
  panel->openPanel();
  h.g.host.step();
  // 1.32 px per ms of the frame (the ticker counts whole ms).
  const double firstStep = h.app->lift();
  EXPECT_NEAR(firstStep, -1.32 * h.g.host.frameMs(), 1.32);
  EXPECT_TRUE(h.app->isLifting());
  EXPECT_DOUBLE_EQ(h.app->storeLayer()->y(), firstStep);
  // Closed half-way up, it goes back down from there.
  panel->closePanel();
  h.g.host.step();
  EXPECT_NEAR(h.app->lift(), 0, 2);
  h.g.host.stepFor(200);
  EXPECT_DOUBLE_EQ(h.app->lift(), 0);
  EXPECT_FALSE(h.app->isLifting());
  EXPECT_FALSE(h.app->isIdleWatching());
}

TEST(GameScreenTest, SlidingStretchesPastTheEndsAndSpringsBack) {
  ScreenHost h;
  h.enter(2);  // at -400, the left end
  const double factor = 400.0 / 1920;
  auto& s = *h.app->scroller();
  EXPECT_NEAR(s.factor(), factor, 1e-12);
  h.g.host.touchDown(1, 800, 300);
  h.g.host.touchMove(1, 900, 300);  // the step that crosses the end is taken in full
  EXPECT_DOUBLE_EQ(h.hallX(), -300);
  h.g.host.touchMove(1, 1000, 300);  // past it, a fifth of the finger's movement
  EXPECT_NEAR(h.hallX(), -300 + 100 * factor, 1e-9);
  h.g.host.touchMove(1, 9000, 300);
  EXPECT_DOUBLE_EQ(h.hallX(), 0);
  h.g.host.touchUp(1, 9000, 300);
  EXPECT_TRUE(s.isSpringing());
  // Only the spring-back moves the hall: no tick pulls it to the end at once.
  EXPECT_FALSE(s.isTicking());
  h.g.host.step();
  EXPECT_GT(h.hallX(), -400);
  h.g.host.stepFor(250);
  EXPECT_DOUBLE_EQ(h.hallX(), -400);
  EXPECT_DOUBLE_EQ(h.app->storeNightLayer()->getChildAt(0)->x(), -400);
  EXPECT_FALSE(s.isSpringing());
}

TEST(GameScreenTest, AFlickGlidesAtMostFourPxPerMsAndStopsHardAtTheEnd) {
  ScreenHost h;
  h.enter(1);  // at -1220, inside the range
  auto& s = *h.app->scroller();
  h.g.host.touchDown(1, 1000, 300);
  h.g.host.touchMove(1, 600, 300);
  h.g.host.step();
  h.g.host.touchUp(1, 600, 300);
  EXPECT_DOUBLE_EQ(s.speed(), -4);
  double before = h.hallX();
  h.g.host.step();
  EXPECT_LT(h.hallX(), before);
  EXPECT_NEAR(s.speed(), -4 * 0.8, 1e-9);
  h.g.host.step(60);
  EXPECT_FALSE(s.isTicking());
  EXPECT_EQ(s.speed(), 0);
  EXPECT_GE(h.hallX(), h.app->storeInfo("ShiQian")->minX - 400);

  // A finger that rests before lifting leaves little or no glide.
  h.g.host.touchDown(2, 1000, 300);
  h.g.host.touchMove(2, 900, 300);
  h.g.host.step(40);
  h.g.host.touchUp(2, 900, 300);
  EXPECT_LT(std::abs(s.speed()), 0.5);
}

TEST(GameScreenTest, TheTrayLiftsTheHallAndTakesCharactersBackCloseAboveIt) {
  ScreenHost h;
  h.enter(2);
  auto panel = ui::PersonPanel::getInstance();
  panel->openPanel();
  h.g.host.stepFor(200);
  EXPECT_DOUBLE_EQ(h.app->lift(), -113);
  EXPECT_DOUBLE_EQ(h.app->storeLayer()->y(), -113);
  EXPECT_DOUBLE_EQ(h.app->storeNightLayer()->y(), 0);
  EXPECT_TRUE(h.app->isIdleWatching());

  struct Case {
    double above;
    bool open;
    bool taken;
  };
  const Case cases[] = {{80, true, true}, {81, true, false}, {0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.above);
    if (c.open)
      panel->openPanel();
    else
      panel->closePanel();
    auto p = panel->getPerson(5);
    h.app->dragLayer()->addChild(p);
    rt::Point at = h.app->dragLayer()->globalToLocal(panel->localToGlobal({100, -c.above}));
    p->setX(at.x);
    p->setY(at.y);
    EXPECT_EQ(panel->handlePerson(p), c.taken);
    EXPECT_EQ(p->parent() != h.app->dragLayer(), c.taken);
  }
  // Ten quiet seconds with the tray open close it and bring the hall down.
  panel->openPanel();
  h.g.host.stepFor(11000);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_DOUBLE_EQ(h.app->lift(), 0);
}

TEST(GameScreenTest, CharactersComeFromTheTrayByNumber) {
  ScreenHost h;
  auto panel = ui::PersonPanel::getInstance();
  for (int n : {1, 17, 20}) {
    auto p = panel->getPerson(n);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->number(), n);
    EXPECT_EQ(p->type, vo::ItemType::PERSON);
    EXPECT_EQ(vo::SceneItemInfo::personLookup()(n), p);
  }
  EXPECT_EQ(panel->getPerson(0), nullptr);
  EXPECT_EQ(panel->getPerson(21), nullptr);
  // The industrial hall's residents are 1, 3 and 19; the fixture table places character 3. On the first entry
  // the residents leave the tray and the others stay in it.
  h.enter(7);
  auto p3 = panel->getPerson(3);
  EXPECT_TRUE(h.placedInHall(p3));
  EXPECT_EQ(p3->parent(), h.app->curStore()->itemsLayer());
  auto held = panel->held();
  for (int n : {1, 3, 19}) EXPECT_EQ(std::count(held.begin(), held.end(), panel->getPerson(n)), 0) << n;
  EXPECT_EQ(held.size(), 17u);
  // Picked up in the hall and dropped on its floor, it stays in the hall.
  h.pick(1, p3);
  ASSERT_TRUE(h.inDragLayer(p3));
  h.g.host.touchMove(1, 900, 900);
  h.g.host.touchUp(1, 900, 900);
  EXPECT_TRUE(h.placedInHall(p3));
}

TEST(GameScreenTest, EffectClipsLeaveTheEffectLayerWhenTheyEnd) {
  ScreenHost h;
  h.enter(2);
  for (const char* type : {events::msg::SHOW_SMOKE, events::msg::SHOW_DUAN_ZAO_ANI}) {
    SCOPED_TRACE(type);
    events::ExEvent e(type, core::Record().set("pt", rt::Point{500, 500}), true);
    h.app->curStore()->dispatchEvent(e);
    ASSERT_EQ(h.app->effectLayer()->numChildren(), 1);
    h.g.host.step(40);
    EXPECT_EQ(h.app->effectLayer()->numChildren(), 0);
  }
}

}  // namespace

namespace {

TEST(GameScreenTest, AFoodEatenWhileDraggedLeavesTheDragAtItsFingersNextMoveAndRespawns) {
  ScreenHost h;
  h.enter(2);
  auto food = rt::Library::instance().createAs<ui::base::FoodItem>("ui.base.FoodItem");
  ASSERT_TRUE(food);
  // Put on the hall's floor as a drop would.
  h.app->dragLayer()->addChild(food);
  food->setX(900);
  food->setY(900);
  vo::TouchedPointItem put;
  put.view = food;
  h.app->curStore()->handleDrop(put);
  ASSERT_TRUE(h.placedInHall(food));
  std::vector<std::shared_ptr<rt::DisplayObject>> heard;  // the food hub: the food while dragged, null when let go
  auto receiver = std::make_shared<int>(0);
  vo::GameData::foodListener()->addListener(receiver, [&](core::Record& r) { heard.push_back(r.object("obj")); });

  h.pick(1, food);
  ASSERT_TRUE(h.inDragLayer(food));
  h.g.host.touchMove(1, 800, 600);
  ASSERT_FALSE(heard.empty());
  food->doEat();  // a character takes it from the finger
  heard.clear();
  h.g.host.touchMove(1, 820, 600);
  EXPECT_TRUE(h.app->dragList().empty());
  EXPECT_TRUE(food->isReborning()) << "an eaten food comes back at its birth place";
  EXPECT_EQ(std::count(heard.begin(), heard.end(), nullptr), 0) << "no DragStop";
  const double x = food->x(), y = food->y();
  h.g.host.touchUp(1, 820, 600);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), nullptr), 0) << "its finger's lift places nothing";
  EXPECT_EQ(food->x(), x);
  EXPECT_EQ(food->y(), y);
}

TEST(GameScreenTest, AnObjectAShelfLetsGoIsPlacedButNeverOfferedBackToThatShelf) {
  ScreenHost h;
  h.enter(2);
  std::shared_ptr<halltest::Shelf> shelf;
  for (const auto& info : h.app->curStore()->sceneItems())
    if (info->view->name() == "shelf") shelf = std::dynamic_pointer_cast<halltest::Shelf>(info->view);
  ASSERT_TRUE(shelf);
  auto crate = h.crate("crateA");
  vo::TouchedPointItem onto;
  onto.view = crate;
  shelf->handleDrop(onto);
  ASSERT_EQ(crate->parent(), shelf);
  ASSERT_EQ(shelf->taken, 1);
  // The shelf lets go of it where it stands, over its own board: the hall places it on the floor.
  crate->releaseSelf(shelf);
  EXPECT_EQ(shelf->taken, 1);
  EXPECT_EQ(crate->parent(), h.app->curStore()->itemsLayer());
  EXPECT_TRUE(h.placedInHall(crate));
  EXPECT_TRUE(h.app->dragList().empty());
}

TEST(GameScreenTest, ADraggedObjectRidesTheDragOffsetAboveTheFingerOnDenseScreens) {
  struct Case {
    double dpi;
    double offset;  // design px the object rises above where it lay
  };
  const Case cases[] = {{72, 0}, {144, -20}, {216, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    gametest::GameOptions o;
    o.dpi = c.dpi;
    ScreenHost h(true, o);
    h.enter(2);
    auto crate = h.crate("crateD");
    const rt::Point lay = crate->localToGlobal({0, 0});
    const rt::Point finger = crate->localToGlobal({0, -40});
    h.pick(1, crate);
    ASSERT_TRUE(h.inDragLayer(crate));
    rt::Point at = crate->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, lay.x, 1e-9);
    EXPECT_NEAR(at.y, lay.y + c.offset, 1e-9);
    // Then it follows the finger (from where it pressed) at that distance.
    h.g.host.touchMove(1, finger.x + 80, finger.y + 70);
    at = crate->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, lay.x + 80, 1e-9);
    EXPECT_NEAR(at.y, lay.y + 70 + c.offset, 1e-9);
    h.g.host.touchUp(1, finger.x + 80, finger.y + 70);
  }
}

TEST(GameScreenTest, ASwapDuringASpringBackLeavesBothHallsWhereTheyBelong) {
  ScreenHost h;
  h.enter(2);  // at -400, the left end
  auto hall = h.app->curStore();
  h.g.host.touchDown(1, 800, 300);
  h.g.host.touchMove(1, 900, 300);
  h.g.host.touchMove(1, 1500, 300);
  ASSERT_GT(h.hallX(), -400);
  h.app->back2Hall();
  // The finger lifts just before the curtain closes: the 0.2 s spring-back is still on at the swap.
  while (h.app->curtain()->ani()->alpha() < 0.9) h.g.host.step();
  h.g.host.touchUp(1, 1500, 300);
  ASSERT_TRUE(h.app->scroller()->isSpringing());
  for (int i = 0; i < 10 && hall->parent(); ++i) h.g.host.step();
  ASSERT_EQ(hall->parent(), nullptr);
  const double left = hall->x();
  ASSERT_GT(left, -400) << "the swap came before the spring-back's end";
  EXPECT_FALSE(h.app->scroller()->isSpringing());
  h.settle();
  h.g.host.stepFor(500);
  EXPECT_EQ(hall->x(), left) << "nothing moves a hall that has gone";
  // Entered again, it opens at its entry point and stays there.
  h.enter(2);
  h.g.host.stepFor(500);
  EXPECT_DOUBLE_EQ(h.hallX(), -400);
  EXPECT_DOUBLE_EQ(h.app->storeNightLayer()->getChildAt(0)->x(), -400);
}

}  // namespace
