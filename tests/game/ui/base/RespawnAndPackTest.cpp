#include "game/events/Messages.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/common/GiftBox.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace {

using scenetest::boxed;
using scenetest::SceneHost;
using ui::base::InteractiveObj;
using ui::common::GiftBox;

// The object covers x 300 to 400 and y 600 to 650. The hall and its layer stay at the origin, so
// layer and stage coordinates agree, and the touch points and expected positions below follow from
// this box.
class RespawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = boxed<InteractiveObj>(100, 50);
    obj->setX(300);
    obj->setY(600);
    h.hall->layer->addChild(obj);
  }
  // Picks the object up and lets it go again, so that it has its birth record.
  void touchOnce() {
    const rt::Point at = obj->localToGlobal({10, 10});
    h.g.host.touchDown(1, at.x, at.y);
    h.g.host.touchUp(1, at.x, at.y);
    h.step(30);
    // A fatal assertion in a helper returns from the helper alone; the calling test still runs on
    // after a failure here.
    ASSERT_TRUE(obj->hasBornInfo());
  }
  // Declared before obj, so the stage and hall exist when SetUp fills obj and outlive this
  // fixture's reference to it.
  SceneHost h;
  std::shared_ptr<InteractiveObj> obj;
};

TEST_F(RespawnTest, AnObjectNeverTouchedIsRemovedWithATrace) {
  gametest::TraceCapture trace;
  obj->reborn();
  EXPECT_EQ(obj->parent(), nullptr);
  EXPECT_EQ(trace.countContaining("[ui.base.InteractiveObj] Error 没有初始信息"), 1u);
}

TEST_F(RespawnTest, AnObjectThatCannotRespawnLeavesTheHallForGood) {
  touchOnce();
  // The birth record already exists, so the removal is due to this flag. Unlike the untouched
  // object, this one is also reported to the hall.
  obj->canReborn = false;
  obj->reborn();
  EXPECT_EQ(obj->parent(), nullptr);
  ASSERT_EQ(h.hall->removed.size(), 1u);
  EXPECT_EQ(h.hall->removed[0], obj);
  EXPECT_FALSE(obj->hasBornInfo());
}

TEST_F(RespawnTest, HiddenForASecondThenFallsOntoItsBirthPointAndIsRegistered) {
  touchOnce();
  auto dragLayer = rt::makeObject<rt::Sprite>();
  h.stage.addChild(dragLayer);
  dragLayer->addChild(obj);
  obj->setX(1500);
  obj->setY(50);
  obj->setScaleX(1.2);
  obj->setRotation(30);

  // The object returns to its layer and birth position at once, with scale and rotation reset, but
  // hidden. The delay concerns its showing and its registration.
  obj->reborn();
  EXPECT_EQ(obj->parent(), h.hall->layer);
  EXPECT_FALSE(obj->visible());
  EXPECT_EQ(obj->x(), 300);
  EXPECT_EQ(obj->y(), 600);
  EXPECT_EQ(obj->scaleX(), 1);
  EXPECT_EQ(obj->rotation(), 0);
  EXPECT_TRUE(obj->isReborning());
  // Finger 2 lands inside the hidden object's box, which must ignore it. The count of zero also
  // covers the earlier tap in touchOnce, as the heard list is not cleared.
  h.g.host.touchDown(2, 310, 610);
  h.g.host.touchUp(2, 310, 610);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 0u);

  // 99 frames make 990 ms, one short of the full second, so the next single step pins the exact
  // frame of the reappearance.
  h.step(99);
  EXPECT_FALSE(obj->visible());
  EXPECT_TRUE(h.hall->put.empty());
  h.step();
  EXPECT_TRUE(obj->visible());
  EXPECT_EQ(obj->y(), 500) << "shows 100 px above its birth point";
  ASSERT_EQ(h.hall->put.size(), 1u);
  // The hall is given the landing point while the object is still at y 500; the fall then ends
  // within 400 ms.
  EXPECT_EQ(h.hall->put[0].pt, rt::Point(300, 600));
  h.step(40);
  EXPECT_EQ(obj->y(), 600);
}

TEST_F(RespawnTest, ABirthHolderThatHasGoneSendsTheObjectToTheHallFloor) {
  auto shelf = rt::makeObject<ui::base::DropContainer>();
  shelf->setX(1000);
  shelf->setY(400);
  auto holder = rt::makeObject<rt::Sprite>();
  holder->setY(-100);
  shelf->addChild(holder);
  h.hall->layer->addChild(shelf);
  holder->addChild(obj);
  obj->setX(20);
  obj->setY(0);
  touchOnce();
  h.stage.addChild(obj);  // carried away
  shelf->removeChild(holder);
  h.hall->layer->removeChild(shelf);
  // With the test's own references dropped as well, reborn has to rely on what the birth record
  // kept. The expected hall point adds the offsets up: x is 1000 + 20 and y is 400 - 100 + 0,
  // giving (1020, 300).
  holder.reset();
  shelf.reset();

  obj->reborn();
  EXPECT_EQ(obj->parent(), h.hall->layer);
  h.step(100);
  ASSERT_EQ(h.hall->put.size(), 1u);
  EXPECT_EQ(h.hall->put[0].pt, rt::Point(1020, 300));
}

TEST_F(RespawnTest, OutsideAHallTheHolderIsSortedAsIfTheObjectHadLanded) {
  auto exhibit = rt::makeObject<rt::Sprite>();
  h.stage.addChild(exhibit);
  auto front = boxed<InteractiveObj>(100, 50);
  front->setX(600);
  front->setY(580);  // bottom 630: in front of the object at rest (650), behind it while it is 100 px up
  // Added first, the object starts at index 0. Index 1 at the end means its landing bottom of 650
  // was compared with 630; its shown bottom of 550 would have left it behind.
  exhibit->addChild(obj);
  exhibit->addChild(front);
  touchOnce();
  obj->reborn();
  h.step(100);
  EXPECT_TRUE(h.hall->put.empty());
  EXPECT_EQ(obj->y(), 500);
  EXPECT_EQ(exhibit->getChildIndex(obj.get()), 1) << "ordered by where it lands, not where it shows up";
}

TEST_F(RespawnTest, EatenFoodComesBackUprightAndUneaten) {
  auto food = boxed<ui::base::FoodItem>(60, 40);
  food->setX(800);
  food->setY(600);
  h.hall->layer->addChild(food);
  // touchOnce handles obj alone, so the food needs its own tap to get a birth record.
  h.g.host.touchDown(1, 810, 610);
  h.g.host.touchUp(1, 810, 610);
  food->setRotation(45);
  food->doEat();
  EXPECT_TRUE(food->isEated());
  food->doEatAndReborn();
  EXPECT_FALSE(food->isEated());
  EXPECT_EQ(food->rotation(), 0);
  // 1500 ms outlasts both the hidden second and the fall.
  h.step(150);
  EXPECT_TRUE(food->visible());
  EXPECT_EQ(food->y(), 600);
}

class PackTest : public RespawnTest {
 protected:
  // Looks at direct children and returns the first box, or null. The pointer does not own the box,
  // so a test that lets the box leave its parent must take a shared reference first.
  static GiftBox* boxIn(rt::DisplayObjectContainer& c) {
    for (auto& child : c.children())
      if (auto* b = dynamic_cast<GiftBox*>(child.get())) return b;
    return nullptr;
  }
  static bool hasPackClip(rt::DisplayObjectContainer& c) {
    // Objects built in code may have no library symbol, hence the null check before the name is
    // compared.
    for (auto& child : c.children())
      if (child->symbol() && child->symbol()->name == GiftBox::PACK_ANI) return true;
    return false;
  }
};

TEST_F(PackTest, WrappingPutsABoxAtTheObjectsCentreHoldingIt) {
  obj->doPack(2);
  EXPECT_EQ(obj->parent(), nullptr);
  GiftBox* box = boxIn(*h.hall->layer);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gift, obj);
  EXPECT_EQ(box->currentFrame(), 2);
  // The centre of the object's box: 300 + 100 / 2 = 350 and 600 + 50 / 2 = 625.
  EXPECT_EQ(box->x(), 350);
  EXPECT_EQ(box->y(), 625);
  EXPECT_TRUE(hasPackClip(*box));
  // Nothing has touched the object in this test, so wrapping itself must have made the record.
  EXPECT_TRUE(obj->hasBornInfo());
  EXPECT_NE(h.fx("FX_DO_PACK"), nullptr);
  h.step(10);
  EXPECT_FALSE(hasPackClip(*box)) << "the wrapping clip goes at its last frame";
}

TEST_F(PackTest, RewrappingABoxGivesOneNewBoxWithTheSameGift) {
  obj->doPack(1);
  // Keeps the first box alive after it is replaced, so that its emptied gift can be read and the
  // new box cannot reuse its address and upset the comparison.
  auto first = std::static_pointer_cast<GiftBox>(boxIn(*h.hall->layer)->shared());
  first->doPack(3);
  ASSERT_EQ(h.hall->layer->numChildren(), 1);
  GiftBox* second = boxIn(*h.hall->layer);
  ASSERT_NE(second, first.get());
  EXPECT_EQ(second->gift, obj);
  EXPECT_EQ(second->currentFrame(), 3);
  EXPECT_EQ(first->gift, nullptr);
}

TEST_F(PackTest, TappingABoxGivesItsGiftBackToTheHallLikeADrop) {
  obj->doPack(1);
  auto box = std::static_pointer_cast<GiftBox>(boxIn(*h.hall->layer)->shared());
  bool orderOk = false;
  // The state is sampled while the drop message is being delivered; checks made after the tap
  // would see the end result but not the order.
  h.stage.addEventListener(events::msg::DRAG_DROP, [&](rt::Event&) {
    orderOk = obj->parent() == h.hall->layer && box->parent() == nullptr && h.hall->removed.size() == 1;
  });
  h.g.host.touchDown(1, 355, 630);
  h.g.host.touchUp(1, 355, 630);
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_TRUE(orderOk) << "placed in front in the box's parent, box record forgotten, box removed, then the drop";
  const auto& heard = h.heard.back();
  EXPECT_EQ(heard.item->view, obj);
  EXPECT_EQ(heard.lastHandler, nullptr);
  // The reported point is the box's position, not the finger's (355, 630).
  EXPECT_EQ(heard.item->touchedPoint, rt::Point(350, 625));
  EXPECT_EQ(obj->x(), 350);
  EXPECT_TRUE(hasPackClip(*obj)) << "the gift plays the unwrapping clip";
  EXPECT_EQ(box->gift, nullptr);
  EXPECT_EQ(h.hall->removed[0], box);
  EXPECT_NE(h.fx("FX_DO_UNPACK"), nullptr);
}

TEST_F(PackTest, AGiftUnwrappedOnAHolderNamesItsTargetAsLastHandler) {
  auto desk = rt::makeObject<ui::base::DropContainer>();
  auto holder = rt::makeObject<rt::Sprite>();
  desk->addChild(holder);
  h.hall->layer->addChild(desk);
  // Desk and holder sit at the origin, so the box appears at (350, 625) again and the same tap
  // hits it. The last handler is the desk, although the gift's direct parent is the holder.
  holder->addChild(obj);
  obj->doPack(1);
  ASSERT_NE(boxIn(*holder), nullptr);
  h.g.host.touchDown(1, 355, 630);
  h.g.host.touchUp(1, 355, 630);
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_EQ(h.heard.back().lastHandler, desk);
  EXPECT_TRUE(h.hall->removed.empty()) << "a box on a holder has no hall record";
}

TEST_F(PackTest, DraggingABoxMovesItWithoutUnwrapping) {
  obj->doPack(1);
  auto* box = boxIn(*h.hall->layer);
  h.g.host.touchDown(1, 355, 630);
  // A 100 px move turns the press into a drag, so the release must not count as the tap that
  // unwraps.
  h.g.host.touchMove(1, 455, 630);
  ASSERT_EQ(h.count(events::msg::DRAG_START), 1u);
  EXPECT_EQ(h.heard.back().item->view.get(), box);
  h.g.host.touchUp(1, 455, 630);
  EXPECT_EQ(h.count(events::msg::DRAG_DROP), 0u);
  EXPECT_EQ(box->gift, obj);
}

// destroy ends every listener and tween the object registered.
TEST_F(RespawnTest, AfterDestroyNoTickTouchOrTweenReachesTheObject) {
  struct Case {
    const char* what;
    // Starts one kind of unfinished work, which destroy then has to cut short.
    std::function<void(SceneHost&, InteractiveObj&)> start;
  };
  const Case cases[] = {
      {"pending touch", [](SceneHost& h, InteractiveObj& o) { h.g.host.touchDown(1, o.x() + 10, o.y() + 10); }},
      {"moving", [](SceneHost&, InteractiveObj& o) { o.moveBy(300, 300); }},
      {"respawning",
       [](SceneHost& h, InteractiveObj& o) {
         // Without a record reborn would remove the object immediately, leaving no delayed respawn
         // to interrupt.
         o.createBornInfo();
         o.reborn();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto o = boxed<InteractiveObj>(100, 50);
    o->setX(100);
    o->setY(100);
    h.hall->layer->addChild(o);
    c.start(h, *o);
    h.step();
    o->destroy();
    // Taken after destroy, so that whatever destroy itself changes is accepted and only later
    // changes fail.
    const rt::Matrix at = o->matrix();
    const bool shown = o->visible();
    // Two seconds, longer than the hidden second and the fall of a respawn.
    h.step(200);
    h.g.host.touchUp(1, 110, 110);
    EXPECT_EQ(o->matrix(), at);
    EXPECT_EQ(o->visible(), shown);
    EXPECT_FALSE(o->motion().isStepping());
    EXPECT_FALSE(rt::TweenEngine::getInstance().isTweening(o));
    EXPECT_EQ(h.count(events::msg::DRAG_START), 0u);
    h.g.host.touchDown(2, 110, 110);
    h.step(20);
    h.g.host.touchUp(2, 110, 110);
    EXPECT_EQ(h.count(events::msg::DRAG_START), 0u) << "no press is heard";
    h.hall->layer->removeChild(o);
    o.reset();
    h.step(5);  // nothing registered may call into the freed object
  }
}

}  // namespace
