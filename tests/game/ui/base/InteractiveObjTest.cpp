#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/SceneFixture.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Tween.h"

namespace {

using scenetest::boxed;
using scenetest::SceneHost;
using ui::base::Action;
using ui::base::InteractiveObj;

class Watched : public InteractiveObj {
 public:
  void doAction(const ui::base::ActionObj& a) override {
    InteractiveObj::doAction(a);
    actions.push_back(ui::base::actionName(a.type));
  }
  std::vector<std::string> actions;
};

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = boxed<Watched>(100, 50);
    obj->setX(500);
    obj->setY(500);
    h.stage.addChild(obj);
  }
  SceneHost h;
  std::shared_ptr<Watched> obj;
};

TEST_F(TouchTest, HeldTimeAndMovedDistanceDecideBetweenTapAndDrag) {
  struct Case {
    const char* what;
    double scale;
    int heldFrames;  // 10 ms each, before the release or the move
    double moveBy;   // screen pixels, 0 for none
    bool drag;
  };
  const Case cases[] = {
      {"released at exactly 120 ms", 1, 12, 0, false},
      {"held past 120 ms", 1, 13, 0, true},
      {"scale 0.5, 10 px", 0.5, 1, 10, false},
      {"scale 0.5, 11 px", 0.5, 1, 11, true},
      {"scale 2, 40 px", 2, 1, 40, false},
      {"scale 2, 41 px", 2, 1, 41, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.heard.clear();
    obj->doAction(Action::DragStop);
    obj->actions.clear();
    controller::ScreenSolution::getInstance()->scale = c.scale;
    h.g.host.touchDown(3, 520, 520);
    h.step(c.heldFrames);
    if (c.moveBy > 0) h.g.host.touchMove(3, 520 + c.moveBy, 520);
    h.g.host.touchUp(3, 520 + c.moveBy, 520);
    ASSERT_EQ(h.count(events::msg::DRAG_START), c.drag ? 1u : 0u);
    const std::vector<std::string> tap{"SELECTED", "RELEASED"};
    const std::vector<std::string> drag{"SELECTED"};
    EXPECT_EQ(obj->actions, c.drag ? drag : tap);
    if (c.drag) {
      const auto& item = *h.heard.front().item;
      EXPECT_EQ(item.view, obj);
      EXPECT_EQ(item.touchedId, 3);
      EXPECT_EQ(item.touchedPoint, rt::Point(520, 520));
      EXPECT_EQ(item.curPoint, rt::Point(520, 520));
      EXPECT_EQ(h.heard.front().lastHandler, nullptr);
    }
  }
}

TEST_F(TouchTest, TapPlaysTheClickOnceScalesUpAndBackAndLeavesTheObjectInPlace) {
  h.g.host.touchDown(1, 520, 520);
  EXPECT_NE(h.fx(obj->clickSoundId()), nullptr);
  h.step(12);
  EXPECT_GT(obj->scaleX(), 1.1);
  h.sound()->stopAllFxs();
  h.g.host.touchUp(1, 520, 520);
  EXPECT_EQ(h.fx(obj->clickSoundId()), nullptr) << "the release plays no second click";
  h.step(25);
  EXPECT_DOUBLE_EQ(obj->scaleX(), 1);
  EXPECT_DOUBLE_EQ(obj->scaleY(), 1);
  EXPECT_EQ(obj->x(), 500);
  EXPECT_EQ(obj->y(), 500);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 0u);
}

TEST_F(TouchTest, OtherFingersNeitherJudgeThePendingTouchNorPickUpADraggedObject) {
  h.g.host.touchDown(1, 520, 520);
  h.g.host.touchDown(2, 900, 900);  // elsewhere on the stage
  h.g.host.touchMove(2, 1500, 900);
  h.g.host.touchUp(2, 1500, 900);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 0u);
  EXPECT_EQ(obj->actions, std::vector<std::string>{"SELECTED"});

  h.step(13);
  ASSERT_EQ(h.count(events::msg::DRAG_START), 1u);
  bool reachedStage = false;
  h.stage.addEventListener(rt::events::TOUCH_BEGIN, [&](rt::Event&) { reachedStage = true; });
  h.g.host.touchDown(4, 530, 530);
  h.step(20);
  h.g.host.touchUp(4, 530, 530);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 1u) << "a second finger starts no second drag";
  EXPECT_EQ(obj->actions, std::vector<std::string>{"SELECTED"});
  EXPECT_FALSE(reachedStage) << "the refused press still does not reach the hall";

  obj->doAction(Action::DragStop);
  h.g.host.touchDown(4, 530, 530);
  h.step(13);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 2u) << "free again once the drag has ended";
}

TEST_F(TouchTest, ASecondPressBeforeTheFirstIsJudgedTakesOver) {
  h.g.host.touchDown(1, 520, 520);
  h.g.host.touchDown(2, 530, 520);
  h.g.host.touchUp(1, 520, 520);
  EXPECT_EQ(obj->actions, (std::vector<std::string>{"SELECTED", "SELECTED"}));
  h.g.host.touchUp(2, 530, 520);
  EXPECT_EQ(obj->actions.back(), "RELEASED");
}

TEST_F(TouchTest, Prepare4DragStartsADragAtOnceWithoutSelecting) {
  auto handler = rt::makeObject<ui::base::DropContainer>();
  rt::TouchEvent press(rt::events::TOUCH_BEGIN, true, 6, {700, 300});
  obj->prepare4Drag(press, std::dynamic_pointer_cast<ui::base::IDropHandler>(handler));
  ASSERT_EQ(h.count(events::msg::DRAG_START), 1u);
  EXPECT_EQ(h.heard[0].item->touchedId, 6);
  EXPECT_EQ(h.heard[0].item->curPoint, rt::Point(700, 300));
  EXPECT_EQ(h.heard[0].lastHandler, handler);
  EXPECT_TRUE(press.isPropagationStopped());
  EXPECT_TRUE(obj->actions.empty());
  EXPECT_EQ(obj->scaleX(), 1);
  EXPECT_FALSE(obj->hasBornInfo());
  EXPECT_NE(h.fx(obj->clickSoundId()), nullptr);
}

TEST_F(TouchTest, AnObjectInAHandIsShrunkToTheHandLimit) {
  auto wide = boxed<InteractiveObj>(120, 30);
  wide->doAction(Action::inHand);
  EXPECT_DOUBLE_EQ(wide->scaleX(), 50.0 / 120);
  EXPECT_DOUBLE_EQ(wide->scaleY(), 50.0 / 120);
  auto narrow = boxed<InteractiveObj>(40, 30);
  narrow->doAction(Action::inHand);
  EXPECT_DOUBLE_EQ(narrow->scaleX(), 1);
}

// A touch action finishes the object's own touch scale (and the selected rotation) at once and leaves every other
// tween of the object running: a fade or a slide does not jump to its end on a press.
TEST_F(TouchTest, TouchActionsFinishOnlyTheTouchScale) {
  struct Case {
    Action action;
    double scaleAfter;  // right after the action: the running selection scale finished at 1.2, then this
  };
  const Case cases[] = {
      {Action::SELECTED, 1.2},
      {Action::RELEASED, 1.2},
      {Action::DragStop, 1.2},
      {Action::inHand, 50.0 / (100 / 1.2)},  // 100 wide seen at the finished 1.2, shrunk to the hand's 50
  };
  auto& tweens = rt::TweenEngine::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::base::actionName(c.action));
    tweens.killTweensOf(obj, false);
    obj->setScaleX(1);
    obj->setScaleY(1);
    obj->setRotation(30);
    obj->setAlpha(1);
    obj->setX(500);
    tweens.to(std::static_pointer_cast<rt::DisplayObject>(obj), 1, {{rt::prop::ALPHA, 0}});
    tweens.to(std::static_pointer_cast<rt::DisplayObject>(obj), 1, {{rt::prop::X, 900}});
    obj->doAction(Action::SELECTED);
    h.step(5);
    ASSERT_LT(obj->scaleX(), 1.2);
    obj->doAction(c.action);
    EXPECT_DOUBLE_EQ(obj->scaleX(), c.scaleAfter);
    EXPECT_DOUBLE_EQ(obj->scaleY(), c.scaleAfter);
    EXPECT_DOUBLE_EQ(obj->rotation(), 0) << "the selected rotation is finished with the scale";
    EXPECT_GT(obj->alpha(), 0.5) << "the fade goes on";
    EXPECT_LT(obj->x(), 800) << "the slide goes on";
    h.step(100);
    EXPECT_DOUBLE_EQ(obj->alpha(), 0);
    EXPECT_DOUBLE_EQ(obj->x(), 900);
  }
}

// Queries that nothing in the game asks yet: whether an object can be shared as a picture or cooked.
TEST_F(TouchTest, NoObjectOfTheGameCanBeSharedOrCooked) {
  EXPECT_FALSE(obj->canWeiBo());
  EXPECT_FALSE(obj->canCooking());
}

TEST_F(TouchTest, ReleaseSelfHandsTheObjectToTheHallSkippingTheLastHandler) {
  auto shelf = rt::makeObject<ui::base::DropContainer>();
  obj->releaseSelf(std::dynamic_pointer_cast<ui::base::IDropHandler>(shelf));
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_EQ(h.heard[0].item->view, obj);
  EXPECT_EQ(h.heard[0].item->touchedId, 0);
  EXPECT_EQ(h.heard[0].lastHandler, shelf);
}

// The valid rectangle: the unscaled footprint at the object's place, in the target's space.
class ValidRectTest : public ::testing::Test {
 protected:
  SceneHost h;
};

class Target : public ui::base::DropContainer {};

TEST_F(ValidRectTest, ConvertsThroughTheCommonAncestorAlsoOffTheDisplay) {
  // An exhibit with a holder, and a target beside the holder inside the same exhibit.
  auto exhibit = rt::makeObject<rt::Sprite>();
  exhibit->setX(1000);
  auto holder = rt::makeObject<rt::Sprite>();
  holder->setX(100);
  holder->setY(200);
  auto target = rt::makeObject<Target>();
  target->setX(50);
  exhibit->addChild(holder);
  exhibit->addChild(target);
  auto obj = boxed<InteractiveObj>(80, 40);
  obj->setX(10);
  obj->setY(20);
  obj->setScaleX(3);  // the object's own scale does not enter
  holder->addChild(obj);
  const rt::Rectangle expected(60, 220, 80, 40);

  EXPECT_EQ(obj->getValidRect(*target), expected) << "exhibit off the display";
  h.hall->layer->addChild(exhibit);
  EXPECT_EQ(obj->getValidRect(*target), expected) << "exhibit shown";
  EXPECT_EQ(obj->getValidRect(*holder), rt::Rectangle(10, 20, 80, 40));

  // A culled target with a record: through its hall's items layer, minus its own place.
  h.hall->layer->removeChild(exhibit);
  auto culled = rt::makeObject<Target>();
  scenetest::giveBox(*culled, 0, 0, 10, 10);
  auto info = vo::SceneItemInfo::create({.x = 600, .y = 100, .c = "", .view = culled}, h.hall->layer);
  culled->setX(1000);
  culled->setY(100);
  auto onFloor = boxed<InteractiveObj>(80, 40);
  onFloor->setX(1030);
  onFloor->setY(150);
  h.hall->layer->addChild(onFloor);
  EXPECT_EQ(onFloor->getValidRect(*culled), rt::Rectangle(30, 50, 80, 40));

  // A target in another tree without a record gives a rectangle too.
  auto stray = rt::makeObject<Target>();
  EXPECT_EQ(onFloor->getValidRect(*stray).width, 80);
}

// Motion on a fixed 10 ms frame.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = boxed<InteractiveObj>(100, 50);
    obj->setX(200);
    obj->setY(100);
    h.hall->layer->addChild(obj);
  }
  SceneHost h;
  std::shared_ptr<InteractiveObj> obj;
};

TEST_F(MotionTest, AFallOf300PixelsLandsBouncesOnceAndSettles) {
  obj->moveBy(0, 300);
  h.step(38);
  EXPECT_NEAR(obj->y(), 100 + 0.2 * 38 * 39, 1e-6) << "y grows by speed x dt, speed by 0.004 x dt";
  EXPECT_NEAR(obj->motion().ySpeed(), 1.52, 1e-9);
  h.step();
  EXPECT_DOUBLE_EQ(obj->y(), 400) << "lands on the target at 390 ms";
  EXPECT_NEAR(obj->motion().ySpeed(), -0.78, 1e-9) << "bounces at half the landing speed";
  EXPECT_FALSE(obj->motion().targets().empty());
  h.step();
  EXPECT_LT(obj->y(), 400);
  int frames = 0;
  while (!obj->motion().targets().empty() && frames < 100) {
    h.step();
    ++frames;
  }
  EXPECT_GE(frames, 36);
  EXPECT_LE(frames, 38);
  EXPECT_DOUBLE_EQ(obj->y(), 400);
  EXPECT_NEAR(obj->motion().ySpeed(), -0.39, 0.03) << "the second landing's bounce is under 0.5 and ends the fall";
  EXPECT_FALSE(obj->motion().isStepping()) << "at rest, no per-frame step";
}

TEST_F(MotionTest, TheFallSpeedIsCappedAt4PixelsPerMillisecond) {
  obj->moveBy(0, 5000);
  h.step(100);
  EXPECT_NEAR(obj->motion().ySpeed(), 4, 1e-9);
  h.step(10);
  EXPECT_DOUBLE_EQ(obj->motion().ySpeed(), 4);
}

TEST_F(MotionTest, MovesAgainstGravityOrToTheSameHeightLandInTheNextFrame) {
  for (double dy : {-50.0, 0.0}) {
    SCOPED_TRACE(dy);
    const double start = obj->y();
    obj->moveBy(0, dy);
    h.step();
    EXPECT_DOUBLE_EQ(obj->y(), start + dy);
    EXPECT_TRUE(obj->motion().targets().empty());
  }
}

TEST_F(MotionTest, GlidesRightAtOnePixelPerMillisecondAndCallsBackOnceAfterTheSlowerTarget) {
  int calls = 0;
  obj->moveBy(120, 0, [&] { ++calls; });
  h.step(11);
  EXPECT_DOUBLE_EQ(obj->x(), 310);
  EXPECT_EQ(calls, 0);
  h.step(2);
  EXPECT_DOUBLE_EQ(obj->x(), 320);
  EXPECT_EQ(calls, 1);
  h.step(5);
  EXPECT_EQ(calls, 1);

  calls = 0;
  obj->moveBy(-50, 300, [&] { ++calls; });
  h.step(10);
  EXPECT_DOUBLE_EQ(obj->x(), 270) << "x is there long before the fall ends";
  EXPECT_EQ(calls, 0);
  h.step(80);
  EXPECT_EQ(calls, 1);
}

// An x target ends when the next step would carry the object past it, not on the step that reaches it.
TEST_F(MotionTest, AGlideEndsWhenTheNextStepWouldCarryPastItsTarget) {
  struct Case {
    const char* what;
    double dx;
    int framesToTarget;  // 10 px each
    int endFrame;        // the frame on which the target goes and the callback runs
  };
  const Case cases[] = {
      {"a step lands on the target: it ends one frame later", 120, 12, 13},
      {"a step would pass it: set on it and ended at once", 125, 13, 13},
      {"leftwards alike", -40, 4, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    obj->setX(200);
    int calls = 0;
    obj->moveTo(200 + c.dx, obj->y(), [&] { ++calls; });
    int frame = 0;
    while (calls == 0 && frame < 50) {
      h.step();
      ++frame;
      if (frame == c.framesToTarget) {
        EXPECT_DOUBLE_EQ(obj->x(), 200 + c.dx);
      }
      if (frame < c.endFrame) {
        EXPECT_FALSE(obj->motion().isStatic()) << "frame " << frame;
      }
    }
    EXPECT_EQ(frame, c.endFrame);
    EXPECT_DOUBLE_EQ(obj->x(), 200 + c.dx);
  }
}

TEST_F(MotionTest, ANewMoveKeepsPendingTargetsAndReplacesTheCallback) {
  int first = 0, second = 0;
  obj->moveTo(400, 100, [&] { ++first; });
  // (305: off the 10 px grid of the frames' steps, so that the nearer target is passed and ends; on the grid the
  // two targets would hold the object between them, each step landing exactly on one of them)
  obj->moveTo(305, 100, [&] { ++second; });
  EXPECT_EQ(obj->motion().targets().size(), 4u);
  h.step(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MotionTest, ACallbackThatStartsANewMoveKeepsItsOwnCallback) {
  int inner = 0;
  obj->moveBy(30, 0, [&] { obj->moveBy(40, 0, [&] { ++inner; }); });
  h.step(20);
  EXPECT_DOUBLE_EQ(obj->x(), 270);
  EXPECT_EQ(inner, 1);
}

// An object let go by a holder glides out and is then handed to the hall. A child who taps it on the way stops the
// glide where it is, but the hand-over still happens at the next frame; only a drag started before then takes the
// object elsewhere and drops the hand-over.
TEST_F(MotionTest, ATapOnAGlidingObjectStopsItButStillHandsItToTheHall) {
  auto shelf = rt::makeObject<ui::base::DropContainer>();
  auto handler = std::dynamic_pointer_cast<ui::base::IDropHandler>(shelf);
  obj->moveByAndRelease({500, 0}, handler);
  h.step(2);
  const double caughtAt = obj->x();
  h.g.host.touchDown(1, obj->x() + 10, obj->y() + 10);
  EXPECT_TRUE(obj->motion().targets().empty());
  EXPECT_EQ(h.count(events::msg::DRAG_DROP), 0u);
  h.step();
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u) << "handed to the hall at the next frame";
  EXPECT_EQ(h.heard.back().item->view, obj);
  EXPECT_EQ(h.heard.back().lastHandler, shelf);
  EXPECT_DOUBLE_EQ(obj->x(), caughtAt);
  h.g.host.touchUp(1, caughtAt + 10, obj->y() + 10);
  h.step(3);
  EXPECT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_FALSE(obj->motion().isStepping());

  // Caught and dragged off before the next frame: the drag owns the object and the hand-over is gone.
  obj->doAction(Action::DragStop);
  obj->moveByAndRelease({500, 0}, handler);
  h.step(2);
  const rt::Point at{obj->x() + 10, obj->y() + 10};
  h.g.host.touchDown(2, at.x, at.y);
  h.g.host.touchMove(2, at.x + 40, at.y);
  ASSERT_EQ(h.count(events::msg::DRAG_START), 1u);
  h.step(5);
  EXPECT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_FALSE(obj->motion().hasMoveComplete());
  h.g.host.touchUp(2, at.x + 40, at.y);
}

TEST_F(MotionTest, SelectedFromElsewhereStopsTheGlideButKeepsTurnAndCompletion) {
  int calls = 0;
  // "SELECTED" from elsewhere (the tray) removes x and y only; the completion still fires.
  obj->moveBy(500, 0, [&] { ++calls; });
  obj->rotateTo(90);
  obj->doAction(Action::SELECTED);
  EXPECT_EQ(obj->motion().targets().size(), 1u);
  h.step(200);
  EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, AResidualBounceSpeedCarriesIntoTheNextFallUntilReset) {
  obj->moveBy(0, 300);
  h.step(120);
  const double residual = obj->motion().ySpeed();
  ASSERT_LT(residual, 0);
  const double start = obj->y();
  obj->moveBy(0, 100);
  h.step();
  EXPECT_NEAR(obj->y(), start + (residual + 0.04) * 10, 1e-9);

  obj->doAction(Action::DragStop);
  const double rest = obj->y();
  obj->moveBy(0, 100);
  h.step();
  EXPECT_NEAR(obj->y(), rest + 0.4, 1e-9);
}

TEST_F(MotionTest, RotationTurnsTheShortWayAtHalfADegreePerMillisecond) {
  obj->setRotation(170);
  obj->rotateTo(-170);
  h.step(2);
  EXPECT_NEAR(obj->rotation(), 180, 1e-9);
  h.step(3);
  EXPECT_NEAR(obj->rotation(), -170, 1e-9);
  EXPECT_TRUE(obj->motion().targets().empty());
}

TEST_F(MotionTest, MoveAndReleaseHandsTheObjectBackNamingTheHandler) {
  auto shelf = rt::makeObject<ui::base::DropContainer>();
  obj->moveByAndRelease({-150, 0}, std::dynamic_pointer_cast<ui::base::IDropHandler>(shelf));
  h.step(15);
  EXPECT_EQ(h.count(events::msg::DRAG_DROP), 0u);
  h.step();
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_DOUBLE_EQ(obj->x(), 50);
  EXPECT_EQ(h.heard[0].lastHandler, shelf);
}

}  // namespace
