/*
 * Drives the stage through a headless host and checks which object a pointer reaches and which
 * events follow. The hit tests arrange a panel and a button, probe one stage point and compare the
 * name of the object found. The pointer tests feed presses, moves and releases to the host and
 * compare the logged events in order, covering taps, rolls, several pointers at once, deactivation
 * and cancelling. The last ones look at lifetime: an object removed while pressed, and a whole
 * tree released together with its host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/host/HeadlessHost.h"
#include "runtime/PointerEvent.h"

using namespace rt;

namespace {

// The rectangle starts at the sprite's origin, and the name is what the tests later recognise the
// object by.
std::shared_ptr<Sprite> box(const std::string& name, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  ArtPrimitive r;
  r.kind = ArtPrimitive::Kind::Rect;
  r.width = w;
  r.height = h;
  r.fill = 0xFFFFFFFF;
  s->setArt(std::make_shared<std::vector<ArtPrimitive>>(std::vector<ArtPrimitive>{r}));
  return s;
}

// A panel at (100, 100) holding a 50 x 50 button; each case changes the tree and probes one stage point.
struct HitCase {
  const char* name;
  std::function<void(Sprite& panel, Sprite& button)> arrange;
  Point probe;
  std::string expected;  // name of the target, "" for none
};

class HitTesting : public ::testing::TestWithParam<HitCase> {};

// The case changes the tree after it is on the stage, so the probe has to see the current
// transforms and flags.
TEST_P(HitTesting, FindsTheTopmostObjectUnderThePoint) {
  const HitCase& c = GetParam();
  HeadlessHost host(800, 600);
  auto panel = std::make_shared<Sprite>();
  panel->setName("panel");
  panel->setX(100);
  panel->setY(100);
  auto button = box("button", 50, 50);
  panel->addChild(button);
  host.stage().addChild(panel);
  c.arrange(*panel, *button);
  // A miss yields a null pointer, which is turned into an empty name so that hits and misses
  // compare alike.
  auto hit = host.stage().objectUnderPoint(c.probe.x, c.probe.y);
  EXPECT_EQ(hit ? hit->name() : std::string(), c.expected);
}

// The button normally covers 100..150 on both axes. A quarter turn of the panel moves it to x
// 50..100, so (80, 120) hits and (120, 120) misses; tripling the x scale stretches it to x
// 100..250, and halving the y scale ends it at y 125, short of 130. A scroll window at (40, 40)
// shows the button's last 10 units at 100..110, so 105 hits, while 115 is content point 55, past
// the button's edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTesting,
    ::testing::Values(
        HitCase{"plain", [](Sprite&, Sprite&) {}, {120, 120}, "button"},
        HitCase{"outside", [](Sprite&, Sprite&) {}, {160, 120}, ""},
        HitCase{"rotatedParentMovesTheButton", [](Sprite& p, Sprite&) { p.setRotation(90); }, {80, 120}, "button"},
        HitCase{"rotatedParentLeavesTheOldPlace", [](Sprite& p, Sprite&) { p.setRotation(90); }, {120, 120}, ""},
        HitCase{"scaledParentWidensTheButton", [](Sprite& p, Sprite&) { p.setScaleX(3); }, {240, 120}, "button"},
        HitCase{"shrunkParent", [](Sprite& p, Sprite&) { p.setScaleY(0.5); }, {120, 130}, ""},
        HitCase{"invisibleButton", [](Sprite&, Sprite& b) { b.setVisible(false); }, {120, 120}, ""},
        HitCase{
            "mouseDisabledButtonFallsThrough", [](Sprite&, Sprite& b) { b.setMouseEnabled(false); }, {120, 120}, ""},
        HitCase{"mouseChildrenOffMakesThePanelTheTarget",
                [](Sprite& p, Sprite&) { p.setMouseChildren(false); },
                {120, 120},
                "panel"},
        HitCase{"scrollWindowClipsTheButton",
                [](Sprite& p, Sprite&) { p.setScrollRect(Rectangle(0, 0, 20, 20)); },
                {130, 130},
                ""},
        HitCase{"scrollWindowKeepsWhatItShows",
                [](Sprite& p, Sprite&) { p.setScrollRect(Rectangle(0, 0, 20, 20)); },
                {110, 110},
                "button"},
        HitCase{"scrollWindowShiftsTheContent",
                [](Sprite& p, Sprite&) { p.setScrollRect(Rectangle(40, 40, 20, 20)); },
                {105, 105},
                "button"},
        HitCase{"scrollWindowShiftedPastTheButton",
                [](Sprite& p, Sprite&) { p.setScrollRect(Rectangle(40, 40, 20, 20)); },
                {115, 115},
                ""},
        HitCase{"rotatedAndScrolledParent",
                [](Sprite& p, Sprite&) {
                  // Half a turn about the panel's origin puts the window at 70..100 on both axes;
                  // stage point (80, 80) is local (20, 20), inside both window and button.
                  p.setRotation(180);
                  p.setScrollRect(Rectangle(0, 0, 30, 30));
                },
                {80, 80},
                "button"},
        HitCase{"hitAreaReplacesTheShape",
                [](Sprite& p, Sprite& b) {
                  // The area covers x 100..300 and y 160..170 on the stage, so (250, 165) lies in
                  // it though far outside the button's own square.
                  auto area = box("area", 200, 10);
                  // Being invisible keeps the area from being a target itself, yet its shape still
                  // counts for the button.
                  area->setVisible(false);
                  area->setY(60);
                  p.addChild(area);
                  b.setHitArea(area);
                },
                {250, 165},
                "button"},
        HitCase{"hitAreaMissMeansNoHitOnTheOwnShape",
                [](Sprite& p, Sprite& b) {
                  // The probe lies on the button's own square but above the area. The area
                  // replaces the square and is not added to it, so nothing is hit.
                  auto area = box("area", 200, 10);
                  area->setY(60);
                  p.addChild(area);
                  b.setHitArea(area);
                },
                {120, 120},
                ""},
        HitCase{"topmostSiblingWins",
                [](Sprite& p, Sprite&) {
                  // Both boxes contain (105, 105); the one added later lies on top.
                  auto cover = box("cover", 10, 10);
                  p.addChild(cover);
                },
                {105, 105},
                "cover"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Recorder {
  std::vector<std::string> log;
  // The listeners keep a pointer to this recorder, so it must stay in place for as long as events
  // can reach them.
  void listen(DisplayObject& o, const std::vector<const char*>& types) {
    for (const char* t : types) {
      // The label is built here, so an object needs its name before it is listened to; a later
      // setName does not change the log.
      std::string label = o.name() + ":" + t;
      o.addEventListener(t, [this, label](Event& e) {
        auto* p = e.as<PointerEvent>();
        // An entry looks like "button:touchEnd#3"; -1 marks an event that is not a pointer event.
        log.push_back(label + "#" + std::to_string(p ? p->touchPointID() : -1));
      });
    }
  }
};

TEST(PointerInput, ReleaseReachesTheStageWhenThePressWasStopped) {
  HeadlessHost host(400, 400);
  auto button = box("button", 50, 50);
  host.stage().addChild(button);
  host.stage().setName("stage");
  // Keeps the press from the stage, which is why no "stage:touchBegin" is logged. The release is a
  // dispatch of its own and still bubbles, and the tap comes only after the release has run its
  // whole path.
  button->addEventListener(events::TOUCH_BEGIN, [](Event& e) { e.stopPropagation(); });
  Recorder r;
  r.listen(host.stage(), {events::TOUCH_BEGIN, events::TOUCH_END});
  r.listen(*button, {events::TOUCH_END, events::TOUCH_TAP});
  host.touchDown(3, 10, 10);
  host.touchUp(3, 10, 10);
  EXPECT_EQ(r.log, (std::vector<std::string>{"button:touchEnd#3", "stage:touchEnd#3", "button:touchTap#3"}));
}

TEST(PointerInput, ReleaseElsewhereGoesToWhatIsUnderItAndIsNoTap) {
  HeadlessHost host(400, 400);
  auto a = box("a", 50, 50), b = box("b", 50, 50);
  b->setX(100);
  host.stage().addChild(a);
  host.stage().addChild(b);
  Recorder r;
  r.listen(*a, {events::TOUCH_END, events::TOUCH_TAP, events::TOUCH_ROLL_OUT});
  r.listen(*b, {events::TOUCH_END, events::TOUCH_ROLL_OVER, events::TOUCH_MOVE});
  host.touchDown(1, 10, 10);
  // The move leaves a and enters b, which covers x 100..150. The roll events come before the move
  // itself, and the move goes to b, not to the object pressed.
  host.touchMove(1, 110, 10);
  host.touchUp(1, 110, 10);
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"a:touchRollOut#1", "b:touchRollOver#1", "b:touchMove#1", "b:touchEnd#1"}));
}

TEST(PointerInput, MouseAndFingersAreTrackedApart) {
  HeadlessHost host(400, 400);
  auto a = box("a", 50, 50);
  host.stage().addChild(a);
  Recorder r;
  r.listen(*a, {events::MOUSE_DOWN, events::MOUSE_UP, events::CLICK, events::TOUCH_BEGIN, events::TOUCH_END});
  host.mouseDown(5, 5);
  host.touchDown(MOUSE_POINTER_ID, 6, 6);  // a finger with the same number is another pointer
  // The finger is still down here. Pairing by number alone would mix up the two presses, whereas
  // each release must find its own.
  host.mouseUp(5, 5);
  host.touchUp(MOUSE_POINTER_ID, 6, 6);
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"a:mouseDown#0", "a:touchBegin#0", "a:mouseUp#0", "a:click#0", "a:touchEnd#0"}));
}

TEST(PointerInput, LocalPointIsInTheCurrentTargetsSpace) {
  HeadlessHost host(400, 400);
  auto parent = std::make_shared<Sprite>();
  parent->setX(100);
  parent->setScaleX(2);
  auto child = box("child", 50, 50);
  child->setY(20);
  parent->addChild(child);
  host.stage().addChild(parent);
  std::vector<Point> seen;
  // One listener serves both objects, so any difference between the points comes from the current
  // target.
  auto record = [&](Event& e) { seen.push_back(e.as<PointerEvent>()->localPoint()); };
  child->addEventListener(events::TOUCH_BEGIN, record);
  parent->addEventListener(events::TOUCH_BEGIN, record);
  // For the parent the point is ((120 - 100) / 2, 30) = (10, 30); the child sits 20 lower, which
  // leaves (10, 10). The child is called first, since the event bubbles.
  host.touchDown(1, 120, 30);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], Point(10, 10));
  EXPECT_EQ(seen[1], Point(10, 30));
}

TEST(PointerInput, DeactivateEndsEveryTouchAtItsLastPoint) {
  HeadlessHost host(400, 400);
  host.stage().setName("stage");
  Recorder r;
  std::vector<Point> ends;
  host.stage().addEventListener(events::DEACTIVATE, [&](Event&) { r.log.push_back("deactivate"); });
  host.stage().addEventListener(events::TOUCH_END, [&](Event& e) {
    auto* t = e.as<TouchEvent>();
    r.log.push_back("end#" + std::to_string(t->touchPointID()));
    ends.push_back(t->stagePoint());
  });
  host.touchDown(1, 10, 10);
  host.touchDown(2, 50, 50);
  // Touch 2 has moved, so its end must report (60, 70) and not the point of its press.
  host.touchMove(2, 60, 70);
  host.stage().deactivate();
  EXPECT_EQ(r.log, (std::vector<std::string>{"deactivate", "end#1", "end#2"}));
  EXPECT_EQ(ends, (std::vector<Point>{{10, 10}, {60, 70}}));
  EXPECT_FALSE(host.stage().isPointerDown(1));
  host.stage().deactivate();  // nothing is held any more
  host.touchUp(1, 0, 0);      // a late release of an ended touch is ignored
  // Three entries from the first deactivation plus one "deactivate" from the second; neither that
  // nor the late release adds another end.
  EXPECT_EQ(r.log.size(), 4u);
}

TEST(PointerInput, CancelEndsOnlyThatTouch) {
  HeadlessHost host(400, 400);
  std::vector<int> ended;
  host.stage().addEventListener(events::TOUCH_END,
                                [&](Event& e) { ended.push_back(e.as<TouchEvent>()->touchPointID()); });
  host.touchDown(1, 10, 10);
  host.touchDown(2, 20, 20);
  // A cancelled touch is still reported as ended, so listeners can let go of it, while touch 1
  // stays down.
  host.stage().pointerCancel(2);
  EXPECT_EQ(ended, std::vector<int>{2});
  EXPECT_TRUE(host.stage().isPointerDown(1));
}

TEST(PointerInput, ObjectRemovedWhilePressedIsNotReachedByTheRelease) {
  HeadlessHost host(400, 400);
  auto a = box("a", 50, 50);
  host.stage().addChild(a);
  int taps = 0;
  a->addEventListener(events::TOUCH_TAP, [&](Event&) { ++taps; });
  host.touchDown(1, 10, 10);
  host.stage().removeChild(a);
  a.reset();  // the press record holds it weakly
  // By now the pressed object is gone, so the release has to cope with a record that leads
  // nowhere.
  host.touchUp(1, 10, 10);
  EXPECT_EQ(taps, 0);
}

TEST(PointerInput, TreeIsFreedWhenTheHostGoesAfterTouches) {
  std::weak_ptr<Stage> stage;
  std::weak_ptr<Sprite> child;
  {
    HeadlessHost host(400, 400);
    auto a = box("a", 50, 50);
    host.stage().addChild(a);
    // A tap and a hover make the stage take note of the objects under its pointers, so those notes
    // exist when the host goes.
    host.tap(1, 10, 10);
    host.mouseMove(20, 20);
    stage = host.stagePtr();
    child = a;
  }
  // The host and the local pointer ended with the block; anything still alive here would be held
  // by a leftover reference or a cycle.
  EXPECT_TRUE(stage.expired());
  EXPECT_TRUE(child.expired());
}

}  // namespace
