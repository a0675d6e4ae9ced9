// Where the fixture hall puts a dropped object: drop targets first, then the floor's clamp, no-go rectangles and
// no-go segments, worked on the hall at scroll position -400 (screen x + 400 = hall x).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/base/FixtureHall.h"

namespace {

using halltest::Crate;
using halltest::HallHost;

struct Marker {
  const char* cls;
  rt::Rectangle area;  // in hall space
};

// A plain hall whose art carries the given markers (table positions, so 400 left of their hall place).
std::shared_ptr<halltest::PlainHall> hallWith(HallHost& h, const std::vector<Marker>& markers) {
  auto hall = rt::Library::instance().createAs<halltest::PlainHall>("test.hall.PlainHall");
  auto areas = rt::makeObject<rt::MovieClip>();
  areas->setName("areaViews");
  for (const auto& m : markers) {
    auto marker = rt::Library::instance().create(m.cls);
    if (std::string(m.cls).find("Line") != std::string::npos) {
      // a line marker from the area's top-left to its top-right corner
      marker->setMatrix(rt::Matrix(m.area.width / 400, 0, 0, 1, m.area.x - 400, m.area.y));
    } else {
      marker->setMatrix(rt::Matrix(m.area.width / 100, 0, 0, m.area.height / 100, m.area.x - 400, m.area.y));
    }
    areas->addChild(marker);
  }
  hall->addChild(areas);
  hall->setX(-400);
  h.g.host.stage().addChildAt(hall, 0);
  return hall;
}

// A crate (80 x 80, origin at its bottom middle) let go at hall point (x, bottom), as the drag layer holds it.
std::shared_ptr<Crate> dropAt(HallHost& h, ui::base::BaseFloor& hall, double x, double bottom,
                              const ui::base::IDropHandler* lastHandler = nullptr) {
  auto crate = h.crate();
  h.g.host.stage().addChild(crate);
  crate->setX(x + hall.x());
  crate->setY(bottom);
  vo::TouchedPointItem item;
  item.view = crate;
  hall.handleDrop(item, lastHandler);
  return crate;
}

TEST(PlacementTest, FloorPassesAndTheirWorkedExamples) {
  const rt::Rectangle area(1000, 600, 200, 100);
  struct Case {
    const char* what;
    std::vector<Marker> markers;
    double x, bottom;   // where the crate is let go (bottom middle, hall space)
    rt::Point atOnce;   // where it stands right after the drop
    rt::Point settled;  // where it rests after its glide
  };
  const std::vector<Case> cases = {
      {"lifted at once above the hall's bottom", {}, 1500, 1200, {1500, 1080}, {1500, 1080}},
      {"pushed right of hall x 400 at once", {}, 380, 800, {440, 800}, {440, 800}},
      {"pushed left of hall x 3400 at once", {}, 3390, 800, {3360, 800}, {3360, 800}},
      {"Disable2Bottom: glides down below the area",
       {{"ui.disableShapes.Disable2Bottom", area}},
       1100,
       650,
       {1100, 650},
       {1100, 710}},
      {"Disable2Up: lands above it", {{"ui.disableShapes.Disable2Up", area}}, 1100, 650, {1100, 650}, {1100, 590}},
      {"Disable2Right: left edge 1050 ends at 1210",
       {{"ui.disableShapes.Disable2Right", area}},
       1090,
       650,
       {1090, 650},
       {1250, 650}},
      {"Disable2Right: left edge 950 stays",
       {{"ui.disableShapes.Disable2Right", area}},
       990,
       650,
       {990, 650},
       {990, 650}},
      // the second area pushes it back into the first, which has already acted
      {"each area acts once",
       {{"ui.disableShapes.Disable2Left", {1200, 600, 200, 100}}, {"ui.disableShapes.Disable2Right", area}},
       1090,
       650,
       {1090, 650},
       {1150, 650}},
      {"falls onto a segment below it",
       {{"ui.disableShapes.DisableLine", {1000, 800, 400, 0}}},
       1200,
       650,
       {1200, 650},
       {1200, 800}},
      {"a segment above it is passed over, the next one is asked",
       {{"ui.disableShapes.DisableLine", {1000, 600, 400, 0}}, {"ui.disableShapes.DisableLine", {1000, 900, 400, 0}}},
       1200,
       650,
       {1200, 650},
       {1200, 900}},
      {"past every segment's x range",
       {{"ui.disableShapes.DisableLine", {1000, 800, 400, 0}}},
       1500,
       650,
       {1500, 650},
       {1500, 650}},
  };
  for (const auto& c : cases) {
    HallHost h("placement");
    auto hall = hallWith(h, c.markers);
    auto crate = dropAt(h, *hall, c.x, c.bottom);
    EXPECT_EQ(crate->parent(), hall->itemsLayer()) << c.what;
    EXPECT_EQ(rt::Point(crate->x(), crate->y()), c.atOnce) << c.what;
    auto info = crate->getSceneInfo();
    ASSERT_TRUE(info) << c.what;
    EXPECT_EQ(rt::Point(info->x, info->y), c.settled) << "registered at the glide's end: " << c.what;
    h.g.host.stepFor(1500);
    EXPECT_NEAR(crate->x(), c.settled.x, 1e-9) << c.what;
    EXPECT_NEAR(crate->y(), c.settled.y, 1e-9) << c.what;
  }
}

TEST(PlacementTest, MarkersOfTheHallArtAreReadOnceAndThrownAway) {
  HallHost h;
  auto hall = h.showHall();
  EXPECT_FALSE(hall->getChildByName("areaViews"));
  ASSERT_EQ(hall->disableAreas().size(), 1u);
  EXPECT_EQ(hall->disableAreas()[0].rect, rt::Rectangle(1000, 600, 200, 100));
  ASSERT_EQ(hall->disableTrapezoids().size(), 1u);
  EXPECT_EQ(hall->disableTrapezoids()[0].line.pt1, rt::Point(2000, 760));
  EXPECT_EQ(hall->disableTrapezoids()[0].line.pt2, rt::Point(2800, 760));
}

TEST(PlacementTest, ATargetTakesTheDropBeforeTheFloorAndIsSkippedWhenItLetTheObjectGo) {
  HallHost h;
  auto hall = h.showHall();
  auto shelf = std::dynamic_pointer_cast<halltest::Shelf>(hall->itemsLayer()->getChildByName("shelf"));
  // shelf at hall (1700, 900): its board takes bottoms between 700 and 800, inside the hall's no-go nothing
  auto taken = dropAt(h, *hall, 1700, 750);
  EXPECT_EQ(taken->parent(), shelf);
  EXPECT_FALSE(taken->getSceneInfo());
  auto skipped = dropAt(h, *hall, 1700, 750, shelf.get());
  EXPECT_EQ(skipped->parent(), hall->itemsLayer());
  EXPECT_EQ(shelf->taken, 1);
}

TEST(PlacementTest, ATargetThatReleasesAnotherObjectReentersThePlacement) {
  HallHost h;
  auto hall = h.showHall();
  auto throne = std::dynamic_pointer_cast<halltest::Throne>(hall->itemsLayer()->getChildByName("throne"));
  ASSERT_TRUE(throne);
  // Enough records that the released object's new record makes the list grow past its storage.
  for (int i = 0; i < 40; ++i) {
    auto filler = h.crate();
    hall->itemsLayer()->addChild(filler);
    hall->putItem(filler, {500.0 + i, 800});
  }
  auto first = dropAt(h, *hall, 2300, 750);
  ASSERT_EQ(first->parent(), throne);
  const auto before = hall->sceneItems().size();
  auto second = dropAt(h, *hall, 2300, 750);
  EXPECT_EQ(second->parent(), throne);
  // The first was let go onto the floor where it sat, then set onto the segment at 760.
  EXPECT_EQ(first->parent(), hall->itemsLayer());
  auto info = first->getSceneInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(rt::Point(info->x, info->y), rt::Point(2300, 760));
  EXPECT_EQ(hall->sceneItems().size(), before + 1);
  EXPECT_EQ(throne->taken, 2);
}

}  // namespace
