// Each hall shows the characters where the child left them there: the tray's snapshot taken when a hall is left
// and put back when it is entered again, played through the game screen (enter, move characters, leave, come back).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/GameScreenFixture.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/ZhuanChang.h"
#include "game/ui/base/Person.h"
#include "game/ui/stores/HallTable.h"

namespace {

using ui::base::Person;

class SnapHost : public screentest::ScreenHost {
 public:
  SnapHost() : panel(ui::PersonPanel::getInstance()) {}

  std::shared_ptr<Person> person(int n) const { return panel->getPerson(n); }
  rt::Point onScreen(const std::shared_ptr<rt::DisplayObject>& obj, rt::Point local = {0, 0}) const {
    return obj->localToGlobal(local);
  }
  bool inRow(const std::shared_ptr<Person>& p) const {
    auto row = panel->held();
    return std::find(row.begin(), row.end(), p) != row.end();
  }
  void openTray() {
    if (panel->isOpen()) return;
    rt::Rectangle b = panel->getChildByName("btn")->getBounds(&stage);
    g.host.tap(90, b.x + b.width / 2, b.y + b.height / 2);
    g.host.stepFor(400);
  }
  // The row character standing nearest the screen's middle.
  std::shared_ptr<Person> middle() const {
    auto row = panel->held();
    const double mid = stage.stageWidth() / 2.0;
    return *std::min_element(row.begin(), row.end(), [&](const auto& a, const auto& b) {
      return std::abs(onScreen(a).x - mid) < std::abs(onScreen(b).x - mid);
    });
  }
  // Scrolls the open row with a finger below the characters' feet until `p` stands near the screen's middle.
  void scrollToMiddle(const std::shared_ptr<Person>& p) {
    const double y = onScreen(panel, {0, ui::PersonPanel::ROW_Y + 40}).y;
    for (int tries = 0; tries < 10; ++tries) {
      const double dx = stage.stageWidth() / 2.0 - onScreen(p).x;
      if (std::abs(dx) < ui::PersonPanel::SLOT) return;
      const double step = std::clamp(dx, -600.0, 600.0);
      g.host.touchDown(80, 960 - step / 2, y);
      g.host.touchMove(80, 960 - step / 2 + 1, y);
      g.host.touchMove(80, 960 + step / 2, y);
      g.host.touchUp(80, 960 + step / 2, y);
      g.host.stepFor(1500);
    }
  }
  // A finger takes the character from the open tray or the hall and carries it so that its feet are at the screen
  // point `to`; it lets go there unless `hold`.
  void carry(const std::shared_ptr<Person>& p, rt::Point to, bool hold = false, int id = 7) {
    if (inRow(p)) {
      openTray();
      scrollToMiddle(p);
    }
    const rt::Point at = onScreen(p, {0, -60});
    const rt::Point lifted{at.x + 1, at.y - 100};
    g.host.touchDown(id, at.x, at.y);
    g.host.touchMove(id, lifted.x, lifted.y);
    g.host.step();
    EXPECT_TRUE(inDragLayer(p)) << p->name();
    // From the first move of the drag on, the character keeps its offset to the finger.
    g.host.touchMove(id, lifted.x, lifted.y - 10);
    const rt::Point finger = to + (rt::Point{lifted.x, lifted.y - 10} - onScreen(p));
    g.host.touchMove(id, finger.x, finger.y);
    g.host.step();
    if (hold) return;
    g.host.touchUp(id, finger.x, finger.y);
    g.host.stepFor(2000);
  }
  // Carries the character onto the hall's floor and lets it rest there.
  void putOnFloor(const std::shared_ptr<Person>& p, double screenX) {
    carry(p, {screenX, 600});
    ASSERT_TRUE(placedInHall(p)) << p->name();
  }
  // The character stands on the shown hall's floor at the hall point `at`.
  void expectOnFloorAt(const std::shared_ptr<Person>& p, rt::Point at) const {
    EXPECT_TRUE(placedInHall(p));
    EXPECT_EQ(p->parent(), app->curStore()->itemsLayer());
    EXPECT_DOUBLE_EQ(p->x(), at.x);
    EXPECT_DOUBLE_EQ(p->y(), at.y);
  }
  std::shared_ptr<vo::SceneItemInfo> record(const std::shared_ptr<Person>& p) const {
    for (const auto& info : app->curStore()->sceneItems())
      if (info->view == p) return info;
    return nullptr;
  }
  std::shared_ptr<rt::DisplayObjectContainer> exhibit(const std::string& name) const {
    for (const auto& info : app->curStore()->sceneItems())
      if (info->view->name() == name) return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(info->view);
    return nullptr;
  }
  const ui::PersonSnapshot& snapshot(const std::string& key) const { return app->personInfos().at(key); }
  // Runs `fn` once, at the next transition's swap: just before the game screen swaps, or just after it.
  void atSwap(std::function<void()> fn, bool after = false) {
    auto id = std::make_shared<rt::ListenerId>(0);
    rt::EventDispatcher* curtain = app->curtain().get();
    *id = curtain->addEventListener(
        events::msg::ZHUAN_CHANG_MIDDLE,
        [fn = std::move(fn), id, curtain](rt::Event&) {
          curtain->removeEventListener(events::msg::ZHUAN_CHANG_MIDDLE, *id);
          fn();
        },
        false, after ? -1 : 1);
  }
  // Leaves the hall shown for the selection page and enters hall `idx`.
  void moveTo(int idx) {
    leave();
    enter(idx);
  }

  std::shared_ptr<ui::PersonPanel> panel;
};

bool lists(const ui::PersonSnapshot& s, const std::shared_ptr<Person>& p, bool inCur) {
  if (inCur) return std::any_of(s.cur.begin(), s.cur.end(), [&](const auto& r) { return r.view == p; });
  return std::any_of(s.others.begin(), s.others.end(), [&](const auto& r) { return r.view == p; });
}

std::vector<int> numbers(const std::vector<std::shared_ptr<Person>>& row) {
  std::vector<int> out;
  for (const auto& p : row) out.push_back(p->number());
  return out;
}

// The hall key and button index of the first hall that leaves character n out of the tray on its first visit.
int hallWithResident(int n) {
  const auto& keys = GameApp::bookKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto& r = ui::stores::hallRow(keys[i])->residents;
    if (std::find(r.begin(), r.end(), n) != r.end()) return static_cast<int>(i) + 1;
  }
  return 0;
}

TEST(PersonPanelSnapshotTest, ASeatedCharacterComesBackToItsSeatAndDepth) {
  SnapHost h;
  h.enter(2);
  auto p = h.middle();
  h.putOnFloor(p, 700);
  // A seat takes it off the floor, behind what the seat already shows.
  auto seat = h.exhibit("shelf");
  ASSERT_TRUE(seat);
  auto crate = h.crate("crateD");
  h.app->curStore()->removeItem(crate);
  seat->addChild(crate);
  h.app->curStore()->removeItem(p);
  seat->addChildAt(p, 0);
  // Still gliding onto its seat when the hall is left: it is saved where the glide ends.
  p->setX(30 - 2000);
  p->setY(-160);
  p->moveTo(30, -160);
  const int seatChildren = seat->numChildren();

  h.leave();
  EXPECT_NE(seat->getChildAt(0), p) << "a placeholder keeps its seat meanwhile";
  EXPECT_EQ(seat->numChildren(), seatChildren);
  h.enter(3);
  ASSERT_TRUE(h.inRow(p));
  h.putOnFloor(p, 1200);
  const auto elsewhere = h.record(p);
  ASSERT_TRUE(elsewhere);
  const rt::Point there{elsewhere->x, elsewhere->y};

  h.moveTo(2);
  EXPECT_EQ(p->parent(), seat);
  EXPECT_EQ(seat->getChildIndex(p.get()), 0);
  EXPECT_EQ(seat->numChildren(), seatChildren) << "the placeholder is gone";
  EXPECT_DOUBLE_EQ(p->x(), 30);
  EXPECT_DOUBLE_EQ(p->y(), -160);
  EXPECT_FALSE(h.inRow(p));

  // In the other hall it is back where it was left there.
  h.moveTo(3);
  h.expectOnFloorAt(p, there);
}

TEST(PersonPanelSnapshotTest, AFloorCharacterMovedInAnotherHallIsBackAtItsSavedPlace) {
  SnapHost h;
  h.enter(2);
  auto p = h.middle();
  h.putOnFloor(p, 700);
  const auto rec = h.record(p);
  const rt::Point here{rec->x, rec->y};

  h.moveTo(3);
  ASSERT_TRUE(h.inRow(p));
  h.putOnFloor(p, 1300);
  ASSERT_NE(p->x(), here.x);

  h.moveTo(2);
  h.expectOnFloorAt(p, here);
  EXPECT_EQ(p->getSceneInfo(), h.record(p)) << "the hall and the character share one record";
  EXPECT_FALSE(h.inRow(p));
}

TEST(PersonPanelSnapshotTest, TheRowComesBackInItsOrderAndCentred) {
  SnapHost h;
  h.enter(2);
  // A character put back at the row's far left changes the row's order; then the row is scrolled off centre.
  auto p = h.middle();
  h.carry(p, {h.onScreen(h.panel->personList(), {40, 0}).x, h.onScreen(h.panel, {0, -20}).y});
  ASSERT_TRUE(h.inRow(p));
  const auto order = numbers(h.panel->held());
  ASSERT_FALSE(std::is_sorted(order.begin(), order.end()));
  h.scrollToMiddle(h.panel->held().back());

  h.moveTo(3);
  ASSERT_NE(numbers(h.panel->held()), order);
  h.moveTo(2);
  EXPECT_EQ(numbers(h.panel->held()), order);
  h.g.host.stepFor(1000);
  const auto& slots = h.panel->slots();
  ASSERT_EQ(slots.size(), order.size());
  EXPECT_NEAR(slots.front().view->x() + slots.back().view->x(), h.panel->screenWidth(), 1e-9);
  for (std::size_t i = 1; i < slots.size(); ++i)
    EXPECT_NEAR(slots[i].view->x() - slots[i - 1].view->x(), ui::PersonPanel::SLOT, 1e-9) << i;
  EXPECT_FALSE(h.panel->isOpen());
}

TEST(PersonPanelSnapshotTest, AFirstVisitFillsTheTrayWithEveryoneButTheResidentsInNumberOrder) {
  SnapHost h;
  // Someone is left standing in the stone-age hall first: a first visit elsewhere takes it into the tray too.
  h.enter(2);
  auto p = h.middle();
  h.putOnFloor(p, 700);
  for (int idx : {1, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE(idx);
    h.moveTo(idx);
    std::vector<int> expected;
    const auto& residents = ui::stores::hallRow(GameApp::bookKeys()[idx - 1])->residents;
    for (int n = Person::FIRST; n <= Person::LAST; ++n)
      if (std::find(residents.begin(), residents.end(), n) == residents.end()) expected.push_back(n);
    EXPECT_EQ(numbers(h.panel->held()), expected);
  }
}

TEST(PersonPanelSnapshotTest, CharacterSeventeenStaysInTheTrayOfTheRenaissanceHall) {
  SnapHost h;
  auto p17 = h.person(17);
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    h.enter(5);
    EXPECT_TRUE(h.inRow(p17));
    EXPECT_TRUE(p17->stage());
    h.leave();
  }
}

TEST(PersonPanelSnapshotTest, ASleepingCharacterWakesNowhereButItsStatusComesBack) {
  struct Case {
    int saved;
    int restored;
  };
  for (const Case c : {Case{Person::SLEEP, Person::SLEEP}, Case{Person::HAPPY, Person::NORMAL}}) {
    SCOPED_TRACE(c.saved);
    SnapHost h;
    h.enter(2);
    auto p = h.middle();
    h.putOnFloor(p, 700);
    p->setStatus(c.saved);
    h.moveTo(3);
    h.putOnFloor(p, 1300);  // carried and let go there: it ends NORMAL
    ASSERT_EQ(p->status(), Person::NORMAL);
    h.moveTo(2);
    EXPECT_EQ(p->status(), c.restored);
  }
}

TEST(PersonPanelSnapshotTest, ACharacterPutBackIntoTheTrayIsSavedInTheRowOnly) {
  SnapHost h;
  h.enter(2);
  auto p = h.middle();
  h.putOnFloor(p, 700);
  h.openTray();
  h.carry(p, {h.stage.stageWidth() / 2.0, h.onScreen(h.panel, {0, -20}).y});
  ASSERT_TRUE(h.inRow(p));
  h.leave();
  EXPECT_TRUE(lists(h.snapshot("ShiQi"), p, true));
  EXPECT_FALSE(lists(h.snapshot("ShiQi"), p, false));
}

TEST(PersonPanelSnapshotTest, ACharacterStandingInAnotherHallIsNotSavedOnThisOnesFloor) {
  SnapHost h;
  h.enter(2);
  auto p = h.middle();
  const int idx = hallWithResident(p->number());
  ASSERT_NE(idx, 0);
  ASSERT_NE(idx, 2);
  h.putOnFloor(p, 700);
  // The next hall leaves it out of its tray: it still stands in the stone-age hall with that hall's record.
  h.moveTo(idx);
  EXPECT_FALSE(h.inRow(p));
  EXPECT_FALSE(h.placedInHall(p));
  h.leave();
  EXPECT_FALSE(lists(h.snapshot(GameApp::bookKeys()[idx - 1]), p, false));
  h.enter(idx);
  h.moveTo(2);
  EXPECT_TRUE(h.placedInHall(p));
  EXPECT_EQ(p->parent(), h.app->curStore()->itemsLayer());
}

TEST(PersonPanelSnapshotTest, ACharacterLetGoInTheAirAtTheSwapFallsNoFurtherInTheRowOrBackInTheHall) {
  SnapHost h;
  h.enter(2);
  auto p = h.middle();
  // Still held over the hall's counter when the curtain closes: the swap lets it go there, and it glides out of
  // the counter's bottom edge.
  ASSERT_FALSE(h.app->curStore()->disableAreas().empty());
  const rt::Rectangle counter = h.app->curStore()->disableAreas().front().rect;
  const rt::Point over{counter.x + counter.width / 2, counter.y + counter.height / 2};
  h.carry(p, h.app->curStore()->localToGlobal(over), true);
  h.leave();
  const auto& others = h.snapshot("ShiQi").others;
  auto saved = std::find_if(others.begin(), others.end(), [&](const auto& r) { return r.view == p; });
  ASSERT_NE(saved, others.end());
  ASSERT_TRUE(saved->sinfo);
  const rt::Point landed{saved->sinfo->x, saved->sinfo->y};
  EXPECT_GE(landed.y, counter.bottom()) << "out of the counter";
  // In the tray of the selection page it stands at its place in the row and stays there.
  ASSERT_TRUE(h.inRow(p));
  const double y = p->y();
  h.g.host.stepFor(1000);
  EXPECT_DOUBLE_EQ(p->y(), y);
  // Back in the hall it stands where it landed, and stays there.
  h.enter(2);
  h.g.host.stepFor(1000);
  h.expectOnFloorAt(p, landed);
}

TEST(PersonPanelSnapshotTest, EnteringAHallStopsTheTraySlideAndTheGlideStartedAtTheSwap) {
  SnapHost h;
  h.enter(2);
  h.openTray();
  // Just before the swap a character joins the row (the row starts gliding) and the tray starts a slide.
  h.atSwap([&] {
    h.panel->addPerson(h.person(11));
    ASSERT_TRUE(h.panel->isGliding());
    h.panel->closePanel();
    h.panel->openPanel();
  });
  // The row is whole again at once, with nothing gliding.
  h.atSwap(
      [&] {
        EXPECT_FALSE(h.panel->isGliding());
        EXPECT_EQ(h.panel->slots().size(), h.panel->held().size());
      },
      true);
  h.leave();
  EXPECT_FALSE(h.panel->isGliding());
  EXPECT_FALSE(h.panel->isOpen());
  EXPECT_DOUBLE_EQ(h.panel->y(), ui::PersonPanel::HIDE_Y);
  const auto& slots = h.panel->slots();
  std::vector<double> xs;
  for (const auto& s : slots) xs.push_back(s.view->x());
  h.g.host.stepFor(1000);
  for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_DOUBLE_EQ(slots[i].view->x(), xs[i]) << i;
  EXPECT_FALSE(h.panel->isOpen()) << "no slide ends later";
  EXPECT_DOUBLE_EQ(h.panel->y(), ui::PersonPanel::HIDE_Y);
  EXPECT_DOUBLE_EQ(h.app->lift(), 0);
  EXPECT_NEAR(slots.front().view->x() + slots.back().view->x(), h.panel->screenWidth(), 1e-9);
}

}  // namespace
