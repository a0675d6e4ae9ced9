/*
 * Pins down the order in which the event hub calls its callbacks, and how the record handed to
 * them answers reads. Callbacks append their names to a log, so comparing one string covers order,
 * repeats and omissions at once. Entries run by level and, within a level, in the order added; an
 * entry is known by its type and receiver, plus the method for member callbacks. The hub does not
 * keep receivers alive, and several cases change the entries, a receiver or the hub itself while a
 * broadcast is running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/core/Listener.h"
#include "runtime/MovieClip.h"

namespace {

// A hub with named free callbacks: each one writes its name to the log, then runs its action (if any) with the
// fixture, so that a callback can add, remove or broadcast during the broadcast.
struct Hub {
  core::Listener hub;
  std::string log;
  std::map<std::string, std::shared_ptr<int>> receivers;

  using Action = std::function<void(Hub&)>;
  // Gives the receiver of that name, making one on first use or after its slot was reset. The map
  // is its lasting owner, so resetting the slot ends the receiver.
  std::shared_ptr<int> receiver(const std::string& name) {
    auto& r = receivers[name];
    if (!r) r = std::make_shared<int>(0);
    return r;
  }
  void add(const std::string& name, int level = 5, Action action = {}) {
    // The callback holds `this`, so a Hub must stay where it is once something has been added. The
    // name is logged before the action runs, so calls that the action sets off appear after it.
    hub.addListener(
        "T", receiver(name),
        [this, name, action](core::Record&) {
          log += name + " ";
          if (action) action(*this);
        },
        level);
  }
  void remove(const std::string& name) { hub.removeListener("T", receiver(name)); }
  // Two broadcasts, their calls separated by "| ".
  std::string twice() {
    // The second broadcast shows what the first left behind: an entry added too late for the first
    // appears after the bar, and a removed one is missing there.
    hub.broadcast("T");
    log += "| ";
    hub.broadcast("T");
    return log;
  }
};

struct OrderCase {
  const char* name;
  std::function<void(Hub&)> setup;
  const char* calls;
};

TEST(Listener, OrderAndChangesDuringABroadcast) {
  const OrderCase cases[] = {
      {"levels run from 1 to 10, each in the order added",
       [](Hub& h) {
         h.add("C", 7);
         h.add("A", 5);
         h.add("D", 10);
         h.add("B", 1);
         h.add("A2", 5);
       },
       "B A A2 C D | B A A2 C D "},
      {"added at the running level runs in the same broadcast, last",
       [](Hub& h) {
         // The second broadcast adds X again, but that pair is already registered, so X is still
         // called once.
         h.add("A", 5, [](Hub& x) { x.add("X", 5); });
         h.add("B", 5);
       },
       "A B X | A B X "},
      {"added at a later level runs in the same broadcast",
       [](Hub& h) { h.add("A", 5, [](Hub& x) { x.add("X", 8); }); }, "A X | A X "},
      {"added at an earlier level waits for the next broadcast",
       [](Hub& h) { h.add("A", 5, [](Hub& x) { x.add("X", 3); }); }, "A | X A "},
      {"removed before its turn is not called",
       [](Hub& h) {
         // B belongs to the level already running, so the hub has to notice the removal during the
         // broadcast and not work through a list fixed at its start.
         h.add("A", 5, [](Hub& x) { x.remove("B"); });
         h.add("B", 5);
         h.add("C", 5);
       },
       "A C | A C "},
      {"a callback removes itself",
       [](Hub& h) {
         // Taking out the running entry must not make the hub skip B, the one after it.
         h.add("A", 5, [](Hub& x) { x.remove("A"); });
         h.add("B", 5);
       },
       "A B | B "},
      {"a nested broadcast of the same type neither skips nor repeats an entry of the outer one",
       [](Hub& h) {
         h.add("A");
         // The flag lives in the stored callable and stops the recursion only if the hub calls
         // that same object each time; with a fresh copy per call it would be false again in the
         // nested broadcast. There B returns at once and C runs, then the outer broadcast goes on
         // with its own C.
         h.add("B", 5, [nested = false](Hub& x) mutable {
           if (nested) return;
           nested = true;
           x.remove("A");
           x.log += "[ ";
           x.hub.broadcast("T");
           x.log += "] ";
         });
         h.add("C");
       },
       "A B [ B C ] C | B C "},
      {"the same pair twice is one entry, keeping its first level",
       [](Hub& h) {
         h.add("A", 5);
         h.add("B", 6);
         // Had this moved A to level 9, the log would read "B A".
         h.add("A", 9);
       },
       "A B | A B "},
      {"removed and added again before the next broadcast goes to the end of its level",
       [](Hub& h) {
         h.add("A");
         h.add("B");
         h.remove("A");
         h.add("A");
       },
       "B A | B A "},
      {"a receiver that has gone is never called",
       [](Hub& h) {
         h.add("A");
         h.add("B");
         // This drops the last owner while the entry is still registered; the hub must find out by
         // itself that the receiver has gone.
         h.receivers["A"].reset();
       },
       "B | B "},
      {"a receiver that goes during the broadcast is not called afterwards",
       [](Hub& h) {
         h.add("A", 5, [](Hub& x) { x.receivers["B"].reset(); });
         h.add("B");
       },
       "A | A "},
      {"priorities outside 1 to 10 are refused",
       [](Hub& h) {
         // 0 and 11 lie just outside the range, 1 and 10 just inside, so both ends are tested.
         h.add("Z", 0);
         h.add("Y", 11);
         h.add("A", 1);
         h.add("B", 10);
       },
       "A B | A B "},
  };
  for (const auto& c : cases) {
    Hub h;
    c.setup(h);
    EXPECT_EQ(h.twice(), c.calls) << c.name;
  }
}

TEST(Listener, RefusedPriorityIsTracedAndLeavesThePairFree) {
  gametest::TraceCapture trace;
  Hub h;
  h.add("A", 42);
  EXPECT_EQ(trace.countContaining("[core.Listener]"), 1u);
  EXPECT_FALSE(h.hub.findListener("T", h.receiver("A")));
  // If the refused call had left a trace of the pair, this one would be taken for a repeat and
  // ignored.
  h.add("A", 2);
  EXPECT_EQ(h.twice(), "A | A ");
}

struct Actor {
  // Not owned: the string must outlive the calls made to the actor.
  std::string* log;
  std::string name;
  void onA(core::Record&) { *log += name + ".a "; }
  void onB(core::Record&) { *log += name + ".b "; }
};

TEST(Listener, MemberCallbacksAreKnownByMethodAndReceiver) {
  std::string log;
  auto p = std::make_shared<Actor>(Actor{&log, "p"});
  auto q = std::make_shared<Actor>(Actor{&log, "q"});
  core::Listener hub;
  hub.addListener("T", &Actor::onA, p);
  // This repeat is dropped, while another receiver or another method makes an entry of its own.
  // All use the default level, so they run in the order added.
  hub.addListener("T", &Actor::onA, p);
  hub.addListener("T", &Actor::onA, q);
  hub.addListener("T", &Actor::onB, p);
  hub.broadcast("T");
  EXPECT_EQ(log, "p.a q.a p.b ");

  hub.removeListener("T", &Actor::onA, p);
  EXPECT_FALSE(hub.findListener("T", &Actor::onA, p));
  EXPECT_TRUE(hub.findListener("T", &Actor::onB, p));
  EXPECT_TRUE(hub.findListener("T", &Actor::onA, q));
  log.clear();
  hub.broadcast("T");
  EXPECT_EQ(log, "q.a p.b ");
  // Removing what is not there, and broadcasting what nobody registered, do nothing.
  hub.removeListener("T", &Actor::onA, p);
  hub.removeListener("Other", &Actor::onA, q);
  hub.broadcast("Other");
}

TEST(Listener, ASubscriptionLeavesTheHubWhenItGoes) {
  std::string log;
  auto p = std::make_shared<Actor>(Actor{&log, "p"});
  auto q = std::make_shared<Actor>(Actor{&log, "q"});
  auto hub = std::make_unique<core::Listener>();
  core::Subscription a = hub->subscribe("T", &Actor::onA, p);
  {
    core::Subscription scoped = hub->subscribe("T", &Actor::onA, q);
    hub->broadcast("T");
  }
  EXPECT_EQ(log, "p.a q.a ");
  EXPECT_FALSE(hub->findListener("T", &Actor::onA, q));

  // Moving the token keeps the entry; assigning over it or resetting it takes the entry out.
  core::Subscription moved = std::move(a);
  EXPECT_FALSE(a.active());
  EXPECT_TRUE(moved.active());
  EXPECT_TRUE(hub->findListener("T", &Actor::onA, p));
  // The right side subscribes first, so both entries exist for a moment before the assignment
  // takes out the old one.
  moved = hub->subscribe("T", &Actor::onB, p);
  EXPECT_FALSE(hub->findListener("T", &Actor::onA, p));
  EXPECT_TRUE(hub->findListener("T", &Actor::onB, p));
  moved.reset();
  EXPECT_FALSE(moved.active());
  EXPECT_FALSE(hub->findListener("T", &Actor::onB, p));

  // A token that outlives its hub lets it be.
  core::Subscription late = hub->subscribe("T", &Actor::onA, p);
  hub.reset();
  // The token must know that its hub has gone, or this would reach into a destroyed object.
  late.reset();
}

TEST(Listener, PayloadIsSharedWhenGivenAndFreshOtherwise) {
  core::Listener hub;
  std::vector<core::Record*> seen;
  std::vector<std::size_t> sizes;
  auto r1 = std::make_shared<int>(), r2 = std::make_shared<int>();
  for (auto& r : {r1, r2})
    hub.addListener("T", r, [&](core::Record& rec) {
      seen.push_back(&rec);
      // Taken before "touched" is set: if the second receiver got the first one's record, it would
      // count 2.
      sizes.push_back(rec.size());
      EXPECT_EQ(rec.text("message"), "T");
      rec.set("touched", true);
    });

  hub.broadcast("T");
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));  // the second one did not get the first one's record

  seen.clear();
  sizes.clear();
  core::Record shared;
  shared.set("message", "old").set("dt", 5);
  // The hub writes the type over the old "message" and leaves "dt" alone. Addresses can be
  // compared afterwards because `shared` outlives the broadcast.
  hub.broadcast("T", shared);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], &shared);
  EXPECT_EQ(seen[1], &shared);
  EXPECT_EQ(shared.text("message"), "T");
  EXPECT_EQ(shared.number("dt"), 5);
}

TEST(Listener, ACallbackMayDestroyTheHub) {
  auto hub = std::make_unique<core::Listener>();
  std::string log;
  auto a = std::make_shared<int>(), b = std::make_shared<int>();
  hub->addListener("T", a, [&](core::Record&) {
    // The log is written before the hub goes. The broadcast is still running at that point and
    // must return without touching the hub's members, so B is not called.
    log += "A ";
    hub.reset();
  });
  hub->addListener("T", b, [&](core::Record&) { log += "B "; });
  hub->broadcast("T");
  EXPECT_EQ(log, "A ");
}

TEST(Record, ReadsGiveDefaultsForMissingKeysAndOtherKinds) {
  auto view = std::make_shared<rt::Sprite>();
  auto other = std::make_shared<std::string>("x");
  core::Record r;
  r.set("n", 3).set("b", true).set("s", "lamp").set("pt", rt::Point{1, 2}).set("view", view).set("any", other);
  r.set("none", nullptr);

  // Reads do not convert between kinds: the number 3 is not true, and a value of another kind
  // gives the same default as a missing key.
  EXPECT_EQ(r.number("n"), 3);
  EXPECT_EQ(r.number("s", -1), -1);
  EXPECT_EQ(r.number("missing", 7), 7);
  EXPECT_TRUE(r.boolean("b"));
  EXPECT_FALSE(r.boolean("n"));
  EXPECT_EQ(r.text("s"), "lamp");
  EXPECT_EQ(r.text("n", "d"), "d");
  EXPECT_EQ(r.point("pt"), (rt::Point{1, 2}));
  EXPECT_EQ(r.object("view"), view);
  EXPECT_EQ(r.objectAs<rt::Sprite>("view"), view);
  // The object's real type decides: a Sprite is no MovieClip, and the string can be had as a
  // string but not through object().
  EXPECT_EQ(r.objectAs<rt::MovieClip>("view"), nullptr);
  EXPECT_EQ(r.objectAs<std::string>("any"), other);
  EXPECT_EQ(r.objectAs<int>("any"), nullptr);
  EXPECT_EQ(r.object("any"), nullptr);
  // A stored null keeps its key, so has() reports it, while object() alone cannot tell it from a
  // value of another kind.
  EXPECT_TRUE(r.has("none"));
  EXPECT_EQ(r.object("none"), nullptr);
}

}  // namespace
