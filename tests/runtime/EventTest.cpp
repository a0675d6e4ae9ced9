/*
 * Pins down how events travel and what listeners may do while one is being dispatched. The first
 * tests send an event through a stage, parent and child and log the listeners reached, with and
 * without bubbling, stopping or a move of the target. The next ones use a bare EventDispatcher
 * whose first listener changes the listener list in mid-dispatch, then dispatch again to see the
 * changed list take effect. The last ones cover receivers held weakly and event subclasses read
 * back through as(). Listeners write to logs owned by the test, and the order of the entries is
 * what is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

struct PhaseCase {
  const char* name;
  bool bubbles;
  std::string stopAt;  // listener label that stops the event
  bool immediate;
  // Labels in the order their listeners run; the label that stops the event is itself included,
  // because it logs before it stops.
  std::vector<std::string> expected;
};

class EventPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(EventPhases, RunAlongThePathTakenAtDispatchStart) {
  const PhaseCase& c = GetParam();
  auto stage = std::make_shared<Stage>(100, 100);
  auto parent = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  stage->addChild(parent);
  parent->addChild(child);
  std::vector<std::string> log;
  // The label is captured by value because the listener outlives this call; the log and the case
  // are captured by reference and live until the test ends.
  auto listen = [&](DisplayObject& o, const std::string& label, bool capture) {
    o.addEventListener(
        "poke",
        [&, label](Event& e) {
          log.push_back(label);
          if (label == c.stopAt) {
            if (c.immediate)
              e.stopImmediatePropagation();
            else
              e.stopPropagation();
          }
        },
        capture);
  };
  listen(*stage, "stage:capture", true);
  listen(*parent, "parent:capture", true);
  // A second capture listener on the same object tells the two ways of stopping apart:
  // stopPropagation at "parent:capture" still lets this one run, stopImmediatePropagation does
  // not.
  listen(*parent, "parent:capture2", true);
  listen(*child, "child:capture", true);  // capture listeners of the target itself do not run
  listen(*child, "child:target", false);
  listen(*parent, "parent:bubble", false);
  listen(*stage, "stage:bubble", false);
  Event e("poke", c.bubbles);
  child->dispatchEvent(e);
  EXPECT_EQ(log, c.expected);
  // The event outlives its dispatch on the caller's stack, so it must not go on naming an object
  // or a phase once the dispatch is over.
  EXPECT_EQ(e.currentTarget(), nullptr);
  EXPECT_EQ(e.eventPhase(), EventPhase::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventPhases,
    ::testing::Values(
        PhaseCase{
            "bubbling",
            true,
            "",
            false,
            {"stage:capture", "parent:capture", "parent:capture2", "child:target", "parent:bubble", "stage:bubble"}},
        PhaseCase{
            "notBubbling", false, "", false, {"stage:capture", "parent:capture", "parent:capture2", "child:target"}},
        PhaseCase{"stopInCaptureFinishesThatObject",
                  true,
                  "parent:capture",
                  false,
                  {"stage:capture", "parent:capture", "parent:capture2"}},
        PhaseCase{"stopImmediateInCapture", true, "parent:capture", true, {"stage:capture", "parent:capture"}},
        PhaseCase{"stopAtTarget",
                  true,
                  "child:target",
                  false,
                  {"stage:capture", "parent:capture", "parent:capture2", "child:target"}},
        PhaseCase{"stopWhileBubbling",
                  true,
                  "parent:bubble",
                  false,
                  {"stage:capture", "parent:capture", "parent:capture2", "child:target", "parent:bubble"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The child's own listener moves it to another parent before bubbling starts. The route was fixed
// when the dispatch began, so the old parent hears the event and the new one does not; reading
// parent() at each step would log "new" instead.
TEST(EventPath, BubblesToTheOldParentWhenTheTargetMovesDuringDispatch) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto oldParent = std::make_shared<Sprite>(), newParent = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  stage->addChild(oldParent);
  stage->addChild(newParent);
  oldParent->addChild(child);
  std::vector<std::string> log;
  child->addEventListener("poke", [&](Event&) { newParent->addChild(child); });
  oldParent->addEventListener("poke", [&](Event&) { log.push_back("old"); });
  newParent->addEventListener("poke", [&](Event&) { log.push_back("new"); });
  Event e("poke", true);
  child->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"old"}));
  EXPECT_EQ(child->parent(), newParent);
}

// What a listener ("A", running first) does to the listeners of the same dispatcher while a dispatch runs.
struct ReentryCase {
  const char* name;
  // The ids come by reference, so an action can remove B by its id and also store the id of a
  // replacement.
  std::function<void(EventDispatcher&, std::vector<std::string>&, std::vector<ListenerId>&)> actionOfA;
  // The log of the dispatch during which A acts, while the list after it is for a repeat with the
  // listeners as A left them.
  std::vector<std::string> firstDispatch;
  std::vector<std::string> secondDispatch;
};

class ReentrantListeners : public ::testing::TestWithParam<ReentryCase> {};

// Runs the same event twice through one dispatcher. The first log shows that a removal takes
// effect at once while an addition waits, and the second shows where an added listener ended up in
// the order.
TEST_P(ReentrantListeners, NeverSkipOrRepeatAnother) {
  const ReentryCase& c = GetParam();
  EventDispatcher d;
  std::vector<std::string> log;
  std::vector<ListenerId> ids(3);  // A, B, C
  // A acts only in the first dispatch. Without this flag an adding case would register one more
  // listener in the second run, and the repeat would no longer show a settled list.
  bool acted = false;
  // Priority 10 puts A ahead of B and C, which share 5 and so run in the order they were added.
  ids[0] = d.addEventListener(
      "x",
      [&](Event&) {
        log.push_back("A");
        if (!acted) {
          acted = true;
          c.actionOfA(d, log, ids);
        }
      },
      false, 10);
  ids[1] = d.addEventListener(
      "x", [&](Event&) { log.push_back("B"); }, false, 5);
  ids[2] = d.addEventListener(
      "x", [&](Event&) { log.push_back("C"); }, false, 5);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(log, c.firstDispatch) << "first dispatch";
  log.clear();
  // The same event object is used again, which works only if the first dispatch left nothing
  // behind in it.
  d.dispatchEvent(e);
  EXPECT_EQ(log, c.secondDispatch) << "second dispatch";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReentrantListeners,
    ::testing::Values(ReentryCase{"nothing", [](auto&, auto&, auto&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
                      ReentryCase{"removeLaterOne",
                                  [](EventDispatcher& d, auto&, auto& ids) { d.removeEventListener("x", ids[1]); },
                                  {"A", "C"},
                                  {"A", "C"}},
                      ReentryCase{"removeItself",
                                  [](EventDispatcher& d, auto&, auto& ids) { d.removeEventListener("x", ids[0]); },
                                  {"A", "B", "C"},
                                  {"B", "C"}},
                      ReentryCase{"addHigherPriority",
                                  [](EventDispatcher& d, std::vector<std::string>& log, auto&) {
                                    // D outranks A, but the dispatch already under way does not
                                    // call it; it comes first from the next one on.
                                    d.addEventListener(
                                        "x", [&log](Event&) { log.push_back("D"); }, false, 100);
                                  },
                                  {"A", "B", "C"},
                                  {"D", "A", "B", "C"}},
                      ReentryCase{"addSamePriorityAsNext",
                                  [](EventDispatcher& d, std::vector<std::string>& log, auto&) {
                                    // On equal priority a newcomer goes behind those already
                                    // there, so D follows both B and C.
                                    d.addEventListener(
                                        "x", [&log](Event&) { log.push_back("D"); }, false, 5);
                                  },
                                  {"A", "B", "C"},
                                  {"A", "B", "C", "D"}},
                      ReentryCase{"removeAndReAddLaterOne",
                                  [](EventDispatcher& d, std::vector<std::string>& log, auto& ids) {
                                    // B is dropped before its turn, and B2 is too new for the
                                    // running dispatch, so the first log is A, C. Afterwards B2
                                    // stands behind C, because it takes a place by its own time of
                                    // adding and does not inherit B's.
                                    d.removeEventListener("x", ids[1]);
                                    ids[1] = d.addEventListener(
                                        "x", [&log](Event&) { log.push_back("B2"); }, false, 5);
                                  },
                                  {"A", "C"},
                                  {"A", "C", "B2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReentrantListeners, StopImmediateSkipsTheRestOfTheSameObject) {
  EventDispatcher d;
  std::vector<std::string> log;
  d.addEventListener("x", [&](Event& e) {
    log.push_back("A");
    e.stopImmediatePropagation();
  });
  d.addEventListener("x", [&](Event&) { log.push_back("B"); });
  Event e("x");
  // The return value also tells the caller that the event was stopped.
  EXPECT_FALSE(d.dispatchEvent(e));
  EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

struct Receiver {
  int calls = 0;
};

TEST(WeakReceiver, DestroyedWithoutUnregisteringIsNeverCalled) {
  auto target = std::make_shared<Sprite>();
  auto receiver = std::make_shared<Receiver>();
  // The callback is handed the receiver as an argument. Capturing the shared pointer in the lambda
  // instead would keep the receiver alive and defeat the weak hold.
  target->addEventListener<Receiver>("ping", receiver, [](Receiver& r, Event&) { ++r.calls; });
  Event e("ping");
  target->dispatchEvent(e);
  EXPECT_EQ(receiver->calls, 1);
  receiver.reset();  // ASan reports any call through the freed receiver
  // A listener whose receiver has died no longer counts, even though nobody removed it.
  EXPECT_FALSE(target->hasEventListener("ping"));
  target->dispatchEvent(e);
}

TEST(WeakReceiver, DestroyedDuringTheDispatchIsNotCalledAfterwards) {
  auto target = std::make_shared<Sprite>();
  auto receiver = std::make_shared<Receiver>();
  // Drops the only strong reference while the dispatch is running. The receiver therefore has to
  // be checked right before its call; a check made once at the start would be out of date.
  target->addEventListener(
      "ping", [&](Event&) { receiver.reset(); }, false, 1);
  target->addEventListener<Receiver>("ping", receiver, [](Receiver& r, Event&) { ++r.calls; });
  Event e("ping");
  target->dispatchEvent(e);
  EXPECT_EQ(receiver, nullptr);
}

// Subclassed records (the game's data events) reach listeners whole.
struct DataEvent : Event {
  // Passes true for bubbling, without which the event would stop at the child and the parent's
  // listener would not see it.
  DataEvent(std::string type, int v) : Event(std::move(type), true), value(v) {}
  int value;
};

TEST(EventRecords, SubclassReachesAncestorListeners) {
  auto parent = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  parent->addChild(child);
  int seen = 0;
  DisplayObject* target = nullptr;
  parent->addEventListener("data", [&](Event& e) {
    // The event arrives by reference, so its derived part is intact; as() gives null for a record
    // of another type, and seen then stays 0.
    if (auto* d = e.as<DataEvent>()) seen = d->value;
    // The listener sits on the parent, yet the target is still the child the event was dispatched
    // on.
    target = e.targetObject().get();
  });
  DataEvent e("data", 42);
  child->dispatchEvent(e);
  EXPECT_EQ(seen, 42);
  EXPECT_EQ(target, child.get());
}

}  // namespace
