// The floating items and their stands, played through the game screen in the floating items' hall: a finger on a
// stand's slot pulls out a floating item, which is carried and let go over the stand, over a character, or in the
// air of the hall.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/ui/base/FloatScene.h"
#include "game/ui/bingfang/BingFangBalloon.h"
#include "game/ui/nanji/Bubble3.h"
#include "game/ui/shiwai/Bubble.h"

namespace {

using floattest::FloatScreen;
using ui::base::FloatingItem;

TEST(FloatStandTest, AFingerOnASlotPullsOutThatSlotsItemAndCarriesIt) {
  struct Case {
    const char* stand;
    const char* slot;
    const char* made;
  };
  const Case cases[] = {{"bubbles", "b0", "ui.shiwai.Bubble0"},
                        {"bubbles", "b8", "ui.shiwai.Bubble8"},
                        {"balloons", "p2", "ui.bingfang.BingFangBalloon2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    FloatScreen s;
    auto stand = s.stand(c.stand);
    ASSERT_TRUE(stand);
    const rt::Point at = s.slotPoint(c.stand, c.slot);
    auto item = s.handOut(c.stand, c.slot);
    ASSERT_TRUE(item);
    EXPECT_EQ(ui::base::qualifiedName(*item), c.made);
    EXPECT_EQ(item->targetName, c.slot);
    EXPECT_FALSE(stand->getChildByName(c.slot)->visible());
    for (const auto& other : stand->kind().slots) {
      if (other == c.slot) continue;
      EXPECT_TRUE(stand->getChildByName(other)->visible()) << other;
    }
    // Made under the finger, it follows the finger.
    const rt::Point held = item->parent()->localToGlobal({item->x(), item->y()});
    EXPECT_NEAR(held.x, at.x, 1e-6);
    EXPECT_NEAR(held.y, at.y, 1e-6);
    s.h.g.host.touchMove(s.finger, at.x + 100, at.y + 50);
    const rt::Point moved = item->parent()->localToGlobal({item->x(), item->y()});
    EXPECT_NEAR(moved.x, at.x + 100, 1e-6);
    EXPECT_NEAR(moved.y, at.y + 50, 1e-6);
    EXPECT_TRUE(s.h.inDragLayer(item));
    EXPECT_NEAR(s.h.hallX(), -400, 1e-9) << "the hall does not scroll under the finger";
  }
}

// The item's valid rectangle is let go just inside or just outside one edge of the stand's zone.
TEST(FloatStandTest, AStandTakesBackWhatMeetsItsZoneAndGivesTheSlotBack) {
  struct Case {
    const char* stand;
    const char* slot;
    const char* edge;
    double by;  // how far the rectangle reaches past that edge into the zone (negative: short of it)
    bool taken;
  };
  const Case cases[] = {
      {"bubbles", "b3", "right", 2, true},   {"bubbles", "b3", "right", -2, false},
      {"bubbles", "b5", "top", 2, true},     {"bubbles", "b5", "bottom", -2, false},
      {"balloons", "p1", "left", 2, true},   {"balloons", "p1", "left", -2, false},
      {"balloons", "p3", "bottom", 2, true}, {"balloons", "p3", "top", -2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + c.edge + " " + std::to_string(c.by));
    FloatScreen s;
    auto stand = s.stand(c.stand);
    const rt::Point finger0 = s.slotPoint(c.stand, c.slot);
    auto item = s.handOut(c.stand, c.slot);
    ASSERT_TRUE(item);
    std::weak_ptr<FloatingItem> weak = item;
    // Where the registration point goes so that the rectangle reaches `by` past the edge, centred on the other axis.
    const rt::Rectangle zone = stand->kind().zone;
    const rt::Rectangle r = item->getValidRect(*item);  // around its own origin
    const double cx = zone.x + zone.width / 2 - (r.x + r.width / 2);
    const double cy = zone.y + zone.height / 2 - (r.y + r.height / 2);
    rt::Point p{cx, cy};
    const std::string edge = c.edge;
    if (edge == "right") p.x = zone.right() - c.by - r.x;
    if (edge == "left") p.x = zone.x + c.by - r.right();
    if (edge == "top") p.y = zone.y + c.by - r.bottom();
    if (edge == "bottom") p.y = zone.bottom() - c.by - r.y;
    s.carryTo(item, *stand, p, finger0);
    EXPECT_EQ(stand->getChildByName(c.slot)->visible(), c.taken);
    if (c.taken) {
      EXPECT_FALSE(item->parent());
      item.reset();
      s.h.g.host.step(2);
      EXPECT_TRUE(weak.expired()) << "nothing keeps an item taken back";
    } else {
      EXPECT_TRUE(s.h.placedInHall(item)) << "the hall lets it rise";
    }
  }
}

// A balloon or bubble that names a slot already showing its item, or no slot of the stand, let go over the zone.
TEST(FloatStandTest, AFilledBalloonSlotAndAnUnknownSlotAreRefused) {
  struct Case {
    const char* stand;
    const char* made;
    const char* targetName;
    bool taken;
  };
  const Case cases[] = {{"balloons", "ui.bingfang.BingFangBalloon1", "p1", false},
                        {"bubbles", "ui.shiwai.Bubble2", "b2", true},  // the clown takes a bubble back all the same
                        {"balloons", "ui.bingfang.BingFangBalloon1", "p7", false},
                        {"bubbles", "ui.shiwai.Bubble2", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.made) + " '" + c.targetName + "'");
    FloatScreen s;
    auto stand = s.stand(c.stand);
    auto item = rt::Library::instance().createAs<FloatingItem>(c.made);
    ASSERT_TRUE(item);
    item->targetName = c.targetName;
    item->setX(1340);
    item->setY(700);
    s.h.app->curStore()->addItem(item);
    s.h.g.host.step();
    const rt::Rectangle zone = stand->kind().zone;
    const rt::Rectangle r = item->getValidRect(*item);
    s.dropAt(item, *stand,
             {zone.x + zone.width / 2 - (r.x + r.width / 2), zone.y + zone.height / 2 - (r.y + r.height / 2)}, {0, 0});
    EXPECT_EQ(item->parent() == nullptr, c.taken);
    EXPECT_EQ(s.h.placedInHall(item), !c.taken);
    for (const auto& slot : stand->kind().slots) EXPECT_TRUE(stand->getChildByName(slot)->visible()) << slot;
  }
}

// Let go in the air of the hall, away from the stands and the character, a floating item rises until its top is
// at y 10 of the hall; a bubble then stands in front of every other item.
TEST(FloatStandTest, LetGoInTheAirAFloatingItemRisesToTheTopOfTheHall) {
  struct Case {
    const char* name;
    const char* stand;  // empty: the big bubble the hall places
    const char* slot;
    bool inFront;
  };
  const Case cases[] = {
      {"a bubble", "bubbles", "b4", true}, {"a balloon", "balloons", "p2", false}, {"the big bubble", "", "", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FloatScreen s;
    std::shared_ptr<ui::base::InteractiveObj> item;
    const rt::Point air{850, 450};
    if (*c.stand) {
      const rt::Point finger0 = s.slotPoint(c.stand, c.slot);
      item = s.handOut(c.stand, c.slot);
      ASSERT_TRUE(item);
      s.carryTo(item, *s.items(), s.items()->globalToLocal(air), finger0);
    } else {
      item = s.placed<ui::nanji::Bubble3>("bigBubble");
      ASSERT_TRUE(item);
      EXPECT_EQ(item->getPlaceArea(), rt::Rectangle(-80, -99, 160, 200));
      s.dropAt(item, *s.items(), s.items()->globalToLocal(air), {0, 0});
    }
    s.h.g.host.stepFor(3000);
    ASSERT_TRUE(s.h.placedInHall(item));
    EXPECT_NEAR(item->getValidRect(*s.h.app->curStore()).y, ui::base::BaseFloor::FLOAT_TOP, 1e-6);
    if (!c.inFront) continue;
    const int at = s.items()->getChildIndex(item.get());
    for (const char* other : {"bubbles", "balloons", "escalator", "person3"})
      EXPECT_LT(s.items()->getChildIndex(s.placed<rt::DisplayObject>(other).get()), at) << other;
  }
}

// A touch straightens a floating item a stand hands out at once; the big bubble turns back with the pick's ease.
TEST(FloatStandTest, ATouchStraightensAHandedOutItemAtOnce) {
  struct Case {
    const char* made;
    bool straightAtOnce;
  };
  for (const Case c :
       {Case{"ui.shiwai.Bubble6", true}, Case{"ui.bingfang.BingFangBalloon3", true}, Case{"ui.nanji.Bubble3", false}}) {
    SCOPED_TRACE(c.made);
    FloatScreen s;
    auto item = rt::Library::instance().createAs<ui::base::InteractiveObj>(c.made);
    item->setX(1340);
    item->setY(700);
    s.h.app->curStore()->addItem(item);
    item->setRotation(30);
    s.h.g.host.step();
    const rt::Point at = item->localToGlobal({0, 0});
    s.h.g.host.touchDown(9, at.x, at.y);
    EXPECT_EQ(item->rotation() == 0, c.straightAtOnce);
    s.h.g.host.stepFor(400);
    EXPECT_NEAR(item->rotation(), 0, 1e-6);
    s.h.g.host.touchUp(9, at.x, at.y);
  }
}

// A character takes a floating item by its grip into the hand the grip is let go at; the big bubble leans 35
// degrees there, whatever the arm does.
TEST(FloatStandTest, ACharacterHoldsAFloatingItemByItsGrip) {
  struct Case {
    const char* name;
    double lean;
  };
  for (const Case c : {Case{"a handed-out bubble", 0}, Case{"the big bubble", ui::nanji::Bubble3::IN_HAND_ROTATION}}) {
    SCOPED_TRACE(c.name);
    FloatScreen s;
    ASSERT_TRUE(s.person);
    const bool handedOut = c.lean == 0;
    const rt::Point finger0 = handedOut ? s.slotPoint("bubbles", "b1") : rt::Point{};
    std::shared_ptr<ui::base::InteractiveObj> item =
        handedOut ? std::static_pointer_cast<ui::base::InteractiveObj>(s.handOut("bubbles", "b1"))
                  : s.placed<ui::base::InteractiveObj>("bigBubble");
    ASSERT_TRUE(item);
    auto grip = item->getChildByName("holder");
    ASSERT_TRUE(grip);
    // The grip let go on the left hand's point.
    const rt::Point hand = s.person->leftHandPoint();
    const rt::Point gripNow = s.person->globalToLocal(item->localToGlobal({grip->x(), grip->y()}));
    const rt::Point regNow = FloatScreen::pointIn(*item, *s.person);
    const rt::Point p{regNow.x + hand.x - gripNow.x, regNow.y + hand.y - gripNow.y};
    if (handedOut)
      s.carryTo(item, *s.person, p, finger0);
    else
      s.dropAt(item, *s.person, p, {0, 0});
    EXPECT_EQ(s.person->inLeftHand(), item);
    EXPECT_NEAR(item->rotation() + s.person->leftArmRotation(), c.lean, 1e-6);
    if (handedOut) {
      EXPECT_FALSE(s.stand("bubbles")->getChildByName("b1")->visible()) << "held, it is not given back";
    }
  }
}

}  // namespace
