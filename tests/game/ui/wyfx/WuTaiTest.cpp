// The renaissance hall's stage on the game screen: taps on its three buttons change the backdrop (logged, with its
// sound) only at rest and only to another one, the button of the current backdrop hanging lower; the floor takes
// everything but the cart within its bounds, and what stands on it takes later drops.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/wyfx/WuTai.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::wyfx::WuTai;

constexpr int RENAISSANCE = 5;

struct StageScreen {
  StageScreen() : s("wutai") {
    exhibittest::loadShippedSounds();
    s.enter(RENAISSANCE);
    s.clearCharacters();
    stage = s.exhibitAs<WuTai>("ui.wyfx.WuTai");
    s.centre(stage);
  }
  // A finger pressed at `press` and lifted at `lift`, both in the stage's space, 100 ms apart.
  void tap(const rt::Point& press, const rt::Point& lift) {
    const rt::Point a = stage->localToGlobal(press), b = stage->localToGlobal(lift);
    s.h.g.host.touchDown(7, a.x, a.y);
    s.h.g.host.stepFor(100);
    s.h.g.host.touchUp(7, b.x, b.y);
  }
  // A tap in the middle of button n's plaque.
  void tapButton(int n) {
    auto b = stage->button(n);
    tap({b->x(), b->y()}, {b->x(), b->y()});
  }
  int shown(const char* child) { return stage->view()->getChildByNameAs<rt::MovieClip>(child)->currentFrame(); }
  std::size_t logged() const {
    std::size_t n = 0;
    for (const auto& e : WuTai::EVENTS) n += analytics.count(e);
    return n;
  }
  bool sounding() const { return controller::sound::SoundCtrller::getInstance()->isPlaying(WuTai::SWITCH_SOUND); }
  void expectAtRest(int idx) {
    EXPECT_EQ(stage->idx(), idx);
    EXPECT_EQ(stage->view()->currentFrame(), 1);
    EXPECT_FALSE(stage->view()->isPlaying());
    EXPECT_EQ(shown("o1"), idx);
    for (int n = 1; n <= WuTai::BACKDROPS; ++n)
      EXPECT_DOUBLE_EQ(stage->button(n)->y(), n == idx ? WuTai::SHOW_Y : WuTai::NORMAL_Y) << "button " << n;
  }

  ExhibitScreen s;
  exhibittest::Analytics analytics;
  std::shared_ptr<WuTai> stage;
};

TEST(WuTaiTest, EachButtonBringsItsBackdropOnceAtRestAndTheCurrentOneDoesNothing) {
  struct Step {
    int button;
    int idx;           // the backdrop at rest after it
    const char* logs;  // the event it logs, or none
  };
  const Step steps[] = {
      {3, 3, nullptr}, {1, 1, "舞台左"}, {1, 1, nullptr}, {2, 2, "舞台中"}, {3, 3, "舞台右"}, {2, 2, "舞台中"},
  };
  StageScreen t;
  t.expectAtRest(3);
  std::map<std::string, std::size_t> counts;
  std::size_t logged = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("button " + std::to_string(step.button));
    const int before = t.stage->idx();
    t.tapButton(step.button);
    EXPECT_EQ(t.sounding(), step.logs != nullptr);
    if (step.logs) {
      EXPECT_EQ(t.analytics.count(step.logs), ++counts[step.logs]);
      ++logged;
      // While it changes, the old backdrop stays in o1 and the incoming one shows from frame 9.
      while (t.stage->view()->currentFrame() < WuTai::INCOMING_FRAME) t.s.h.g.host.step();
      EXPECT_EQ(t.shown("o1"), before);
      EXPECT_EQ(t.shown("o2"), step.idx);
    }
    EXPECT_EQ(t.logged(), logged);
    t.s.h.g.host.step(24);
    t.expectAtRest(step.idx);
  }
}

TEST(WuTaiTest, TapsWhileTheBackdropChangesAreIgnored) {
  StageScreen t;
  t.tapButton(1);
  t.s.h.g.host.step();
  int taps = 0;
  // each tap takes three frames: the last one still lands before the change's last frame
  while (t.stage->view()->isPlaying() && t.stage->view()->currentFrame() < 12) {
    t.tapButton(++taps % 2 ? 2 : 3);
    ASSERT_EQ(t.stage->idx(), 1) << "tap " << taps;
  }
  EXPECT_GE(taps, 3);
  t.s.h.g.host.step(24);
  t.expectAtRest(1);
  EXPECT_EQ(t.logged(), 1u);
  t.tapButton(2);
  EXPECT_EQ(t.stage->idx(), 2) << "at rest again, taps count";
}

// The buttons hang side by side: a finger pressed on one button and lifted a few units away, over its neighbour,
// has still tapped the button it pressed.
TEST(WuTaiTest, TheTappedButtonChoosesWhereverTheFingerIsLifted) {
  struct Case {
    const char* what;
    int pressed;
    int neighbour;  // whose plaque the finger is lifted over
  };
  const Case cases[] = {
      {"middle lifted over left", 2, 1},
      {"left lifted over middle", 1, 2},
      {"middle lifted over right", 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageScreen t;
    if (c.pressed == 3 || c.neighbour == 3) {
      t.tapButton(1);
      t.s.h.g.host.step(24);
    }
    const rt::Rectangle mine = t.stage->button(c.pressed)->getBounds(t.stage.get());
    const rt::Rectangle other = t.stage->button(c.neighbour)->getBounds(t.stage.get());
    const bool left = other.x < mine.x;
    const double y = t.stage->button(c.pressed)->y();
    const rt::Point press{left ? mine.left() + 3 : mine.right() - 3, y};
    const rt::Point lift{left ? other.right() - 3 : other.left() + 3, y};
    ASSERT_LT(std::abs(lift.x - press.x), 30) << "close enough to be a tap";
    ASSERT_GT(lift.y, std::max(mine.top(), other.top()));
    t.tap(press, lift);
    t.s.h.g.host.step(24);
    t.expectAtRest(c.pressed);
  }
}

TEST(WuTaiTest, TheFloorTakesEverythingButTheCartWithinItsBoundsAndThingsFallOntoIt) {
  struct Row {
    const char* what;
    rt::Point p;  // the crate's bottom middle when let go, in the stage's space
    bool taken;
    double restBottom = 0;
    vo::ItemType type = vo::ItemType::CUP;
  };
  const Row rows[] = {
      {"before the backdrop falls onto the floor", {0, -100}, true, 268},
      {"on the floor stays", {100, 300}, true, 300},
      {"bottom just above 466", {100, 465}, true, 465},
      {"bottom on 466", {100, 466}, false},
      {"left edge just inside -588", {-547, 200}, true, 268},
      {"left edge on -588", {-548, 200}, false},
      {"right edge just inside 700", {659, 200}, true, 268},
      {"right edge on 700", {660, 200}, false},
      {"a cart", {0, 300}, false, 0, vo::ItemType::CART},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StageScreen t;
    // the drop point in the middle of the screen, away from the edges where a drag scrolls the hall
    t.s.h.app->scroller()->hardStep(960 - t.stage->localToGlobal(row.p).x);
    t.s.h.g.host.step();
    auto crate = t.s.crate();
    crate->type = row.type;
    t.s.dropAt(crate, *t.stage, row.p);
    if (!row.taken) {
      EXPECT_NE(crate->parent(), t.stage->holder());
      continue;
    }
    EXPECT_EQ(crate->parent(), t.stage->holder());
    EXPECT_NEAR(ExhibitScreen::pointIn(*crate, *t.stage).x, row.p.x, 1e-6);
    EXPECT_NEAR(ExhibitScreen::bottomIn(*crate, *t.stage), row.restBottom, 1e-6);
  }
}

TEST(WuTaiTest, ACharacterLetGoAboveTheFloorFallsOntoItAndThenTakesAHat) {
  StageScreen t;
  auto p = t.s.character(6);
  t.s.dropAt(p, *t.stage, {200, 0}, 72);
  ASSERT_EQ(p->parent(), t.stage->holder());
  EXPECT_NEAR(ExhibitScreen::bottomIn(*p, *t.stage) + p->bottomOffset, 268, 1e-6);

  auto hat = rt::Library::instance().createAs<ui::base::InteractiveObj>("ui.hats.Hat1");
  ASSERT_TRUE(hat);
  auto layer = t.s.h.app->curStore()->itemsLayer();
  const rt::Point floor = layer->globalToLocal({500, 1000});
  hat->setX(floor.x);
  hat->setY(floor.y);
  layer->addChild(hat);
  auto head = p->getChildByName("hat");
  ASSERT_TRUE(head);
  // the hat's middle let go 20 px under the head's hat point
  const rt::Rectangle r = hat->getValidRect(*layer);
  const rt::Point middle{r.x + r.width / 2 - hat->x(), r.y + r.height / 2 - hat->y()};
  t.s.dropAt(hat, *p, {head->x() - middle.x, head->y() + 20 - middle.y});
  EXPECT_EQ(p->lastHat, hat) << "worn by the character on the stage, not left on the stage's floor";
}

}  // namespace
