/*
 * Checks four plain props of a hall by placing each in a bare scene and driving it with actions or
 * simulated touches. Food reports to a shared hub, which a listener records; the lamp and the info
 * board send messages that the scene host collects, and the lamp and tap prop also show their
 * state by their frame. Because the host outlives the cases of one test, the looped tests clear
 * what was heard or stop the sounds before each round, and take the old lamp or board away.
 */
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/Click2Play.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/base/ZiLiaoView.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;
using ui::base::Action;

class GenericItemsTest : public ::testing::Test {
 protected:
  template <class T>
  std::shared_ptr<T> place(const char* symbol, double x, double y, const std::string& name = "") {
    // Position and name are set before the object joins the layer, so that code run on joining
    // already finds them.
    auto o = rt::Library::instance().createAs<T>(symbol);
    o->setX(x);
    o->setY(y);
    o->setName(name);
    h.hall->layer->addChild(o);
    return o;
  }
  SceneHost h;
};

TEST_F(GenericItemsTest, FoodTellsTheFoodHubWhileDraggedAndOnceWhenLetGo) {
  auto food = place<ui::base::FoodItem>("ui.base.FoodItem", 500, 500);
  std::vector<std::shared_ptr<rt::DisplayObject>> heard;
  // Nothing reads this number; the object only stands as the one the listener is registered for.
  auto receiver = std::make_shared<int>(0);
  vo::GameData::foodListener()->addListener(receiver, [&](core::Record& r) { heard.push_back(r.object("obj")); });
  for (int i = 0; i < 3; ++i) food->doAction(Action::DragMove);
  food->doAction(Action::DragStop);
  using Objects = std::vector<std::shared_ptr<rt::DisplayObject>>;
  // Each move names the food, and the stop sends a single null, which tells listeners that nothing
  // is being dragged any more.
  EXPECT_EQ(heard, (Objects{food, food, food, nullptr}));
  heard.clear();
  food->doAction(Action::DragStart);
  food->doAction(Action::SELECTED);
  EXPECT_TRUE(heard.empty());
  food->doAction(Action::RELEASED);
  EXPECT_EQ(heard, Objects{nullptr});
  EXPECT_TRUE(food->canEat());
}

TEST_F(GenericItemsTest, ALampSwitchesOnTapsOfOneFingerUnder30ScreenPixels) {
  // With a scale other than 1, converting the distance to design units would change 29 and 30 and
  // shift the limit these cases pin down.
  controller::ScreenSolution::getInstance()->scale = 0.5;  // screen pixels, not design units
  struct Touch {
    enum Kind { Down, Up } kind;
    int id;
    double dx;          // from the lamp's hit part
    bool away = false;  // far from the lamp, on the bare stage
  };
  struct Case {
    const char* what;
    std::string name;
    std::vector<Touch> touches;
    int frame;
    std::vector<bool> sent;  // visible of each "Lamp"
  };
  // A press must be forgotten at its finger's release, whether or not that made a tap. Otherwise,
  // in the last two cases, the final release would be measured against the old press on the lamp
  // and switch it again. Any lamp changes its frame on a tap, but "street" and the unnamed one
  // send no message. The limit is strict: 29 px is a tap, 30 px is not.
  const Case cases[] = {
      {"named lamp, one tap", "lamp2", {{Touch::Down, 1, 0}, {Touch::Up, 1, 0}}, 2, {true}},
      {"named lamp, two taps",
       "lamp2",
       {{Touch::Down, 1, 0}, {Touch::Up, 1, 0}, {Touch::Down, 1, 0}, {Touch::Up, 1, 0}},
       1,
       {true, false}},
      {"no name", "", {{Touch::Down, 1, 0}, {Touch::Up, 1, 0}}, 2, {}},
      {"other name", "street", {{Touch::Down, 1, 0}, {Touch::Up, 1, 0}}, 2, {}},
      {"29 px away", "lamp2", {{Touch::Down, 1, 0}, {Touch::Up, 1, 29}}, 2, {true}},
      {"30 px away", "lamp2", {{Touch::Down, 1, 0}, {Touch::Up, 1, 30}}, 1, {}},
      {"another finger's release", "lamp2", {{Touch::Down, 1, 0}, {Touch::Down, 2, 35}, {Touch::Up, 2, 0}}, 1, {}},
      {"release without a press", "lamp2", {{Touch::Up, 1, 0}}, 1, {}},
      {"a reused id released on the lamp after a tap",
       "lamp2",
       {{Touch::Down, 1, 0}, {Touch::Up, 1, 0}, {Touch::Down, 1, 0, true}, {Touch::Up, 1, 0}},
       2,
       {true}},
      {"a reused id released on the lamp after a release far away",
       "lamp2",
       {{Touch::Down, 1, 0}, {Touch::Up, 1, 35}, {Touch::Down, 1, 0, true}, {Touch::Up, 1, 0}},
       1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.heard.clear();
    auto lamp = place<ui::base::BaseLamp>("ui.base.BaseLamp", 800, 600, c.name);
    const rt::Point at = lamp->localToGlobal({0, -140});  // on the "lamp" part
    for (const auto& t : c.touches) {
      h.step(30);  // no time limit
      if (t.kind == Touch::Down && t.away)
        h.g.host.touchDown(t.id, 5, 5);
      else if (t.kind == Touch::Down)
        h.g.host.touchDown(t.id, at.x + t.dx, at.y);
      else
        h.g.host.touchUp(t.id, at.x + t.dx, at.y);
    }
    EXPECT_EQ(lamp->currentFrame(), c.frame);
    std::vector<bool> sent;
    for (const auto& heard : h.heard) {
      EXPECT_EQ(heard.data.text("str"), c.name);
      sent.push_back(heard.data.boolean("visible"));
    }
    EXPECT_EQ(sent, c.sent);
    // A lamp left behind would stand at the same spot as the next case's lamp and could take its
    // touches.
    h.hall->layer->removeChild(lamp);
  }
}

TEST_F(GenericItemsTest, ALampIsTouchedOnlyThroughItsLampPart) {
  auto lamp = place<ui::base::BaseLamp>("ui.base.BaseLamp", 800, 600, "lamp1");
  const rt::Point pole = lamp->localToGlobal({0, -50});
  h.g.host.touchDown(1, pole.x, pole.y);
  h.g.host.touchUp(1, pole.x, pole.y);
  EXPECT_EQ(lamp->currentFrame(), 1);
  EXPECT_EQ(h.fx("FX_LAMP"), nullptr);
}

TEST_F(GenericItemsTest, ATapPropPlaysOnlyOnItsFirstTapAndClicksOnEvery) {
  auto prop = place<ui::base::Click2Play>("ui.base.Click2Play", 400, 600);
  EXPECT_EQ(prop->currentFrame(), 1);
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    // Stopping earlier sounds makes sure that a click found below comes from this tap.
    h.sound()->stopAllFxs();
    h.g.host.touchDown(1, 400, 550);
    h.step(50);
    h.g.host.touchUp(1, 405, 550);
    EXPECT_EQ(prop->currentFrame(), 2);
    EXPECT_NE(h.fx("FX_CLICK"), nullptr);
  }
  h.sound()->stopAllFxs();
  // This release has no press before it, so it must stay silent.
  h.g.host.touchUp(1, 400, 550);
  EXPECT_EQ(h.fx("FX_CLICK"), nullptr) << "the press was forgotten after its tap";
}

// Lets a test choose the exhibit number directly, without a placed symbol to supply it.
class Board : public ui::base::ZiLiaoView {
 public:
  explicit Board(int n) { idx = n; }
};

TEST_F(GenericItemsTest, AnInfoBoardAsksForTheQuizOfItsExhibitOneTo27Only) {
  struct Case {
    int idx;
    int heldMs;
    bool sent;
  };
  // Both ends of 1 to 27 are tried along with their outer neighbours 0 and 28. A hold of 190 ms
  // still counts as a tap and one of 210 ms does not.
  const Case cases[] = {{1, 0, true}, {27, 0, true}, {14, 190, true}, {14, 210, false}, {0, 0, false}, {28, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idx);
    h.heard.clear();
    auto board = rt::makeObject<Board>(c.idx);
    // The board is made without art, so it needs a box to be hit. Placed at (1000, 500), the box
    // covers x 940 to 1060 and y 410 to 500, around the touch at (1000, 450).
    scenetest::giveBox(*board, -60, -90, 120, 90);
    board->setX(1000);
    board->setY(500);
    h.hall->layer->addChild(board);
    h.g.host.touchDown(1, 1000, 450);
    h.step(c.heldMs / 10);
    h.g.host.touchUp(1, 1000, 450);
    // A failed count stops the test here, before heard[0] is read from a list that may be empty.
    ASSERT_EQ(h.count(events::msg::QA), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(h.heard[0].data.number("idx"), c.idx);
    }
    h.hall->layer->removeChild(board);
  }
}

}  // namespace
