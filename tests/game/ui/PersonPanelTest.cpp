// The character tray on the game screen: opening it with its button, scrolling its row and pulling characters out
// with fingers, the glides that close gaps and bring the row back to the screen, and taking characters back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/GameScreenFixture.h"
#include "game/controller/AdmobController.h"
#include "game/controller/ServicesSupport.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/Person.h"
#include "game/xtens/admob/NexoAdmob.h"

namespace {

using screentest::ScreenHost;

class TrayHost : public ScreenHost {
 public:
  explicit TrayHost(const gametest::GameOptions& o = {}) : ScreenHost(true, o), panel(ui::PersonPanel::getInstance()) {
    enter(2);
  }

  rt::Point onScreen(const std::shared_ptr<rt::DisplayObject>& obj, rt::Point local = {0, 0}) const {
    return obj->localToGlobal(local);
  }
  // Presses the tray's button and lets the slide end.
  void pressButton() {
    auto btn = panel->getChildByName("btn");
    rt::Rectangle b = btn->getBounds(&stage);
    g.host.tap(90, b.x + b.width / 2, b.y + b.height / 2);
    g.host.stepFor(400);
  }
  void open() {
    pressButton();
    ASSERT_TRUE(panel->isOpen());
  }
  // The row character standing nearest the screen's middle.
  std::shared_ptr<ui::base::Person> middle() const {
    auto row = panel->held();
    return *std::min_element(row.begin(), row.end(), [&](const auto& a, const auto& b) {
      const double mid = stage.stageWidth() / 2.0;
      return std::abs(onScreen(a).x - mid) < std::abs(onScreen(b).x - mid);
    });
  }
  // A point on the character's body.
  rt::Point body(const std::shared_ptr<ui::base::Person>& p) const { return onScreen(p, {0, -60}); }
  // A point of the open tray below the characters' feet, on no character.
  rt::Point floor(double x) const { return {x, onScreen(panel, {0, ui::PersonPanel::ROW_Y + 40}).y}; }
  double rowLeft() const { return panel->slots().front().view->x() - ui::PersonPanel::HALF_SLOT; }
  // Pulls the character out of the row and lets it go in the hall.
  void pullOut(const std::shared_ptr<ui::base::Person>& p, int id) {
    rt::Point at = body(p);
    g.host.touchDown(id, at.x, at.y);
    g.host.touchMove(id, at.x, at.y - 200);
    g.host.touchMove(id, 900, 400);
    g.host.touchUp(id, 900, 400);
    g.host.stepFor(2000);
  }

  std::shared_ptr<ui::PersonPanel> panel;
};

TEST(PersonPanelTest, AFingerPullsOutOrScrollsOnlyPastThirtyPx) {
  struct Case {
    const char* name;
    double dx, dy;
    bool pulledOut, scrolled;
  };
  const Case cases[] = {
      {"30 px up", 0, -30, false, false},   {"31 px up", 0, -31, true, false},   {"31 px down", 0, 31, true, false},
      {"30 px aside", 30, 0, false, false}, {"31 px aside", 31, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrayHost h;
    h.open();
    auto p = h.middle();
    const double x0 = p->x();
    const rt::Point at = h.body(p);
    h.g.host.touchDown(1, at.x, at.y);
    h.g.host.touchMove(1, at.x + c.dx, at.y + c.dy);
    EXPECT_EQ(h.inDragLayer(p), c.pulledOut);
    auto row = h.panel->held();
    EXPECT_EQ(std::count(row.begin(), row.end(), p) == 0, c.pulledOut);
    // The finger goes 5 px back: it scrolls the row only if it already did.
    h.g.host.touchMove(1, at.x + c.dx - 5, at.y + c.dy);
    if (!c.pulledOut) {
      EXPECT_DOUBLE_EQ(p->x(), c.scrolled ? x0 - 5 : x0);
    }
    // Once scrolling, the finger can no longer pull its character out.
    h.g.host.touchMove(1, at.x + c.dx - 5, at.y + c.dy + 200);
    EXPECT_EQ(h.inDragLayer(p), c.pulledOut || !c.scrolled);
    h.g.host.touchUp(1, at.x, at.y + 200);
  }
}

TEST(PersonPanelTest, AScrollingFingerBlocksTheOthers) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  const rt::Point f = h.floor(700);
  h.g.host.touchDown(1, f.x, f.y);  // on no character: this finger scrolls
  const rt::Point at = h.body(p);
  h.g.host.touchDown(2, at.x, at.y);
  h.g.host.touchMove(2, at.x, at.y - 200);
  EXPECT_FALSE(h.inDragLayer(p)) << "no pull-out while another finger scrolls";
  const double x0 = p->x();
  h.g.host.touchMove(2, at.x + 100, at.y - 200);
  EXPECT_DOUBLE_EQ(p->x(), x0) << "nor a scroll";
  h.g.host.touchMove(1, f.x + 50, f.y);
  EXPECT_DOUBLE_EQ(p->x(), x0 + 50);
  h.g.host.touchUp(1, f.x + 50, f.y);
  h.g.host.touchUp(2, at.x, at.y);
}

TEST(PersonPanelTest, PastEitherEndTheRowFollowsAtAThirdAndGlidesBack) {
  struct Case {
    const char* name;
    double over;       // px of finger past the end
    double restsFrom;  // px from the screen edge where the row end rests after the glide
  };
  // 0.3 x 150 = 45 px of gap glides back to 20; 0.3 x 110 = 33 stays.
  const Case cases[] = {{"45 px gap", 150, 20}, {"33 px gap", 110, 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrayHost h;
    h.open();
    ASSERT_GT(h.panel->rowWidth(), h.panel->screenWidth());
    const rt::Point f = h.floor(100);
    const double toEnd = -h.rowLeft();
    h.g.host.touchDown(1, f.x, f.y);
    h.g.host.touchMove(1, f.x + 1, f.y);  // a step inside the row is taken in full
    h.g.host.touchMove(1, f.x + 1 + toEnd - 1, f.y);
    EXPECT_NEAR(h.rowLeft(), 0, 1e-9);
    h.g.host.touchMove(1, f.x + toEnd + c.over, f.y);
    EXPECT_NEAR(h.rowLeft(), 0.3 * c.over, 1e-9);
    h.g.host.touchUp(1, f.x + toEnd + c.over, f.y);
    h.g.host.stepFor(1000);
    EXPECT_NEAR(h.rowLeft(), c.restsFrom, 1e-9);
    EXPECT_FALSE(h.panel->isGliding());
  }
}

TEST(PersonPanelTest, ANarrowRowGlidesBackToTheMiddleOnlyWhenMoreThanTwentyPxOff) {
  TrayHost h;
  h.open();
  int id = 10;
  while (h.panel->held().size() > 7) h.pullOut(h.middle(), id++);
  const double width = h.panel->rowWidth();
  ASSERT_DOUBLE_EQ(width, 7 * ui::PersonPanel::SLOT);
  const double centred = (h.panel->screenWidth() - width) / 2;
  EXPECT_NEAR(h.rowLeft(), centred, 1e-9) << "the gaps closed by re-centring";
  struct Case {
    double move;  // finger px; the row follows at 0.3 as both its ends are off the screen edges
    double rests;
  };
  for (const Case c : {Case{60, centred + 18}, Case{100, centred}}) {
    SCOPED_TRACE(c.move);
    const double before = h.rowLeft();
    const rt::Point f = h.floor(100);
    h.g.host.touchDown(id, f.x, f.y);  // on no character: it scrolls from its first move
    h.g.host.touchMove(id, f.x + c.move, f.y);
    EXPECT_NEAR(h.rowLeft(), before + 0.3 * c.move, 1e-9);
    h.g.host.touchUp(id++, f.x + c.move, f.y);
    h.g.host.stepFor(1000);
    EXPECT_NEAR(h.rowLeft(), c.rests, 1e-9);
  }
}

TEST(PersonPanelTest, ACharacterTakenBackJoinsTheRowBeforeTheFirstOneRightOfIt) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  h.pullOut(p, 1);
  ASSERT_FALSE(h.panel->isGliding());
  auto row = h.panel->held();
  const auto k = static_cast<std::size_t>(std::find(row.begin(), row.end(), h.middle()) - row.begin());
  // Let go between the middle character and the next one, just above the tray.
  const rt::Point between = h.onScreen(h.panel->personList(), {(row[k]->x() + row[k + 1]->x()) / 2, 0});
  const rt::Point top = h.onScreen(h.panel, {0, -40});
  rt::Point grab = h.onScreen(p, {0, -40});
  h.g.host.touchDown(2, grab.x, grab.y);
  h.g.host.touchMove(2, grab.x + 40, grab.y);
  ASSERT_TRUE(h.inDragLayer(p));
  const rt::Point now = h.onScreen(p);
  const rt::Point finger{grab.x + 40 + between.x - now.x, grab.y + top.y - now.y};
  h.g.host.touchMove(2, finger.x, finger.y);
  h.g.host.touchUp(2, finger.x, finger.y);
  auto after = h.panel->held();
  ASSERT_EQ(after.size(), row.size() + 1);
  EXPECT_EQ(after[k + 1], p);
  EXPECT_EQ(after[k + 2], row[k + 1]);
  h.g.host.stepFor(1000);
  // The row glides apart and stays one slot per character.
  const auto& slots = h.panel->slots();
  for (std::size_t i = 1; i < slots.size(); ++i)
    EXPECT_NEAR(slots[i].view->x() - slots[i - 1].view->x(), ui::PersonPanel::SLOT, 1e-9) << i;
}

TEST(PersonPanelTest, APressOnTheButtonBelongsToTheButtonAlone) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  const double x0 = p->x();
  auto btn = h.panel->getChildByName("btn");
  rt::Rectangle b = btn->getBounds(&h.stage);
  h.g.host.touchDown(1, b.x + 10, b.y + 10);
  h.g.host.touchMove(1, b.x + 300, b.y + 10);
  EXPECT_DOUBLE_EQ(p->x(), x0) << "no scroll";
  h.g.host.touchUp(1, b.x + 300, b.y + 10);
  h.g.host.stepFor(400);
  EXPECT_FALSE(h.panel->isOpen());
}

TEST(PersonPanelTest, TheTrayIsIdleAfterTenSecondsWithoutATouch) {
  for (double quiet : {10000.0, 10001.0}) {
    SCOPED_TRACE(quiet);
    TrayHost h;
    auto btn = h.panel->getChildByName("btn");
    rt::Rectangle b = btn->getBounds(&h.stage);
    h.g.host.tap(1, b.x + 10, b.y + 10);
    h.g.host.clock().advance(quiet);
    EXPECT_EQ(h.panel->isIdle(), quiet > 10000);
  }
}

TEST(PersonPanelTest, APulledOutCharacterStopsRisingWithTheRow) {
  TrayHost h;
  auto btn = h.panel->getChildByName("btn");
  rt::Rectangle b = btn->getBounds(&h.stage);
  h.g.host.tap(1, b.x + 10, b.y + 10);
  h.g.host.stepFor(150);  // the tray is open, its characters still rising
  auto p = h.middle();
  const rt::Point at = h.body(p);
  h.g.host.touchDown(2, at.x, at.y);
  h.g.host.touchMove(2, at.x, at.y - 100);
  ASSERT_TRUE(h.inDragLayer(p));
  const double y = p->y();
  h.g.host.stepFor(500);
  EXPECT_DOUBLE_EQ(p->y(), y) << "it stays under the finger";
  h.g.host.touchUp(2, at.x, at.y - 100);
}

TEST(PersonPanelTest, TheRowSpansTheScreenAndItsCharactersCanBeGrabbedAtEverySize) {
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{1280, 720}, Size{1920, 1080}, Size{2436, 1125}, Size{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    gametest::GameOptions o;
    o.width = s.w;
    o.height = s.h;
    TrayHost h(o);
    h.open();
    // A resize while shown lays the row out again: it still spans the window and stands inside it.
    h.resize(s.h * 2, s.h);
    h.resize(s.w, s.h);
    EXPECT_NEAR(h.onScreen(h.panel->personList()).x, 0, 1e-6);
    auto p = h.middle();
    rt::Rectangle r = p->getBounds(&h.stage);
    EXPECT_NEAR(r.x + r.width / 2, s.w / 2.0, ui::PersonPanel::SLOT * s.w / 1920.0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, s.h);
    // A finger is about 40 px across on a 1280 x 720 screen.
    EXPECT_GE(std::min(r.width, r.height) * 1280 / s.w, 40);
  }
}

TEST(PersonPanelTest, ATouchWhileTheRowGlidesGoesToTheHall) {
  for (bool gliding : {false, true}) {
    SCOPED_TRACE(gliding);
    TrayHost h;
    h.open();
    if (gliding) {
      auto p = h.middle();
      const rt::Point at = h.body(p);
      h.g.host.touchDown(1, at.x, at.y);
      h.g.host.touchMove(1, at.x, at.y - 200);
      h.g.host.touchUp(1, at.x, at.y - 200);
      ASSERT_TRUE(h.panel->isGliding());
    }
    const double hallX = h.hallX();
    const auto x0 = h.panel->slots().front().view->x();
    const rt::Point f = h.floor(600);
    h.g.host.touchDown(2, f.x, f.y);
    h.g.host.touchMove(2, f.x + 100, f.y);
    h.g.host.touchUp(2, f.x + 100, f.y);
    EXPECT_EQ(h.hallX() != hallX, gliding) << "the hall scrolls";
    if (!gliding) {
      EXPECT_NE(h.panel->slots().front().view->x(), x0) << "the row scrolls";
    }
  }
}

TEST(PersonPanelTest, ASecondFingerOnAHeldCharacterCannotPullItOut) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  const rt::Point at = h.body(p);
  h.g.host.touchDown(1, at.x, at.y);
  h.g.host.touchDown(2, at.x + 5, at.y);
  h.g.host.touchMove(2, at.x + 5, at.y - 200);
  EXPECT_FALSE(h.inDragLayer(p));
  h.g.host.touchMove(1, at.x, at.y - 200);
  EXPECT_TRUE(h.inDragLayer(p)) << "the first finger still can";
  h.g.host.touchUp(2, at.x + 5, at.y - 200);
  h.g.host.touchUp(1, at.x, at.y - 200);
}

TEST(PersonPanelTest, EnteringAHallLeavesTheTrayClosedAndStill) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  const rt::Point at = h.body(p);
  h.g.host.touchDown(1, at.x, at.y);
  h.g.host.touchMove(1, at.x, at.y - 200);
  h.g.host.touchUp(1, at.x, at.y - 200);
  ASSERT_TRUE(h.panel->isGliding());
  h.leave();
  EXPECT_FALSE(h.panel->isOpen());
  EXPECT_FALSE(h.panel->isGliding());
  EXPECT_DOUBLE_EQ(h.panel->y(), ui::PersonPanel::HIDE_Y);
  EXPECT_DOUBLE_EQ(h.app->lift(), 0);
  // The row is laid out afresh around the middle.
  const auto& slots = h.panel->slots();
  ASSERT_EQ(slots.size(), h.panel->held().size());
  EXPECT_NEAR(slots.front().view->x() + slots.back().view->x(), h.panel->screenWidth(), 1e-9);
}

TEST(PersonPanelTest, PullingOutACharacterClosesItsGapFromTheSideThatHasRoom) {
  struct Case {
    const char* name;
    bool atLeftEnd;
    double leftMoves;  // px the row's left end moves as the gap closes
  };
  const Case cases[] = {{"in the middle", false, 120}, {"at the left end", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrayHost h;
    h.open();
    if (c.atLeftEnd) {
      const rt::Point f = h.floor(100);
      const double toEnd = -h.rowLeft();
      h.g.host.touchDown(1, f.x, f.y);
      h.g.host.touchMove(1, f.x + toEnd, f.y);  // up to the end in full, then past it
      h.g.host.touchMove(1, f.x + toEnd + 150, f.y);
      h.g.host.touchUp(1, f.x + toEnd + 150, f.y);
      h.g.host.stepFor(1000);
      ASSERT_NEAR(h.rowLeft(), 20, 1e-9);
    }
    const double before = h.rowLeft();
    h.pullOut(h.middle(), 2);
    EXPECT_NEAR(h.rowLeft(), before + c.leftMoves, 1e-9);
    const auto& slots = h.panel->slots();
    for (std::size_t i = 1; i < slots.size(); ++i)
      EXPECT_NEAR(slots[i].view->x() - slots[i - 1].view->x(), ui::PersonPanel::SLOT, 1e-9) << i;
  }
}

TEST(PersonPanelTest, ACharacterPulledOutSaysWhoItIsWhileItIsCarried) {
  TrayHost h;
  h.open();
  auto p = h.middle();
  const rt::Point at = h.body(p);
  h.g.host.touchDown(1, at.x, at.y);
  h.g.host.touchMove(1, at.x, at.y - 100);
  ASSERT_TRUE(h.inDragLayer(p));
  EXPECT_EQ(p->status(), ui::base::Person::TALK) << "the talking face, not the picked-up one";
  EXPECT_NE(controller::sound::SoundCtrller::getInstance()->fx("FX_ANIMAL_" + std::to_string(p->skin())), nullptr);
  h.g.host.stepFor(2100);
  EXPECT_EQ(p->status(), ui::base::Person::NORMAL);
  EXPECT_TRUE(h.inDragLayer(p));
  h.g.host.touchUp(1, at.x, at.y - 100);
}

TEST(PersonPanelTest, TheButtonIsCountedByTheAnalytics) {
  TrayHost h;
  auto ads = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  controller::AdmobController::getInstance()->init();
  for (int press = 1; press <= 2; ++press) {
    h.pressButton();
    std::size_t counted = 0;
    for (const auto& c : ads->callsOf("logEvent"))
      counted += !c.args.empty() && c.args[0].get<std::string>() == "人物按钮";
    EXPECT_EQ(counted, static_cast<std::size_t>(press));
  }
}

}  // namespace
