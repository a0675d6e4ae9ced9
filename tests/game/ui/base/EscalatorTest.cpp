// The escalator of the floating items' hall, played through the game screen: character 3 is carried from the
// floor onto the escalator and rides a lane; crates put on it stay on its floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Record.h"
#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/FloatScene.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardData.h"

namespace {

using floattest::FloatScreen;
using ui::f1::AutoEscalator;

// What the lanes announce at the end of a ride.
struct Arrivals {
  Arrivals() {
    vo::GameData::escalatorPersonListener()->addListener(events::msg::ESCALATOR, token,
                                                         [this](core::Record& r) { rides.push_back(r); });
  }
  std::shared_ptr<int> token = std::make_shared<int>(0);
  std::vector<core::Record> rides;
};

struct Scene : FloatScreen {
  Scene() {
    exhibittest::loadShippedSounds();
    esc = escalator();
  }
  rt::Point feet() const { return {person->x(), person->y()}; }
  // Frames until no ride is left on `lane` (at most `limit`), with the character's place after each and the
  // ticker's time of each.
  std::vector<rt::Point> ride(const AutoEscalator& lane, int limit = 200) {
    std::vector<rt::Point> at;
    auto token = std::make_shared<int>(0);
    core::Ticker::getInstance()->addListener(token, [this](core::Record& r) { dts.push_back(r.number("dt")); });
    dts.clear();
    for (int i = 0; i < limit && !lane.rides().empty(); ++i) {
      h.g.host.step();
      at.push_back(feet());
    }
    return at;
  }
  std::vector<double> dts;
  std::shared_ptr<floattest::FixtureEscalator> esc;
};

bool sameAs(const rt::Point& a, const rt::Point& b) {
  return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// Let go over the escalator's foot, the character walks onto the front lane and rides it at 0.5 px per ms of
// ticker time: every frame it moves 0.5 x dt along its segment, except where it would pass a segment's end, where
// it is put exactly on that end and turns.
TEST(EscalatorTest, ACharacterRidesAtHalfAPixelAMsAndSnapsOntoEachSegmentsEnd) {
  Scene s;
  Arrivals arrivals;
  ASSERT_TRUE(s.esc && s.person);
  int medalNews = 0;
  auto counter = std::make_shared<int>(0);
  vo::RewardData::getInstance()->addListener(counter, [&](core::Record&) { ++medalNews; });
  s.dropAt(s.person, *s.esc, {120, -20});
  auto lane = s.esc->down();
  ASSERT_EQ(s.person->parent(), lane->container());
  EXPECT_TRUE(controller::sound::SoundCtrller::getInstance()->fx("FX_ESLATOR"));
  EXPECT_FALSE(s.h.placedInHall(s.person));

  const std::vector<rt::Point> corners = floattest::lanePath();
  std::vector<rt::Point> path = s.ride(*lane);
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(s.dts.size(), path.size());
  EXPECT_TRUE(lane->rides().empty());
  std::size_t next = 0;  // the corner the character heads for
  rt::Point from = path.front();
  ASSERT_TRUE(sameAs(from, corners[0])) << "the short walk to the lane's foot ends on it";
  next = 1;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const rt::Point& p = path[i];
    if (next < corners.size() && sameAs(p, corners[next])) {
      EXPECT_LE(rt::Point::distance(from, p), 0.5 * s.dts[i] + 1e-9) << i;
      ++next;
    } else {
      EXPECT_NEAR(rt::Point::distance(from, p), 0.5 * s.dts[i], 1e-9) << "frame " << i;
      // on the segment toward the next corner
      const rt::Point a = corners[next - 1], b = corners[next];
      const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      EXPECT_NEAR(cross / rt::Point::distance(a, b), 0, 1e-6) << "frame " << i;
    }
    from = p;
  }
  EXPECT_EQ(next, corners.size()) << "every corner was stood on";
  ASSERT_EQ(arrivals.rides.size(), 1u);
  auto done = arrivals.rides[0].objectAs<AutoEscalator::Ride>("_data");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->person, s.person);
  EXPECT_EQ(done->targetFloor, vo::GameData::floor() - 1);
  EXPECT_EQ(s.person->parent(), lane->container()) << "it waits at the top for its floor";
  EXPECT_FALSE(vo::RewardData::getInstance()->hasGot(ui::base::BaseEscalator::MEDAL));
  EXPECT_EQ(medalNews, 0) << "riding wins no medal";
}

// Where the character's feet are let go (escalator space) decides whether it rides, and which lane.
TEST(EscalatorTest, BelowTheLiftLineTheCharacterTakesTheDownLane) {
  struct Case {
    const char* name;
    rt::Point feet;
    const char* lane;  // empty: refused, it stays on the hall's floor
  };
  const Case cases[] = {{"at the foot", {120, -20}, "down"},
                        {"just below the lift line", {200, -89}, "down"},
                        {"just above it", {200, -91}, "up"},
                        {"high at the left edge", {40, -500}, "up"},
                        {"right of the foot", {400, -20}, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.dropAt(s.person, *s.esc, c.feet);
    const std::string want = c.lane;
    if (want.empty()) {
      EXPECT_TRUE(s.h.placedInHall(s.person));
      EXPECT_TRUE(s.esc->down()->rides().empty());
      EXPECT_TRUE(s.esc->up()->rides().empty());
      continue;
    }
    auto lane = want == "down" ? s.esc->down() : s.esc->up();
    auto other = want == "down" ? s.esc->up() : s.esc->down();
    EXPECT_EQ(s.person->parent(), lane->container());
    EXPECT_EQ(lane->rides().size(), 1u);
    EXPECT_TRUE(other->rides().empty());
  }
}

// A character coming in from another floor starts at the top of a lane's way down and, at its foot, steps 200 px
// right and 100 px up off the lane into the hall, where the hall keeps it like any other.
TEST(EscalatorTest, ACharacterArrivingFromAnotherFloorStepsOffIntoTheHall) {
  struct Case {
    int dir;
    const char* lane;
  };
  for (const Case c : {Case{1, "down"}, Case{0, "up"}, Case{-1, "up"}}) {
    SCOPED_TRACE(c.dir);
    Scene s;
    Arrivals arrivals;
    auto lane = std::string(c.lane) == "down" ? s.esc->down() : s.esc->up();
    s.esc->handleAutoPerson(s.person, c.dir);
    ASSERT_EQ(s.person->parent(), lane->container());
    EXPECT_TRUE(sameAs(s.feet(), floattest::lanePath().back()));
    EXPECT_FALSE(s.h.placedInHall(s.person));
    const rt::Point foot = floattest::lanePath().front();
    const rt::Point off = lane->container()->localTo(*s.items(), {foot.x + 200, foot.y - 100});
    s.ride(*lane);
    EXPECT_EQ(s.person->parent(), s.items());
    EXPECT_TRUE(s.h.placedInHall(s.person));
    EXPECT_NEAR(s.person->x(), off.x, 1e-9);
    EXPECT_NEAR(s.person->y(), off.y, 1e-9);
    EXPECT_TRUE(arrivals.rides.empty());
  }
}

// A segment of no length (a character already standing on the lane's foot, a corner given twice) is passed over
// without a direction to follow, so the character never leaves the path.
TEST(EscalatorTest, ASegmentOfNoLengthIsSkipped) {
  struct Case {
    const char* name;
    rt::Point start;
    std::vector<rt::Point> path;
  };
  const std::vector<rt::Point> plain = floattest::lanePath();
  const Case cases[] = {{"standing on the foot", plain[0], plain},
                        {"a corner given twice", {120, -20}, {plain[0], plain[1], plain[1], plain[2], plain[3]}},
                        {"a path of one point", {120, -20}, {plain[0], plain[0]}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    Arrivals arrivals;
    auto lane = s.esc->down();
    lane->lines = vo::LineVo::parseLines(c.path);
    const rt::Point at = lane->container()->localTo(*s.items(), c.start);
    s.person->setX(at.x);
    s.person->setY(at.y);
    lane->handle(s.person);
    for (const auto& p : s.ride(*lane)) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(lane->rides().empty());
    EXPECT_TRUE(sameAs(s.feet(), c.path.back()));
    EXPECT_EQ(arrivals.rides.size(), 1u);
  }
}

// Picked off the lane on the way, the character follows the finger and the lane lets it go.
TEST(EscalatorTest, ACharacterPickedOffTheLaneLeavesItsRide) {
  Scene s;
  s.dropAt(s.person, *s.esc, {120, -20});
  auto lane = s.esc->down();
  s.h.g.host.step(10);
  ASSERT_EQ(lane->rides().size(), 1u);
  const rt::Point p = s.person->localToGlobal({0, -40});
  s.h.g.host.touchDown(20, p.x, p.y);
  s.h.g.host.touchMove(20, p.x - 40, p.y);
  s.h.g.host.step();
  EXPECT_TRUE(s.h.inDragLayer(s.person));
  EXPECT_TRUE(lane->rides().empty());
  const rt::Point before = s.person->localToGlobal({0, 0});
  s.h.g.host.step(5);
  EXPECT_TRUE(sameAs(s.person->localToGlobal({0, 0}), before)) << "only the finger moves it now";
  s.h.g.host.touchUp(20, p.x - 40, p.y);
}

// A crate let go on the escalator stays on it: pushed right to x 150 and down onto y -20 when short of them, then
// gliding there; one let go beyond the escalator's reach goes to the hall's floor.
TEST(EscalatorTest, ACratePutOnTheEscalatorSettlesOnItsFloor) {
  struct Case {
    rt::Point at;  // the crate's bottom middle, let go in escalator space
    bool taken;
    rt::Point settles;
  };
  const Case cases[] = {{{200, -60}, true, {200, -20}},
                        {{120, -60}, true, {190, -20}},
                        {{260, 0}, true, {260, 0}},
                        {{780, -60}, false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    Scene s;
    s.person->setVisible(false);  // out of the way
    auto crate = rt::Library::instance().createAs<halltest::Crate>("test.hall.Crate");
    crate->setX(1200);
    crate->setY(900);
    s.h.app->curStore()->addItem(crate);
    s.h.g.host.stepFor(1000);
    s.dropAt(crate, *s.esc, c.at);
    s.h.g.host.stepFor(1500);
    if (!c.taken) {
      EXPECT_TRUE(s.h.placedInHall(crate));
      continue;
    }
    ASSERT_EQ(crate->parent(), s.esc->container());
    EXPECT_NEAR(crate->x(), c.settles.x, 1e-6);
    EXPECT_NEAR(crate->y(), c.settles.y, 1e-6);
  }
}

}  // namespace
