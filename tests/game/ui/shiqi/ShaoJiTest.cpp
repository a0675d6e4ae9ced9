// The roast chicken in the stone-age hall: carried to a character's mouth it is eaten there, and it comes back at
// the place the hall's art gave it, on the hall's floor, with the hall's layers as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/ui/base/Person.h"
#include "game/ui/shiqi/ExhibitHall.h"
#include "game/ui/shiqi/ShaoJi.h"

namespace {

using ui::shiqi::ShaoJi;

TEST(ShaoJiTest, CarriedToAMouthItIsEatenAndComesBackOnTheHallsFloorWhereTheArtPutIt) {
  exhibittest::HallHost h(2, "chicken-eaten");
  auto chicken = h.find<ShaoJi>();
  std::shared_ptr<ui::base::Person> person;
  // The cast gives null if the item of that name is not a Person; that case, like a name not
  // found, is caught by the assertion below.
  for (const auto& info : h.app->curStore()->sceneItems())
    if (info->view->name() == "person16") person = std::dynamic_pointer_cast<ui::base::Person>(info->view);
  ASSERT_TRUE(chicken);
  ASSERT_TRUE(person);
  h.bringIntoView(chicken);
  auto hall = h.app->curStore();
  const auto birthParent = chicken->parent();
  const rt::Point birth{chicken->x(), chicken->y()};
  // Plain pointers are enough here: the order is compared by identity at the end, and nothing is
  // read through them.
  std::vector<rt::DisplayObject*> layers;
  for (const auto& c : hall->children()) layers.push_back(c.get());

  // The chicken is gripped 40 px above its origin, and the move 30 px to the right turns the press
  // into a drag.
  rt::Point finger = chicken->localToGlobal({0, -40});
  h.g.host.touchDown(1, finger.x, finger.y);
  finger.x += 30;
  h.g.host.touchMove(1, finger.x, finger.y);
  h.g.host.step();
  ASSERT_TRUE(h.inDragLayer(chicken));
  // Each round shifts the finger by the distance on the stage between the middle of the chicken's
  // valid rectangle and the mouth, measured anew after the last step. The loop ends as soon as the
  // chicken leaves the drag layer, which is how the test sees that it was eaten; four rounds are
  // the limit.
  for (int i = 0; i < 4 && h.inDragLayer(chicken); ++i) {
    const rt::Rectangle r = chicken->getValidRect(*person);
    const rt::Point at = person->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    const rt::Point mouth = person->localToGlobal(person->mouthPoint());
    finger.x += mouth.x - at.x;
    finger.y += mouth.y - at.y;
    h.g.host.touchMove(1, finger.x, finger.y);
    h.g.host.step();
  }
  EXPECT_FALSE(h.inDragLayer(chicken)) << "eaten on the way";
  h.g.host.touchUp(1, finger.x, finger.y);
  h.frames(24 * 3);

  EXPECT_TRUE(chicken->visible());
  EXPECT_TRUE(birthParent == hall) << "the hall's art placed it in the hall view itself";
  EXPECT_TRUE(chicken->parent() == hall->itemsLayer()) << "back on the hall's floor";
  EXPECT_TRUE(h.placedInHall(chicken));
  EXPECT_NEAR(chicken->x(), birth.x, 1e-9);
  EXPECT_NEAR(chicken->y(), birth.y, 1);
  std::vector<rt::DisplayObject*> after;
  for (const auto& c : hall->children())
    if (c != chicken) after.push_back(c.get());
  // The chicken starts as a child of the hall itself and ends in the items layer, so it is left
  // out of both lists; otherwise they would differ even with the other layers untouched.
  std::vector<rt::DisplayObject*> before;
  for (auto* c : layers)
    if (c != chicken.get()) before.push_back(c);
  EXPECT_EQ(after, before) << "the hall's layers keep their order";
}

}  // namespace
