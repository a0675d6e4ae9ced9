// The thirty hats on the shipped content: every hat is found by "ui.hats.Hat" + its id and gives that id back, an id
// that names no hat makes nothing, and only Hat10 takes touches on its art alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/SceneFixture.h"
#include "game/ui/clothesstore/WearableViews.h"
#include "game/ui/hats/Hat.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;
using ui::hats::Hat;

std::vector<int> hatIds() {
  std::vector<int> ids;
  for (int id = 1; id <= 31; ++id)
    if (id != 20) ids.push_back(id);
  return ids;
}

TEST(HatTest, EveryHatIsFoundByItsIdAndGivesThatIdBack) {
  SceneHost h;
  ASSERT_EQ(hatIds().size(), 30u);
  for (int id : hatIds()) {
    SCOPED_TRACE(id);
    auto hat = Hat::make(id);
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->hatId(), id);
    EXPECT_EQ(hat->type, vo::ItemType::HAT);
    EXPECT_EQ(ui::base::qualifiedName(*hat), "ui.hats.Hat" + std::to_string(id)) << "with its own art";
    EXPECT_FALSE(hat->getBounds(hat.get()).isEmpty());
    // The round trip the exhibits make: the hat view's frame names the class, the class gives the frame back.
    auto again = Hat::make(hat->hatId());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->hatId(), id);
  }
}

TEST(HatTest, AnIdThatNamesNoHatMakesNothing) {
  SceneHost h;
  for (int id : {20, 0, 32, -1, 127}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Hat::make(id));
  }
}

TEST(HatTest, TheHatViewShowsEveryHatByItsIdAndNothingOnFrame20OrItsLastFrame) {
  SceneHost h;
  scenetest::expectViewFrames(h, "ui.hats.HatView", 32, hatIds(), {20, 0});
}

TEST(HatTest, OnlyHat10TakesTouchesOnItsArtAlone) {
  for (int id : hatIds()) {
    SCOPED_TRACE(id);
    SceneHost h;
    auto hat = Hat::make(id);
    ASSERT_TRUE(hat);
    hat->setX(500);
    hat->setY(400);
    h.hall->layer->addChild(hat);
    h.step();
    // Just inside the top-left corner of the hat's box, where no hat's art reaches.
    const rt::Rectangle b = hat->getBounds(hat.get());
    const rt::Point corner = hat->localToGlobal({b.x + 1, b.y + 1});
    h.g.host.touchDown(1, corner.x, corner.y);
    h.step();
    h.g.host.touchMove(1, corner.x + 60, corner.y);
    h.step();
    h.g.host.touchUp(1, corner.x + 60, corner.y);
    h.step();
    EXPECT_EQ(h.count(events::msg::DRAG_START), id == 10 ? 0u : 1u);
    // The art itself takes the touch on every hat.
    const rt::Point middle = hat->localToGlobal({b.x + b.width / 2, b.bottom() - 6});
    h.g.host.touchDown(2, middle.x, middle.y);
    h.step();
    h.g.host.touchMove(2, middle.x + 60, middle.y);
    h.step();
    EXPECT_GE(h.count(events::msg::DRAG_START), 1u);
  }
}

}  // namespace
