/*
 * Exercises the display tree with small sprite trees built by hand: how the matrix, rotation and
 * scale setters combine, how points and bounds pass between coordinate spaces, and how containers
 * order, move, notify and own their children. The tests link sprites with addChild and compare the
 * results with values worked out on paper. A Stage is made only where a test needs the display;
 * elsewhere the topmost sprite serves as the root. Sprites take angles in degrees, while the
 * cosines and sines in the expected values take radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

// The art is a single rectangle in the sprite's own space, so its local bounds are exactly these
// four numbers.
std::shared_ptr<Sprite> boxSprite(double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  ArtPrimitive r;
  r.kind = ArtPrimitive::Kind::Rect;
  r.x = x;
  r.y = y;
  r.width = w;
  r.height = h;
  r.fill = 0xFF00FF00;
  s->setArt(std::make_shared<std::vector<ArtPrimitive>>(std::vector<ArtPrimitive>{r}));
  return s;
}

void expectNear(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(Transform, RotationReadsBackWithinHalfTurn) {
  // Each pair holds the angle set and the angle read back, brought to within half a turn: 270 -
  // 360 = -90, -190 + 360 = 170, 725 - 720 = 5. 180 stays positive.
  const std::pair<double, double> cases[] = {{0, 0}, {90, 90}, {180, 180}, {270, -90}, {-190, 170}, {725, 5}};
  for (auto [set, read] : cases) {
    Sprite s;
    s.setRotation(set);
    EXPECT_NEAR(s.rotation(), read, 1e-9) << set;
  }
}

TEST(Transform, MatrixKeepsSkewWhenRotationAndScaleChange) {
  Sprite s;
  const Matrix skewed(2, 0, 1, 3, 5, 6);  // x axis scaled 2, y axis leaning
  s.setMatrix(skewed);
  EXPECT_NEAR(s.scaleX(), 2, 1e-12);
  EXPECT_NEAR(s.rotation(), 0, 1e-12);
  EXPECT_EQ(s.x(), 5);
  // Turning away and back must leave the y axis at (1, 3). Rebuilding the matrix from rotation and
  // scale alone would lose the lean and give c = 0.
  s.setRotation(90);
  s.setRotation(0);
  EXPECT_NEAR(s.matrix().c, 1, 1e-9);
  EXPECT_NEAR(s.matrix().d, 3, 1e-9);
  s.setScaleX(4);
  EXPECT_NEAR(s.matrix().a, 4, 1e-9);
  EXPECT_NEAR(s.matrix().c, 1, 1e-9);
}

// The x axis ends up pointing at 210 degrees with length 2. A matrix alone could equally mean
// scale 2 and rotation -150, so the readings have to follow what was set.
TEST(Transform, NegativeScaleReadsBackAsSet) {
  Sprite s;
  s.setRotation(30);
  s.setScaleX(-2);
  EXPECT_EQ(s.scaleX(), -2);
  EXPECT_NEAR(s.rotation(), 30, 1e-9);
  expectNear(s.matrix().transformPoint({1, 0}), {-2 * std::cos(M_PI / 6), -2 * std::sin(M_PI / 6)});
}

// Conversions between spaces, on the display and off it.
TEST(Coordinates, RoundTripThroughRotatedScaledAndScrolledAncestors) {
  auto stage = std::make_shared<Stage>(800, 600);
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
  a->setX(100);
  a->setRotation(30);
  b->setScaleX(2);
  b->setScaleY(0.5);
  b->setScrollRect(Rectangle(10, 20, 100, 100));
  c->setX(-7);
  c->setRotation(-110);
  stage->addChild(a);
  a->addChild(b);
  b->addChild(c);
  for (Point p : {Point{0, 0}, Point{13, -4}, Point{-250, 80}}) {
    expectNear(c->globalToLocal(c->localToGlobal(p)), p);
    // Goes from c's space to a's and back, which also has to undo b's scale and scroll offset in
    // between.
    expectNear(a->localTo(*c, c->localTo(*a, p)), p);
  }
  expectNear(a->localToGlobal({10, 0}), {100 + 10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6)});
  // The scroll window shifts content: b's content point (10, 20) shows at b's origin, and b scales it.
  expectNear(b->localToGlobal({10, 20}), a->localToGlobal({0, 0}));
  // Taking off the window's corner gives (1, 2), and b's scale of 2 by 0.5 turns that into (2, 1).
  expectNear(b->localTo(*a, {11, 22}), {2, 1});
}

TEST(Coordinates, ObjectOffTheDisplayConvertsThroughItsOwnRoot) {
  auto root = std::make_shared<Sprite>();  // never added to a stage
  auto inner = std::make_shared<Sprite>();
  root->setX(50);
  root->setScaleX(2);
  inner->setY(10);
  root->addChild(inner);
  EXPECT_EQ(inner->stage(), nullptr);
  // inner's offset gives (1, 11), then root doubles x and adds 50: 2 + 50 = 52.
  expectNear(inner->localToGlobal({1, 1}), {52, 11});
  expectNear(inner->globalToLocal({52, 11}), {1, 1});
  auto sibling = std::make_shared<Sprite>();
  root->addChild(sibling);
  sibling->setX(3);
  // In root's space this point is (0, 10), and in sibling's it is (0 - 3, 10); root's own offset
  // and scale play no part.
  expectNear(inner->localTo(*sibling, {0, 0}), {-3, 10});
}

TEST(Bounds, InAncestorSpaceFollowTheTransformAndScrollWindow) {
  auto parent = std::make_shared<Sprite>();
  auto child = boxSprite(0, 0, 10, 20);
  child->setX(5);
  child->setRotation(90);
  parent->addChild(child);
  // A quarter turn maps (x, y) to (-y, x), so the 10 x 20 box spans -20..0 by 0..10, and the
  // offset of 5 moves it to -15..5.
  const Rectangle b = child->getBounds(parent.get());
  EXPECT_NEAR(b.x, -15, 1e-9);
  EXPECT_NEAR(b.y, 0, 1e-9);
  EXPECT_NEAR(b.width, 20, 1e-9);
  EXPECT_NEAR(b.height, 10, 1e-9);
  // The width is that of the turned box as the parent sees it, hence the unturned height.
  EXPECT_NEAR(child->width(), 20, 1e-9);

  parent->setScrollRect(Rectangle(0, 0, 4, 4));
  EXPECT_EQ(parent->getBounds(parent.get()), Rectangle(0, 0, 4, 4));
}

TEST(Bounds, SettingWidthScales) {
  auto s = boxSprite(0, 0, 10, 20);
  // The size is set through the scale: 30 / 10 = 3 here, and 10 / 20 = 0.5 for the height below.
  s->setWidth(30);
  EXPECT_NEAR(s->scaleX(), 3, 1e-12);
  s->setHeight(10);
  EXPECT_NEAR(s->scaleY(), 0.5, 1e-12);
}

TEST(Container, ChildOperationsKeepOrderAndParents) {
  auto c = std::make_shared<Sprite>();
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), d = std::make_shared<Sprite>();
  a->setName("a");
  b->setName("b");
  d->setName("d");
  c->addChild(a);
  c->addChild(b);
  c->addChildAt(d, 0);
  auto names = [&] {
    std::string s;
    for (auto& ch : c->children()) s += ch->name();
    return s;
  };
  EXPECT_EQ(names(), "dab");
  c->swapChildren(d, b);
  EXPECT_EQ(names(), "bad");
  // The index counts with b already taken out: a and d remain, and b goes in behind them.
  c->setChildIndex(b, 2);
  EXPECT_EQ(names(), "adb");
  EXPECT_EQ(c->getChildByName("b"), b);
  EXPECT_EQ(c->getChildIndex(d.get()), 1);
  c->addChild(a);  // already a child: moves to the top
  EXPECT_EQ(names(), "dba");
  EXPECT_EQ(c->addChild(c), nullptr);
  a->addChild(c->getChildAt(0));  // moves d into a
  EXPECT_EQ(names(), "ba");
  // The search goes below direct children: d now sits in a, which sits in c.
  EXPECT_TRUE(c->contains(d.get()));
  EXPECT_EQ(d->parent(), a);
  EXPECT_EQ(a->addChild(c), nullptr);  // an ancestor cannot go under its descendant
  c->removeChildren();
  EXPECT_EQ(c->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(Container, DisplayEventsReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>(10, 10);
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  // b joins a before the listeners exist, so the log holds no added event for b.
  a->addChild(b);
  std::vector<std::string> log;
  for (auto [o, n] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
    std::string name = n;
    for (const char* t : {events::ADDED, events::ADDED_TO_STAGE, events::REMOVED, events::REMOVED_FROM_STAGE})
      o->addEventListener(t, [&log, name, t](Event& e) {
        // Logs an event only on the object it is aimed at, so one that passes through an ancestor
        // is not counted there.
        if (e.target() == e.currentTarget()) log.push_back(name + ":" + t);
      });
  }
  stage->addChild(a);
  stage->removeChild(a);
  EXPECT_EQ(log, (std::vector<std::string>{"a:added", "a:addedToStage", "b:addedToStage", "a:removed",
                                           "a:removedFromStage", "b:removedFromStage"}));
}

TEST(Ownership, ChildKeepsNoParentAliveAndLeftChildrenLoseTheirParent) {
  auto child = std::make_shared<Sprite>();
  {
    auto parent = std::make_shared<Sprite>();
    parent->addChild(child);
  }
  // The test still owns the child, but its link to the parent does not own, so it reads null once
  // the parent is gone.
  EXPECT_EQ(child->parent(), nullptr);
  std::weak_ptr<Sprite> weakChild;
  {
    auto parent = std::make_shared<Sprite>();
    auto c = std::make_shared<Sprite>();
    parent->addChild(c);
    weakChild = c;
  }
  // The parent held the last strong reference to c. An owning link back from the child would form
  // a cycle and keep both alive.
  EXPECT_TRUE(weakChild.expired());
}

}  // namespace
