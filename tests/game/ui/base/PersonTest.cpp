// The characters: the twenty skins' start-up, the faces the moods show, the timed return to the normal face, and
// the reactions to food, to items dragged beside them and to being carried.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/SceneFixture.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

using ui::base::Person;

// Drives characters through a display tree and checks what they show and how they react. A test
// makes a character with `make`, which numbers it and puts it on the stage, then stimulates it by
// a status change, a ticker message, a food or move message, or a drag action. Results are read
// back from its status and from the frames, visibility, positions and rotations of its named child
// clips. Time passes either through `tick`, which sends one message with a chosen length, or
// through `host.step`, which runs frames. Each test gets a fresh host, but characters made inside
// one test stay on the stage unless the test removes them.
class PersonTest : public ::testing::Test {
 protected:
  // A character made from its art, named "person<n>" (unnamed for 0), and shown on the stage at (400, 500).
  std::shared_ptr<Person> make(int n, const std::function<void(Person&)>& beforeShown = {}) {
    auto p = rt::Library::instance().createAs<Person>("ui.base.Person");
    EXPECT_TRUE(p);
    // The number and the early writes must come before addChild, since the character takes its
    // parts and settles its outfit when it is first attached. Number 0 leaves it unnamed, which
    // the tests of default values rely on.
    if (n) p->setNumber(n);
    if (beforeShown) beforeShown(*p);
    p->setX(400);
    p->setY(500);
    host.stage.addChild(p);
    return p;
  }
  static std::shared_ptr<rt::MovieClip> part(const Person& p, const std::string& name) {
    return p.getChildByNameAs<rt::MovieClip>(name);
  }
  // One frame of the ticker, `dt` ms long.
  static void tick(double dt) {
    // The message goes straight to the ticker's listeners, so a test can stop exactly 1 ms short
    // of a limit instead of working in whole frames.
    core::Record r;
    r.set("dt", dt);
    core::Ticker::getInstance()->listener.broadcast(events::msg::TICKER, r);
  }

  scenetest::SceneHost host;
};

// One expected row, filled by position, so the order of the fields must match the table below. The
// points are in the character's own space, with y negative above its origin.
struct SkinRow {
  int skin, cloth, hat, glasses;
  rt::Point glassesAt, hatAt;
  double hatRotation, hatScale;
  rt::Point top;
};

// Two numbers drive the clips: body limbs, tail and faces stand on the frame of the skin, while
// the clothes stand on the frame of the outfit. Skin 7, for example, shows body frame 7 and
// clothes frame 11.
TEST_F(PersonTest, EachOfTheTwentySkinsStartsInItsOwnOutfitHatGlassesAndPlaces) {
  // Hat 0 or glasses 0 means none is worn. In these rows a character has one or the other: skins
  // 2, 13 and 17 wear glasses and the rest a hat. The place of the unworn piece is still checked.
  const SkinRow rows[] = {
      {1, 6, 5, 0, {-15, -162}, {-13, -176}, 0, 1, {1, -222}},
      {2, 20, 0, 3, {-15, -168}, {-13, -176}, 0, 1, {1, -222}},
      {3, 5, 4, 0, {-15, -170}, {-13, -176}, 0, 1, {1, -222}},
      {4, 4, 3, 0, {-15, -170}, {-13, -176}, 0, 1, {1, -222}},
      {5, 1, 1, 0, {-15, -155}, {-20, -158}, 0, 1, {1, -210}},
      {6, 8, 7, 0, {-24, -145}, {-5.5, -132}, 32, 0.77, {-3, -160}},
      {7, 11, 9, 0, {-13, -170}, {-12, -176}, 0, 0.87, {-3, -220}},
      {8, 10, 8, 0, {-14, -310}, {-12, -304}, 0, 0.87, {0, -349}},
      {9, 7, 6, 0, {-17, -145}, {-17, -130}, 0, 1, {-2, -177}},
      {10, 16, 14, 0, {-14, -160}, {-10, -162}, 0, 1, {-4, -210}},
      {11, 15, 13, 0, {-20, -155}, {-10, -162}, 0, 1, {-4, -210}},
      {12, 18, 16, 0, {-17, -164}, {-13, -170}, 0, 1, {-4, -210}},
      {13, 2, 0, 1, {-17, -203}, {-22, -180}, 0, 1, {-4, -210}},
      {14, 14, 12, 0, {-18, -167}, {-13, -158}, 0, 1, {1, -221}},
      {15, 13, 11, 0, {-18, -160}, {-13, -158}, 0, 1, {1, -221}},
      {16, 3, 2, 0, {-18, -180}, {-13, -158}, 0, 1, {1, -221}},
      {17, 9, 0, 2, {-20, -180}, {-13, -158}, 0, 1, {1, -221}},
      {18, 17, 15, 0, {-20, -161}, {-13, -158}, 0, 1, {1, -221}},
      {19, 19, 17, 0, {-20, -151}, {-21, -149}, 0, 1, {1, -198}},
      {20, 12, 10, 0, {-20, -151}, {-13, -134}, 0, 1, {1, -190}},
  };
  for (const SkinRow& row : rows) {
    SCOPED_TRACE("skin " + std::to_string(row.skin));
    auto p = make(row.skin);
    EXPECT_EQ(p->skin(), row.skin);
    EXPECT_EQ(p->cloth(), row.cloth);
    EXPECT_EQ(p->hatId(), row.hat);
    EXPECT_EQ(p->glassesId(), row.glasses);
    for (const char* limb : {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"})
      EXPECT_EQ(part(*p, "body")->getChildByNameAs<rt::MovieClip>(limb)->currentFrame(), row.skin) << limb;
    for (const char* face : {"happy", "sleep", "normal", "talk", "eat", "sad"})
      EXPECT_EQ(part(*p, face)->currentFrame(), row.skin) << face;
    // The arms and legs have the same names inside "body" and inside "clothes", so the lookup must
    // go through the right parent clip.
    for (const char* c : {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"})
      EXPECT_EQ(part(*p, "clothes")->getChildByNameAs<rt::MovieClip>(c)->currentFrame(), row.cloth) << c;
    auto glasses = part(*p, "glasses"), hat = part(*p, "hat");
    EXPECT_EQ(rt::Point(glasses->x(), glasses->y()), row.glassesAt);
    EXPECT_EQ(rt::Point(hat->x(), hat->y()), row.hatAt);
    EXPECT_NEAR(hat->rotation(), row.hatRotation, 1e-9);
    EXPECT_NEAR(hat->scaleX(), row.hatScale, 1e-9);
    EXPECT_NEAR(hat->scaleY(), row.hatScale, 1e-9);
    EXPECT_EQ(rt::Point(p->getTopContainer()->x(), p->getTopContainer()->y()), row.top);
    // The tall character's mouth marker sits far above the others'.
    EXPECT_EQ(part(*p, "eatAni")->y(), row.skin == 8 ? -380 : -231);
    EXPECT_FALSE(part(*p, "eatAni")->visible());
    EXPECT_EQ(p->status(), Person::NORMAL);
  }
}

// Covers which value wins when a setter runs ahead of attachment. A number fixes the skin and
// brings its table row, though an early outfit replaces the row's own: number 5 with outfit 30
// keeps hat 1. Without a number the table is not applied, so skin 7 gets outfit 25 and no hat
// instead of 11 and 9.
TEST_F(PersonTest, ValuesWrittenBeforeTheFirstAttachment) {
  struct Case {
    const char* what;
    int number;
    int skin, cloth;  // written before the parts are taken, 0 for none
    int wantSkin, wantCloth, wantHat;
  } cases[] = {
      {"an outfit written early wins over the table's", 5, 0, 30, 5, 30, 1},
      {"a skin written early does not rename a numbered character", 5, 9, 0, 5, 1, 1},
      {"a skin written early names an unnamed one", 0, 7, 0, 7, 25, 0},
      {"an unnamed one keeps skin 1 and outfit 25 and wears nothing", 0, 0, 0, 1, 25, 0},
      {"an outfit written early on an unnamed one", 0, 0, 33, 1, 33, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = make(c.number, [&](Person& q) {
      if (c.skin) q.setSkin(c.skin);
      if (c.cloth) q.setCloth(c.cloth);
    });
    EXPECT_EQ(p->skin(), c.wantSkin);
    EXPECT_EQ(p->cloth(), c.wantCloth);
    EXPECT_EQ(p->hatId(), c.wantHat);
    EXPECT_EQ(part(*p, "normal")->currentFrame(), c.wantSkin);
    EXPECT_EQ(part(*p, "clothes")->getChildByNameAs<rt::MovieClip>("clothes")->currentFrame(), c.wantCloth);
    if (!c.number) {
      EXPECT_EQ(p->glassesId(), 0);
    }
  }
}

// One character goes through the statuses in turn, so each row also proves that the view of the
// previous one was hidden. WAIT_EAT shares the "eat" face with EAT, and SHUI_DAI hides the body
// along with the six faces.
TEST_F(PersonTest, EachStatusShowsExactlyItsView) {
  struct Case {
    int status;
    const char* face;  // "" for none
    bool body;
  } cases[] = {
      {Person::NORMAL, "normal", true}, {Person::HAPPY, "happy", true}, {Person::EAT, "eat", true},
      {Person::SLEEP, "sleep", true},   {Person::TALK, "talk", true},   {Person::SAD, "sad", true},
      {Person::WAIT_EAT, "eat", true},  {Person::SHUI_DAI, "", false},
  };
  auto p = make(3);
  for (const Case& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.status));
    p->setStatus(c.status);
    EXPECT_EQ(p->status(), c.status);
    // The std::string makes this a comparison of text; two bare char pointers would compare
    // addresses. An empty expected face matches none of the names, so all six must be hidden.
    for (const char* face : {"happy", "sleep", "normal", "talk", "eat", "sad"})
      EXPECT_EQ(part(*p, face)->visible(), std::string(face) == c.face) << face;
    EXPECT_FALSE(part(*p, "eatAni")->visible());
    EXPECT_EQ(part(*p, "body")->visible(), c.body);
  }
}

TEST_F(PersonTest, HappyTalkAndSadFallBackToNormalAfter2000MsOfTickerTime) {
  for (int mood : {Person::HAPPY, Person::TALK, Person::SAD}) {
    SCOPED_TRACE("status " + std::to_string(mood));
    auto p = make(4);
    p->setStatus(mood);
    // The limit is met exactly: 1999 ms keeps the mood and one more millisecond, 2000 in total,
    // ends it.
    tick(1999);
    EXPECT_EQ(p->status(), mood);
    tick(1);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_TRUE(part(*p, "normal")->visible());

    // The same status again starts the count afresh.
    p->setStatus(mood);
    tick(1500);
    p->setStatus(mood);
    // 1500 + 1999 is 3499 ms since the first call, well past the limit, so the mood can only
    // survive here if the second call reset the count.
    tick(1999);
    EXPECT_EQ(p->status(), mood);
    tick(1);
    EXPECT_EQ(p->status(), Person::NORMAL);

    // Another status drops it.
    p->setStatus(mood);
    tick(1000);
    p->setStatus(Person::SLEEP);
    // A count left over from the mood would have reached 6000 ms by now and turned SLEEP into
    // NORMAL.
    tick(5000);
    EXPECT_EQ(p->status(), Person::SLEEP);
  }
  // These statuses have no timed return, so 5000 ms must leave them as they were.
  for (int other : {Person::NORMAL, Person::SLEEP, Person::WAIT_EAT}) {
    auto p = make(4);
    p->setStatus(other);
    tick(5000);
    EXPECT_EQ(p->status(), other);
  }
}

TEST_F(PersonTest, TheTimedReturnIsFrozenWhileTheTickerIsPaused) {
  auto p = make(4);
  host.step();
  p->introSelf();
  EXPECT_EQ(p->status(), Person::TALK);
  EXPECT_NE(host.fx("FX_ANIMAL_4"), nullptr);
  core::Ticker::getInstance()->setPaused(true);
  // A frame is 10 ms, so this is twice the 2000 ms limit; only the pause can keep the character
  // talking.
  host.step(400);  // 4 s of frames
  EXPECT_EQ(p->status(), Person::TALK);
  core::Ticker::getInstance()->setPaused(false);
  // After the pause 150 frames give 1500 ms, still short of the limit, and the next 60 bring it to
  // 2100. If paused time had counted, the first check would already find NORMAL.
  host.step(150);
  EXPECT_EQ(p->status(), Person::TALK);
  host.step(60);
  EXPECT_EQ(p->status(), Person::NORMAL);
}

// Food whose centre lies `d` px right of the mouth point of a character standing at (400, 500).
std::shared_ptr<ui::base::FoodItem> foodAt(rt::Stage& stage, double d) {
  auto food = scenetest::boxed<ui::base::FoodItem>(20, 20);
  // The mouth point lies at (1, -98) from the character's origin, here (401, 402) on the stage.
  // The box is 20 wide, so 10 is taken off each coordinate to centre it: d = 49 gives x 440 and a
  // centre at 450, 49 px from the mouth.
  food->setX(400 + 1 + d - 10);
  food->setY(500 - 98 - 10);
  stage.addChild(food);
  return food;
}

// Characters learn of food from this notification, not from its change of position, so a test must
// call it after placing the food.
void foodMoves(const std::shared_ptr<rt::DisplayObject>& food) {
  core::Record r;
  r.set("obj", food);
  vo::GameData::foodListener()->notify(r);
}

// Both limits belong to the watching band: 50 and 250 give WAIT_EAT, while 49 eats and 251 returns
// to NORMAL. The last row shows that a character already eating does not take another piece.
TEST_F(PersonTest, FoodIsEatenUnder50PxWatchedUpTo250AndForgottenBeyond) {
  struct Case {
    double d;
    int from, want;
  } cases[] = {
      {49, Person::NORMAL, Person::EAT},       {49, Person::WAIT_EAT, Person::EAT},
      {50, Person::NORMAL, Person::WAIT_EAT},  {50, Person::WAIT_EAT, Person::WAIT_EAT},
      {250, Person::NORMAL, Person::WAIT_EAT}, {250, Person::WAIT_EAT, Person::WAIT_EAT},
      {251, Person::NORMAL, Person::NORMAL},   {251, Person::WAIT_EAT, Person::NORMAL},
      {30, Person::EAT, Person::EAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("d " + std::to_string(c.d) + " from " + std::to_string(c.from));
    auto p = make(1);
    p->setStatus(c.from);
    auto food = foodAt(host.stage, c.d);
    foodMoves(food);
    EXPECT_EQ(p->status(), c.want);
    // The food is marked eaten only when this move started the eating; in the row that begins in
    // EAT it stays unmarked.
    EXPECT_EQ(food->isEated(), c.want == Person::EAT && c.from != Person::EAT);
    // Both are taken off so that the next row has one character and one piece of food on the
    // stage.
    host.stage.removeChild(p);
    host.stage.removeChild(food);
  }
}

TEST_F(PersonTest, AnEatingCharacterChewsOnceAndTheOthersWatchingGiveUp) {
  auto eater = make(1);
  auto watcher = make(2);
  // This puts the watcher in the 50 to 250 band while the food is 20 px from the eater, so one
  // message yields EAT for one and WAIT_EAT for the other.
  watcher->setX(650);  // its mouth about 200 px from the food
  auto food = foodAt(host.stage, 20);
  host.step();
  foodMoves(food);
  EXPECT_EQ(eater->status(), Person::EAT);
  EXPECT_EQ(watcher->status(), Person::WAIT_EAT);
  EXPECT_NE(host.fx("FX_EAT"), nullptr);
  host.step(60);  // 0.6 s: the food is gone for everyone, and the chewing is over
  EXPECT_EQ(watcher->status(), Person::NORMAL);
  EXPECT_EQ(eater->status(), Person::NORMAL);
  EXPECT_EQ(eater->mouth()->currentFrame(), 1);
}

// Inside the radius the ball sits on the point itself. Beyond it the offset is 30 * distance /
// 500, capped at 30, so it drops sharply at the edge: 29.9 gives 29.9 but 30.1 gives about 1.8,
// growing again to 15 at 250.
TEST_F(PersonTest, TheEyeballFollowsThePointInsideItsRadiusAndLeansTowardItBeyond) {
  // Skin 1: left eye centred on (-70, 5.6), radius 30.
  struct Case {
    double dx, wantOffset;
  } cases[] = {{20, 20}, {29.9, 29.9}, {30.1, 30 * 30.1 / 500}, {250, 15}, {499, 30 * 499 / 500.0}, {1000, 30}};
  auto p = make(1);
  auto eye = part(*p, "eat")->getChildByNameAs<rt::MovieClip>("eye1_1");
  auto ball = eye->getChildByName("leftBall");
  for (const Case& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.dx));
    // The point is handed over in stage coordinates, so the offset from the eye's centre is built
    // in the eye clip's space and converted.
    const rt::Point screen = eye->localToGlobal({-70 + c.dx, 5.6});
    p->eyePointTo(&screen);
    EXPECT_NEAR(ball->x(), -70 + c.wantOffset, 1e-6);
    EXPECT_NEAR(ball->y(), 5.6, 1e-6);
  }
  // A null point means nothing to look at, and the ball goes to a fixed place that is not the
  // eye's centre.
  p->eyePointTo(nullptr);
  EXPECT_EQ(rt::Point(ball->x(), ball->y()), rt::Point(-54, 7));
}

// The gap is measured between facing edges. On the left, an item at own.x - 109 has its right edge
// at own.x - 89, a gap of 89 that counts; at own.x - 111 the gap is 91 and both arms go to 0. In
// reach, only the arm on that side moves and the other keeps its angle.
TEST_F(PersonTest, AnArmReachesForAnItemDraggedWithin90PxOfItsSide) {
  auto p = make(1);
  const rt::Rectangle own = p->getBounds(p.get());
  struct Case {
    const char* what;
    double left;                 // the item's left edge in the character's space; 20 x 20, its bottom at y -150
    double fromLeft, fromRight;  // the arms before, raised away from the side tested
    double wantLeft, wantRight;
  } cases[] = {
      {"just inside on the left, above the shoulder", own.x - 90 - 19, 0, -20, 50, -20},
      {"just outside on the left", own.x - 90 - 21, 0, -20, 0, 0},
      {"just inside on the right, above the shoulder", own.x + own.width + 90 - 1, 20, 0, 20, -55},
      {"just outside on the right", own.x + own.width + 90 + 1, 20, 0, 0, 0},
  };
  auto item = scenetest::boxed<rt::Sprite>(20, 20);
  host.stage.addChild(item);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both arms are set anew for each row because the one character is shared, and the last result
    // would otherwise be the next start.
    p->setLeftArmRotation(c.fromLeft);
    p->setRightArmRotation(c.fromRight);
    item->setX(400 + c.left);
    item->setY(500 - 150 - 20);
    core::Record r;
    r.set("view", item);
    vo::Constant::moveListener()->broadcast(events::msg::MOVE_CHECK, r);
    EXPECT_NEAR(p->leftArmRotation(), c.wantLeft, 1e-9);
    EXPECT_NEAR(p->rightArmRotation(), c.wantRight, 1e-9);
  }
}

// In a 10 ms tick each pixel adds 5 degrees, so 0.6 px gives 3 and 10 px would give 50 but stops
// at 45. Sideways moves of 0.5 px or less are ignored. Moving sideways swings both legs and one
// arm, chosen by direction; moving down spreads both arms and leaves the legs, and moving up does
// nothing.
TEST_F(PersonTest, ACarriedCharacterSwingsItsLimbsBySpeedUpTo45Degrees) {
  struct Case {
    double dx, dy;  // moved in one 10 ms tick
    double leftArm, rightArm, leftLeg, rightLeg;
  } cases[] = {
      {10, 0, 45, 0, 45, 45}, {-10, 0, 0, -45, -45, -45}, {0.4, 0, 0, 0, 0, 0},   {0.5, 0, 0, 0, 0, 0},
      {0.6, 0, 3, 0, 3, 3},   {0, 5, 25, -25, 0, 0},      {0, 20, 45, -45, 0, 0}, {0, -5, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy));
    auto p = make(2);
    p->doAction(ui::base::Action::DragStart);
    p->setX(p->x() + c.dx);
    p->setY(p->y() + c.dy);
    tick(10);
    EXPECT_NEAR(p->leftArmRotation(), c.leftArm, 1e-9);
    EXPECT_NEAR(p->rightArmRotation(), c.rightArm, 1e-9);
    EXPECT_NEAR(p->leftLegRotation(), c.leftLeg, 1e-9);
    EXPECT_NEAR(p->rightLegRotation(), c.rightLeg, 1e-9);
    p->doAction(ui::base::Action::DragStop);
    EXPECT_EQ(p->leftLegRotation(), 0);
    // Moving again after the drag has ended proves that the swing is tied to being carried and not
    // to any change of position.
    p->setX(p->x() + 10);
    tick(10);
    EXPECT_EQ(p->leftLegRotation(), 0);
  }
}

}  // namespace
