// The three glasses on the shipped content: each is found by "ui.glasses.Glass" + its id and gives that id back; an
// id that names no glasses makes nothing; the glasses view shows each pair by its id and nothing on its last frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/base/SceneFixture.h"
#include "game/ui/clothesstore/WearableViews.h"
#include "game/ui/glasses/Glass.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;
using ui::glasses::Glass;

TEST(GlassTest, EachPairIsFoundByItsIdAndGivesThatIdBack) {
  SceneHost h;
  for (int id = 1; id <= 3; ++id) {
    SCOPED_TRACE(id);
    auto glass = Glass::make(id);
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->glassId(), id);
    EXPECT_EQ(glass->type, vo::ItemType::GLASS);
    EXPECT_EQ(ui::base::qualifiedName(*glass), "ui.glasses.Glass" + std::to_string(id));
    EXPECT_FALSE(glass->getBounds(glass.get()).isEmpty()) << "with its own art";
  }
  for (int id : {0, 4, -3}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Glass::make(id));
  }
}

TEST(GlassTest, TheGlassesViewShowsEachPairByItsIdAndNothingOnItsLastFrame) {
  SceneHost h;
  scenetest::expectViewFrames(h, "ui.glasses.GlassView", 4, {1, 2, 3}, {4});
}

}  // namespace
