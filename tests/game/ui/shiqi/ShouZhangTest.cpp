// The stone-age walking stick: mirrored in a right hand only, shown as drawn again once touched, held by its grip,
// and touched only on its drawn art.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/shiqi/ExhibitHall.h"
#include "game/ui/shiqi/ShouZhang.h"

namespace {

using ui::base::Action;
using ui::shiqi::ShouZhang;

TEST(ShouZhangTest, MirroredInTheRightHandOnly) {
  exhibittest::HallHost h(2, "stick-hands");
  auto stick = h.find<ShouZhang>();
  ASSERT_TRUE(stick) << "placed by the hall's art";
  h.bringIntoView(stick);
  EXPECT_EQ(stick->type, vo::ItemType::OBJ_IN_HAND);
  auto grip = stick->getChildByName("holder");
  ASSERT_TRUE(grip);
  EXPECT_FALSE(grip->visible()) << "the grip is a mark, not art";
  EXPECT_FALSE(stick->mirrored());

  struct Step {
    const char* what;
    bool touch;     // a finger taps the stick, else a hand tells it
    Action action;  // what the hand tells it
    bool mirrored;
  };
  const Step steps[] = {
      {"in a right hand", false, Action::inRightHand, true},
      {"touched to take it away", true, Action::SELECTED, false},
      {"in a left hand", false, Action::inLeftHand, false},
      {"in a right hand again", false, Action::inRightHand, true},
      {"told of a left hand, nothing changes", false, Action::inLeftHand, true},
      {"touched again", true, Action::SELECTED, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.touch)
      h.tapOn(stick, {0, -100});
    else
      stick->doAction(s.action);
    EXPECT_EQ(stick->mirrored(), s.mirrored);
  }
}

TEST(ShouZhangTest, OnlyItsDrawnArtTakesTouches) {
  struct Case {
    const char* what;
    rt::Point at;  // in the stick's space
    bool picked;
  };
  const Case cases[] = {
      {"on the shaft", {0, -100}, true},
      {"beside the shaft, inside its box", {40, -100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    exhibittest::HallHost h(2, "stick-touch");
    auto stick = h.find<ShouZhang>();
    ASSERT_TRUE(stick);
    h.bringIntoView(stick);
    ASSERT_TRUE(stick->getBounds(stick.get()).contains(c.at.x, c.at.y));
    const rt::Point p = stick->localToGlobal(c.at);
    h.g.host.touchDown(1, p.x, p.y);
    h.g.host.touchMove(1, p.x + 30, p.y);
    h.g.host.step();
    EXPECT_EQ(h.inDragLayer(stick), c.picked);
    h.g.host.touchUp(1, p.x + 30, p.y);
    h.g.host.step();
  }
}

}  // namespace
