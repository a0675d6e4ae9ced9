// The special sweet with a character of the industrial hall: eaten, it is gone for good (never back at its birth
// place, no record left in the hall); held, it keeps up to 100 px of its width.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/caidan/SpecialMHT.h"
#include "runtime/Library.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::caidan::SpecialMHT;

struct SweetScreen {
  SweetScreen() : s("sweet") {
    s.enter(7);
    // one of the hall's own residents, standing on its floor
    person = ui::PersonPanel::getInstance()->getPerson(3);
    s.centre(person);
    sweet = rt::Library::instance().createAs<SpecialMHT>("ui.caidan.SpecialMHT");
    auto layer = s.h.app->curStore()->itemsLayer();
    const rt::Point at = layer->globalToLocal({400, 1000});
    sweet->setX(at.x);
    sweet->setY(at.y);
    layer->addChild(sweet);
    s.h.app->curStore()->putItem(sweet, at);
    s.h.g.host.step();
  }
  // Carries the sweet by a finger until its middle lies on `p` of the character's space, and lets it go. The
  // middle is read again after each move (and frame), once the pick's scale-up has ended.
  void dropMiddleAt(const rt::Point& p) {
    auto& host = s.h.g.host;
    rt::Point finger = sweet->parent()->localToGlobal(middle(*sweet->parent()));
    host.touchDown(5, finger.x, finger.y);
    finger.x += 30;
    host.touchMove(5, finger.x, finger.y);
    host.stepFor(300);
    for (int i = 0; i < 3 && sweet->parent(); ++i) {
      const rt::Point to = person->localToGlobal(p), now = person->localToGlobal(middle(*person));
      finger = {finger.x + to.x - now.x, finger.y + to.y - now.y};
      host.touchMove(5, finger.x, finger.y);
      host.step();
    }
    host.touchUp(5, finger.x, finger.y);
  }
  rt::Point middle(rt::DisplayObject& space) {
    const rt::Rectangle r = sweet->getValidRect(space);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  ExhibitScreen s;
  std::shared_ptr<ui::base::Person> person;
  std::shared_ptr<SpecialMHT> sweet;
};

TEST(SpecialMHTTest, EatenItIsGoneForGood) {
  SweetScreen t;
  ASSERT_TRUE(t.s.h.placedInHall(t.sweet));
  t.dropMiddleAt(t.person->mouthPoint());
  t.s.h.g.host.stepFor(2500);
  EXPECT_FALSE(t.sweet->parent()) << "not back at its birth place";
  EXPECT_FALSE(t.s.h.placedInHall(t.sweet)) << "no record left";
}

TEST(SpecialMHTTest, HeldItKeepsUpTo100PxOfItsWidth) {
  SweetScreen t;
  const double width = t.sweet->getValidRect(*t.sweet).width;
  ASSERT_GT(width, SpecialMHT::HAND_LIMIT);
  auto head = t.person->getChildByName("hat");
  t.dropMiddleAt({10, head->y() + 130});  // too low for the head: into a hand
  ASSERT_TRUE(t.sweet->parent());
  EXPECT_FALSE(t.s.h.placedInHall(t.sweet)) << "held";
  EXPECT_NEAR(t.sweet->scaleX(), SpecialMHT::HAND_LIMIT / width, 1e-6);
}

}  // namespace
