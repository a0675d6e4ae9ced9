/*
 * Plays timeline clips on a headless stage and checks which children, property values, scripts and
 * events each frame brings. Every test starts from a reset Library with the fixture symbols
 * loaded, puts a clip on the host's stage, then either jumps the playhead with gotoAndStop or
 * nextFrame, or lets host.step run whole frames. Jumps take effect before the call returns, so
 * their results are checked directly, while scripts and schedulers append to a log whose order is
 * compared. The later tests let scripts change the display tree while a frame is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/host/HeadlessHost.h"

using namespace rt;

namespace {

// Symbols made in code: "t.Room" has 4 frames; "door" stands on frames 1-2, "lamp" on 2-4.
class Timeline : public ::testing::Test {
 protected:
  // The Library is one shared instance, so it is emptied before and after each test. The content
  // root must be set before loadSymbols, which gets only a bare file name. A failed ASSERT here
  // makes gtest skip the test body.
  void SetUp() override {
    Library::instance().reset();
    Library::instance().setContentRoot(rt::testing::fixturesRoot());
    ASSERT_TRUE(Library::instance().loadSymbols("symbols.json"));
  }
  void TearDown() override { Library::instance().reset(); }

  std::shared_ptr<MovieClip> room() { return Library::instance().createAs<MovieClip>("test.Room"); }
  HeadlessHost host{800, 600};
};

TEST_F(Timeline, ChildrenFollowTheirSpansAcrossGotoBackAndForth) {
  auto clip = room();
  ASSERT_TRUE(clip);
  host.stage().addChild(clip);
  auto door1 = clip->getChildByName("door");
  ASSERT_TRUE(door1);
  EXPECT_EQ(clip->getChildByName("lamp"), nullptr);
  auto extra = std::make_shared<Sprite>();
  extra->setName("extra");
  clip->addChild(extra);

  // Frame 2 lies in both spans: the door that is already there must stay the same object, and the
  // lamp is made.
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->getChildByName("door"), door1) << "staying in the span keeps the instance";
  auto lamp = clip->getChildByName("lamp");
  ASSERT_TRUE(lamp);

  // Frame 4 is past the door's span, so the door loses its parent. The test's own door1 pointer
  // keeps the old object alive, so the later comparison with door2 can't be fooled by a reused
  // address.
  clip->gotoAndStop(4);
  EXPECT_EQ(clip->getChildByName("door"), nullptr);
  EXPECT_EQ(door1->parent(), nullptr);
  EXPECT_EQ(clip->getChildByName("lamp"), lamp);

  clip->gotoAndStop(1);
  auto door2 = clip->getChildByName("door");
  ASSERT_TRUE(door2);
  EXPECT_NE(door2, door1) << "re-entering the span makes a fresh instance";
  EXPECT_EQ(clip->getChildByName("lamp"), nullptr);
  EXPECT_EQ(clip->getChildByName("extra"), extra) << "children added by code are never touched";
  // The door placed again by the timeline goes below the child added by code, which keeps the top
  // index.
  EXPECT_EQ(clip->getChildIndex(extra.get()), clip->numChildren() - 1);
}

TEST_F(Timeline, FreshInstanceComesThroughTheNormalAddPath) {
  auto clip = room();
  host.stage().addChild(clip);
  int onStage = 0;
  std::string lastAdded;
  // The listener sits on the clip while the event's target is the new child, so this also needs
  // ADDED to bubble up to the parent.
  clip->addEventListener(events::ADDED, [&](Event& e) { lastAdded = e.targetObject()->name(); });
  clip->gotoAndStop(2);
  EXPECT_EQ(lastAdded, "lamp");
  auto lamp = clip->getChildByName("lamp");
  // The counter goes up when the lamp leaves the stage, so 1 means that going back to frame 1 sent
  // exactly one removal event.
  lamp->addEventListener(events::REMOVED_FROM_STAGE, [&](Event&) { ++onStage; });
  clip->gotoAndStop(1);
  EXPECT_EQ(onStage, 1);
}

TEST_F(Timeline, TimelineChildTakenByCodeIsLeftAloneUntilTheSpanEnds) {
  auto clip = room();
  host.stage().addChild(clip);
  auto door = clip->getChildByName("door");
  auto elsewhere = std::make_shared<Sprite>();
  // Adding the door to another parent takes it out of the clip. The timeline must then neither
  // make a second door inside the same span (frame 2) nor pull this one back when the span ends
  // (frame 3). Only entering the span again at frame 1 gives the clip a new door.
  elsewhere->addChild(door);
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->getChildByName("door"), nullptr);
  clip->gotoAndStop(3);
  EXPECT_EQ(door->parent(), elsewhere);
  clip->gotoAndStop(1);
  EXPECT_NE(clip->getChildByName("door"), nullptr);
}

TEST_F(Timeline, KeyframesInterpolateLinearly) {
  auto clip = room();
  host.stage().addChild(clip);
  auto mover = clip->getChildByName("mover");
  ASSERT_TRUE(mover);
  EXPECT_DOUBLE_EQ(mover->x(), 0);
  clip->gotoAndStop(2);
  EXPECT_DOUBLE_EQ(mover->x(), 30);
  EXPECT_DOUBLE_EQ(mover->alpha(), 0.75);
  clip->gotoAndStop(4);
  EXPECT_DOUBLE_EQ(mover->x(), 60);
  // Keyframes write to the one instance; a new one on each frame would drop whatever code had set
  // on it.
  EXPECT_EQ(clip->getChildByName("mover"), mover);
}

TEST_F(Timeline, PlayingClipLoopsAndRunsEachFramesScriptOnce) {
  auto clip = room();
  std::vector<int> frames;
  // The frame number is captured by value, since the loop variable changes and is gone by the time
  // the scripts run.
  for (int f = 1; f <= 4; ++f) clip->addFrameScript(f, [&frames, f] { frames.push_back(f); });
  host.stage().addChild(clip);
  // The first step shows frame 1 and does not advance, so six steps over four frames give 1, 2, 3,
  // 4, 1, 2.
  host.step(6);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(Timeline, OneFrameClipRunsItsFrameOneScriptOnce) {
  auto clip = std::make_shared<MovieClip>();
  int runs = 0;
  clip->addFrameScript(1, [&] { ++runs; });
  host.stage().addChild(clip);
  // Looping from the only frame back to itself doesn't count as entering it, so the script does
  // not run again.
  host.step(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(Timeline, ScriptThatMovesItsParentsPlayheadRemovingItself) {
  // An inner animation that, at its last frame, stops and sends its parent back to frame 1 (which lacks it).
  auto parent = std::make_shared<MovieClip>(2);
  auto inner = std::make_shared<MovieClip>(3);
  parent->stop();
  host.stage().addChild(parent);
  std::vector<std::string> log;
  parent->addFrameScript(1, [&] { log.push_back("parent1"); });
  parent->addFrameScript(2, [&] { log.push_back("parent2"); });
  // The script holds its own clip weakly: a shared pointer would make clip and script own each
  // other, and weakInner could never expire.
  inner->addFrameScript(3, [&, weak = std::weak_ptr<MovieClip>(inner)] {
    log.push_back("inner3");
    // This pointer keeps the clip alive through removeChild, which drops the parent's reference
    // while the script is still running.
    auto self = weak.lock();
    self->stop();
    // The parent must be read before removeChild, which clears it.
    auto p = std::static_pointer_cast<MovieClip>(self->parent());
    p->removeChild(self);
    p->gotoAndStop(1);
    log.push_back("inner3 done");
  });
  parent->gotoAndStop(2);
  parent->addChild(inner);
  std::weak_ptr<MovieClip> weakInner = inner;
  inner.reset();
  auto sibling = std::make_shared<MovieClip>(3);
  sibling->addFrameScript(3, [&] { log.push_back("sibling3"); });
  parent->addChild(sibling);
  host.step(3);
  // "parent1" comes before "inner3 done" because gotoAndStop runs the target frame's script before
  // it returns. The sibling still gets its turn although the child list shrank during the frame.
  EXPECT_EQ(log, (std::vector<std::string>{"parent2", "inner3", "parent1", "inner3 done", "sibling3"}));
  EXPECT_EQ(parent->currentFrame(), 1);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(weakInner.expired());
}

TEST_F(Timeline, ScriptThatAdvancesItsParentOneFrame) {
  auto parent = std::make_shared<MovieClip>(3);
  parent->stop();
  auto inner = std::make_shared<MovieClip>(2);
  host.stage().addChild(parent);
  parent->addChild(inner);
  int parentFrame3 = 0;
  parent->addFrameScript(3, [&] { ++parentFrame3; });
  inner->addFrameScript(2, [&] {
    inner->stop();
    std::static_pointer_cast<MovieClip>(inner->parent())->nextFrame();
  });
  // The inner clip shows frame 1, then frame 2, where it stops and moves the parent from 1 to 2.
  // The third step changes nothing, as both clips are now stopped.
  host.step(2);
  EXPECT_EQ(parent->currentFrame(), 2);
  host.step(1);
  EXPECT_EQ(parent->currentFrame(), 2);
  parent->nextFrame();
  EXPECT_EQ(parentFrame3, 1);
}

// An inner animation placed by the parent's timeline that, at its last frame, stops and moves its parent: the
// parent's timeline may take the inner clip and its sibling away while the inner clip's script still runs.
TEST_F(Timeline, TimelineChildsScriptMovesItsParentAwayFromTheFramesThatHoldIt) {
  struct Case {
    const char* what;
    int parentFrame;  // where the inner clip starts
    bool back;        // to frame 1, else one frame on
    int parentAfter;
    bool innerKept;
  };
  const Case cases[] = {
      {"sent back to frame 1, which holds neither", 2, true, 1, false},
      {"one frame on, which holds the inner clip only", 2, false, 3, true},
      {"one frame on from the last frame does nothing", 3, false, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = Library::instance().createAs<MovieClip>("test.Prop");
    ASSERT_TRUE(parent);
    host.stage().addChild(parent);
    std::vector<std::string> log;
    parent->addFrameScript(3, [&] { log.push_back("parent3"); });
    parent->gotoAndStop(c.parentFrame);
    // Jumping to frame 3 may already have logged "parent3"; only what happens during the steps
    // counts.
    log.clear();
    auto inner = std::static_pointer_cast<MovieClip>(parent->getChildByName("inner"));
    // The sibling is null in the row that starts on frame 3, so it is not asserted and is checked
    // before use.
    auto sibling = std::static_pointer_cast<MovieClip>(parent->getChildByName("sibling"));
    ASSERT_TRUE(inner);
    inner->addFrameScript(3, [&, weak = std::weak_ptr<MovieClip>(inner)] {
      log.push_back("inner3");
      auto self = weak.lock();
      self->stop();
      auto p = std::static_pointer_cast<MovieClip>(self->parent());
      if (c.back)
        p->gotoAndStop(1);
      else
        p->nextFrame();
      log.push_back("inner3 done");
    });
    if (sibling) sibling->addFrameScript(3, [&] { log.push_back("sibling3"); });
    std::weak_ptr<MovieClip> weakInner = inner;
    // With the test's pointers gone, the display list decides whether the inner clip lives, which
    // is what weakInner measures.
    inner.reset();
    sibling.reset();
    host.step(3);  // shown first on frame 1, then frames 2 and 3

    std::vector<std::string> expected{"inner3"};
    // Only the move from frame 2 to 3 enters a new frame with a script, and it runs inside
    // nextFrame, hence between the two inner entries.
    if (c.parentFrame == 2 && !c.back) expected.push_back("parent3");
    expected.push_back("inner3 done");
    EXPECT_EQ(log, expected) << "a clip taken off the display runs no script of the frame it had entered";
    EXPECT_EQ(parent->currentFrame(), c.parentAfter);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_EQ(!weakInner.expired(), c.innerKept);
    EXPECT_EQ(parent->getChildByName("sibling"), nullptr);
    host.step(3);
    EXPECT_EQ(parent->currentFrame(), c.parentAfter) << "the stopped parent stays";
    host.stage().removeChild(parent);
  }
}

// The order of one frame, seen from each of its steps.
class Probe : public FrameScheduler {
 public:
  explicit Probe(std::vector<std::string>& log) : log_(log) {}
  // The cast cuts off the fraction: the second frame at 24 a second is at 83.33 ms and logs as 83.
  void advance(double nowMs) override { log_.push_back("scheduler@" + std::to_string(static_cast<int>(nowMs))); }

 private:
  std::vector<std::string>& log_;
};

TEST_F(Timeline, FrameRunsClipsThenScriptsThenEnterFrameThenSchedulers) {
  auto clip = room();
  host.stage().addChild(clip);
  host.step();  // the clip's first frame
  std::vector<std::string> log;
  clip->addEventListener(events::ADDED, [&](Event& e) {
    log.push_back("added " + e.targetObject()->name() + " at frame " + std::to_string(clip->currentFrame()));
  });
  clip->addFrameScript(
      2, [&] { log.push_back("script2 lamp=" + std::to_string(clip->getChildByName("lamp") != nullptr)); });
  auto offDisplay = std::make_shared<Sprite>();
  offDisplay->addEventListener(events::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame off display"); });
  // The probes are declared before their subscriptions, so they are destroyed after them and no
  // live subscription refers to a dead scheduler.
  Probe first(log), second(log);
  FrameSubscription firstFrames = host.stage().addFrameScheduler(first);
  FrameSubscription secondFrames = host.stage().addFrameScheduler(second);
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"added lamp at frame 2", "script2 lamp=1", "enterFrame off display",
                                           "scheduler@83", "scheduler@83"}));
}

TEST_F(Timeline, SchedulerRemovedDuringAStepIsNotSteppedAgain) {
  std::vector<std::string> log;
  struct Remover : FrameScheduler {
    FrameSubscription other;
    // The remover subscribed first, so it ends the probe's subscription before the probe's turn in
    // the very first step. The reset in the second step finds nothing left to end.
    void advance(double) override { other.reset(); }
  };
  Probe probe(log);
  Remover remover;
  FrameSubscription removerFrames = host.stage().addFrameScheduler(remover);
  remover.other = host.stage().addFrameScheduler(probe);
  host.step(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(Timeline, EnterFrameListenerIsHeldWeakly) {
  int calls = 0;
  auto s = std::make_shared<Sprite>();
  s->addEventListener(events::ENTER_FRAME, [&](Event&) { ++calls; });
  host.step();
  s.reset();
  host.step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
