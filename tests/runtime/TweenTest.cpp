/*
 * Steps the tween engine by hand on a manual clock, at 24 frames a second, and compares animated
 * values and callback counts with figures worked out from the elapsed time. A test hands targets
 * and accessors to the engine, moves time on with framesTo, then reads the targets back. The
 * engine is a single shared instance, so the fixture resets it around each test, and table tests
 * call restart for each row. Other tests cover tweens that replace, kill or start one another,
 * some of them from inside callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Tween.h"

namespace {

// Frame n of a 24 frames-a-second run, in ms: exact at whole seconds.
double ms(int n) {
  return n * 1000.0 / 24;
}

// A target animated through getter and setter pairs. Button derives from it so that one object can
// be tweened through both a derived and a base pointer.
class Sprite {
 public:
  virtual ~Sprite() = default;
  double x() const { return x_; }
  void setX(double v) { x_ = v; }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }

 private:
  double x_ = 0;
  double y_ = 0;
};

class Button : public Sprite {};

// A plain record animated through its field, with a call at every step.
struct DialTurn {
  double rotation = 0;
};

// An accessor names the getter and setter it uses, and is typed for Sprite even when the target is
// a Button.
constexpr rt::Accessor<Sprite> X = rt::accessor<&Sprite::x, &Sprite::setX>();
constexpr rt::Accessor<Sprite> Y = rt::accessor<&Sprite::y, &Sprite::setY>();
constexpr rt::Accessor<DialTurn> ROTATION = rt::field<&DialTurn::rotation>();

const rt::Ease LINEAR = rt::Ease::linear();

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { restart(); }
  // A fresh engine on a fresh clock at 0, also for each row of a table.
  void restart() {
    // Clock, engine and frame counter must go back together. With the counter left at 40 by one
    // row, framesTo(12) in the next would step no frames at all.
    engine.reset();
    clock = std::make_shared<rt::ManualClock>();
    engine.setClock(clock);
    frameNo = 0;
  }
  void TearDown() override { engine.reset(); }

  // Steps to frame n, at exactly n * 1000 / 24 ms.
  void frame(int n) {
    // The clock goes first, so that a tween made inside a callback of this step starts at the
    // step's own time.
    clock->set(ms(n));
    engine.advance(clock->now());
  }
  // Every frame in between is stepped, since tests count one update per frame. The target must not
  // be below the current frame.
  void framesTo(int last) {
    for (int n = frameNo + 1; n <= last; ++n) frame(n);
    frameNo = last;
  }

  std::shared_ptr<rt::ManualClock> clock = std::make_shared<rt::ManualClock>();
  rt::TweenEngine& engine = rt::TweenEngine::getInstance();
  int frameNo = 0;
};

TEST_F(TweenTest, StepsHitExactValuesAtFrameTimes) {
  auto s = std::make_shared<Sprite>();
  int updates = 0, completes = 0;
  engine.to(s, 1, {{X, 100}}, {.ease = LINEAR, .onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completes; }});
  auto t = std::make_shared<Sprite>();
  engine.to(t, 1, {{Y, 240}});  // default ease: quadratic ease-out
  for (int n = 1; n <= 24; ++n) {
    framesTo(n);
    const double u = ms(n) / 1000;
    EXPECT_DOUBLE_EQ(s->x(), 100 * u) << "frame " << n;
    // The default ease is u (2 - u): at frame 12, u is 0.5 and y is 240 * 0.75 = 180.
    EXPECT_DOUBLE_EQ(t->y(), 240 * u * (2 - u)) << "frame " << n;
  }
  // The end value is compared exactly, since the last step must land on it without rounding error.
  EXPECT_EQ(s->x(), 100);
  EXPECT_EQ(updates, 24);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(engine.isTweening(s));
  s->setX(5);
  framesTo(30);
  EXPECT_EQ(s->x(), 5) << "a finished tween writes nothing more";
  EXPECT_EQ(engine.count(), 0u);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValuesWhenItStarts) {
  auto s = std::make_shared<Sprite>();
  int starts = 0;
  engine.to(s, 1, {{X, 100}}, {.ease = LINEAR, .delay = 0.5, .onStart = [&] { ++starts; }});
  // A waiting tween is counted as not tweening until its delay is over.
  EXPECT_FALSE(engine.isTweening(s)) << "still waiting";
  framesTo(6);
  s->setX(40);   // moved by something else during the delay
  framesTo(11);  // 458 ms: still waiting
  EXPECT_EQ(s->x(), 40);
  EXPECT_EQ(starts, 0);
  framesTo(12);  // 500 ms: starts from 40
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(engine.isTweening(s));
  // At 1000 ms the tween is 500 ms in, so x is 40 + 60 * 0.5 = 70. A start value read when the
  // tween was made would give 50.
  framesTo(24);  // half way
  EXPECT_DOUBLE_EQ(s->x(), 70);
  framesTo(36);
  EXPECT_EQ(s->x(), 100);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromTweenShowsItsStartAtOnceAndEndsOnTheFormerValue) {
  auto s = std::make_shared<Sprite>();
  s->setX(100);
  // The current 100 is kept as the end and 0 is written at once, before the delay, so the target
  // never shows its old value while it waits. Half way, at 1000 ms, x is 50.
  engine.from(s, 1, {{X, 0}}, {.ease = LINEAR, .delay = 0.5});
  EXPECT_EQ(s->x(), 0);
  framesTo(24);
  EXPECT_DOUBLE_EQ(s->x(), 50);
  framesTo(36);
  EXPECT_EQ(s->x(), 100);
}

TEST_F(TweenTest, KillStopsInPlaceOrFinishesAtTheEnd) {
  struct Case {
    const char* name;
    double delay;
    bool complete;
    double expectedX;
    int expectedStarts;
    int expectedCompletes;
  };
  const Case cases[] = {
      {"running, in place", 0, false, 50, 1, 0},
      {"running, at the end", 0, true, 100, 1, 1},
      {"waiting, in place", 2, false, 0, 0, 0},
      {"waiting, at the end", 2, true, 100, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    auto s = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    // The -1 means no update was seen, which can't be mistaken for a reported x.
    int starts = 0, completes = 0, lastUpdateX = -1;
    engine.to(s, 1, {{X, 100}},
              {.ease = LINEAR,
               .delay = c.delay,
               .onStart = [&] { ++starts; },
               .onUpdate = [&] { lastUpdateX = static_cast<int>(s->x()); },
               .onComplete = [&] { ++completes; }});
    engine.to(other, 1, {{X, 100}}, {.ease = LINEAR});
    int delayedCalls = 0;
    // The call is due at 750 ms, after the kill at 500 ms, so it shows that killing the owner's
    // tweens leaves its delayed calls alone.
    engine.delayedCall(
        0.75, [&] { ++delayedCalls; }, s);
    framesTo(12);
    // At 500 ms the running tween stands at 50. Finishing a waiting tween also reports the start
    // it never had, so its callbacks still come in pairs.
    engine.killTweensOf(s, c.complete);
    EXPECT_EQ(s->x(), c.expectedX);
    EXPECT_EQ(starts, c.expectedStarts);
    EXPECT_EQ(completes, c.expectedCompletes);
    if (c.complete) {
      EXPECT_EQ(lastUpdateX, 100) << "the last step is reported, so per-step mirrors see the end";
    }
    EXPECT_FALSE(engine.isTweening(s));
    framesTo(40);
    EXPECT_EQ(s->x(), c.expectedX) << "a killed tween writes nothing more";
    EXPECT_EQ(completes, c.expectedCompletes);
    EXPECT_EQ(other->x(), 100) << "other targets go on";
    EXPECT_EQ(delayedCalls, 1) << "delayed calls are not tweens of their owner";
  }
}

TEST_F(TweenTest, NewTweenTakesOverOnlyTheFieldsItAnimates) {
  struct Case {
    const char* name;
    bool newerAnimatesY;
    double newerDelay;
    double xAtFrame15;  // 625 ms
    double yAtEnd;
    int olderCompletes;
  };
  // The older tween: x and y 0 -> 120 over 1 s, linear. The newer one: x (and maybe y) -> 0 over 0.5 s, linear,
  // made between frames 12 and 13; it starts on its clock at 500 ms and reads x at its first step, frame 13, after
  // the older one wrote 65 there.
  const Case cases[] = {
      {"x only: y goes on", false, 0, 65 - 65 * 0.25, 120, 1},
      {"x and y: the older one is dropped", true, 0, 65 - 65 * 0.25, 0, 0},
      // Waiting newer tween: the older one keeps x until the newer starts at 750 ms.
      {"x only, after a delay", false, 0.25, 75, 120, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    auto s = std::make_shared<Sprite>();
    int olderCompletes = 0;
    engine.to(s, 1, {{X, 120}, {Y, 120}}, {.ease = LINEAR, .onComplete = [&] { ++olderCompletes; }});
    framesTo(12);
    if (c.newerAnimatesY) {
      engine.to(s, 0.5, {{X, 0}, {Y, 0}}, {.ease = LINEAR, .delay = c.newerDelay});
    } else {
      engine.to(s, 0.5, {{X, 0}}, {.ease = LINEAR, .delay = c.newerDelay});
    }
    // At 625 ms the newer tween is 125 of 500 ms in, so x is 65 - 65 * 0.25 = 48.75. In the
    // delayed row the older one still writes 120 * 0.625 = 75.
    framesTo(15);
    EXPECT_DOUBLE_EQ(s->x(), c.xAtFrame15);
    framesTo(48);
    EXPECT_EQ(s->x(), 0);
    EXPECT_EQ(s->y(), c.yAtEnd);
    // An older tween that keeps y runs to its end and completes once. One that loses both fields
    // is dropped with no completion.
    EXPECT_EQ(olderCompletes, c.olderCompletes);
  }
}

TEST_F(TweenTest, OverwriteMatchesBaseAccessorsOnDerivedTargets) {
  auto b = std::make_shared<Button>();
  engine.to(b, 1, {{X, 100}}, {.ease = LINEAR});
  framesTo(12);
  // The same object seen as its base: the engine must recognise the target although the pointer
  // type differs. Both tweens end at 1000 ms, so an older one still alive could put 100 back.
  std::shared_ptr<Sprite> asSprite = b;
  engine.to(asSprite, 0.5, {{X, -100}}, {.ease = LINEAR});
  framesTo(24);
  EXPECT_EQ(b->x(), -100) << "the older tween must not write x any more";
}

TEST_F(TweenTest, CompletionCanStartANewTweenOnTheSameTarget) {
  auto s = std::make_shared<Sprite>();
  bool tweeningInCompletion = true;
  // Captured by reference and used twice. The tween it starts has no completion of its own, so the
  // chain ends after the way back.
  auto startReturn = [&] {
    tweeningInCompletion = engine.isTweening(s);
    engine.to(s, 0.5, {{X, 0}}, {.ease = LINEAR});
  };
  engine.to(s, 0.5, {{X, 100}}, {.ease = LINEAR, .onComplete = startReturn});
  framesTo(12);
  EXPECT_EQ(s->x(), 100);
  EXPECT_FALSE(tweeningInCompletion) << "the tween left before its completion ran";
  EXPECT_TRUE(engine.isTweening(s));
  // The return starts at 500 ms, the time of the completing step, so 750 ms is its half way point.
  framesTo(18);
  EXPECT_DOUBLE_EQ(s->x(), 50);
  framesTo(24);
  EXPECT_EQ(s->x(), 0);

  // The same through a kill at the end: the kill leaves the tween its completion started alone.
  engine.to(s, 0.5, {{X, 100}}, {.ease = LINEAR, .onComplete = startReturn});
  framesTo(26);
  // Finishing at 1083 ms puts x at 100 and runs the completion, which starts the return. A kill
  // that looked for tweens again after the callback would remove that one too. The return ends 500
  // ms later, at frame 38.
  engine.killTweensOf(s, true);
  EXPECT_TRUE(engine.isTweening(s));
  framesTo(38);
  EXPECT_EQ(s->x(), 0);
}

TEST_F(TweenTest, EndlessYoyoCallsAtEveryTurn) {
  auto s = std::make_shared<Sprite>();
  int repeats = 0, completes = 0;
  engine.to(
      s, 0.2, {{X, 30}},
      {.ease = LINEAR, .repeat = -1, .yoyo = true, .onRepeat = [&] { ++repeats; }, .onComplete = [&] { ++completes; }});
  struct Row {
    int frame;
    double x;
    int repeats;
  };
  // Each leg lasts 200 ms and onRepeat counts legs, not round trips. Frame 5 is 8.33 ms into the
  // way back, so x is 30 * (1 - 8.33 / 200) = 28.75. After 50 legs, an even number, x is 0.
  const Row rows[] = {
      {4, 30 * (ms(4) / 200), 0},              // 167 ms, going out
      {5, 30 * (1 - (ms(5) - 200) / 200), 1},  // 208 ms, on the way back
      {9, 30 * (1 - (ms(9) - 200) / 200), 1},
      {10, 30 * ((ms(10) - 400) / 200), 2},  // 417 ms, out again
      {240, 0, 50},                          // 10 s: back at the start after 50 turns
  };
  for (const Row& r : rows) {
    framesTo(r.frame);
    EXPECT_NEAR(s->x(), r.x, 1e-9) << "frame " << r.frame;
    EXPECT_EQ(repeats, r.repeats) << "frame " << r.frame;
  }
  EXPECT_EQ(completes, 0);
  engine.killTweensOf(s);
  // The next turn would come at 10200 ms, before frame 245, so an unchanged count shows that the
  // kill worked.
  framesTo(250);
  EXPECT_EQ(repeats, 50);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, SequencePlaysStepsInOrderFromTheExactEndOfTheOneBefore) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  std::vector<std::string> log;
  rt::Sequence seq;
  seq.to(a, 0.45, {{X, 100}},
         {.ease = LINEAR, .onStart = [&] { log.push_back("a start"); }, .onComplete = [&] { log.push_back("a end"); }})
      .to(b, 0.5, {{X, 50}},
          {.ease = LINEAR,
           .onStart = [&] { log.push_back("b start"); },
           .onComplete = [&] { log.push_back("b end"); }});
  // The sequence is moved into the engine, so seq must not be used after this.
  engine.play(std::move(seq), [&] { log.push_back("done"); });
  framesTo(6);
  b->setX(20);   // the second step reads this when its turn comes
  framesTo(11);  // 458 ms: the second step is 8.3 ms in
  EXPECT_EQ(a->x(), 100);
  // The first step ends at 450 ms, between frames 10 and 11, and the second counts from there, not
  // from the frame: 20 + 30 * 8.33 / 500 = 20.5. Without this, every step would add up to a frame
  // of delay.
  EXPECT_DOUBLE_EQ(b->x(), 20 + 30 * ((ms(11) - 450) / 500));
  framesTo(23);  // 958 ms: 8.3 ms past the end
  EXPECT_EQ(b->x(), 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end", "done"}));
}

TEST_F(TweenTest, SequenceKilledInPlaceStopsTheRest) {
  auto a = std::make_shared<Sprite>();
  bool done = false;
  rt::Sequence seq;
  seq.to(a, 0.5, {{X, 100}}, {.ease = LINEAR}).to(a, 0.5, {{Y, 100}}, {.ease = LINEAR});
  engine.play(std::move(seq), [&] { done = true; });
  framesTo(6);
  // Killing the running step in place ends the whole sequence: neither its second step nor its
  // final call ever comes.
  engine.killTweensOf(a);
  framesTo(48);
  EXPECT_EQ(a->y(), 0);
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, RecordTweenCallsAtEveryStepWithTheFieldWritten) {
  auto turn = std::make_shared<DialTurn>();
  turn->rotation = 270;
  std::vector<double> seen;
  bool completedAfterLastStep = false;
  engine.to(turn, 0.3, {{ROTATION, 360}},
            {.ease = LINEAR,
             .onUpdate = [&] { seen.push_back(turn->rotation); },
             .onComplete = [&] { completedAfterLastStep = !seen.empty() && seen.back() == 360; }});
  framesTo(10);
  ASSERT_EQ(seen.size(), 8u);  // 7 steps inside 300 ms, then the last at 333 ms
  // Entry i comes from frame i + 1, so the first is 270 + 90 * 41.67 / 300 = 282.5. The last entry
  // is left out, as it holds the end value.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    EXPECT_DOUBLE_EQ(seen[i], 270 + 90 * (ms(static_cast<int>(i + 1)) / 300)) << "step " << i;
  }
  EXPECT_EQ(seen.back(), 360);
  EXPECT_TRUE(completedAfterLastStep);
}

TEST_F(TweenTest, GoneTargetDropsItsTweensWithoutCalls) {
  int calls = 0;
  auto count = [&] { ++calls; };
  auto s = std::make_shared<Button>();
  auto turn = std::make_shared<DialTurn>();
  engine.to(s, 1, {{X, 100}}, {.onStart = count, .onUpdate = count, .onComplete = count});
  engine.to(s, 1, {{Y, 100}}, {.delay = 0.5, .onStart = count, .onComplete = count});
  engine.to(turn, 1, {{ROTATION, 90}}, {.overwrite = false, .onUpdate = count});
  engine.delayedCall(0.5, count, s);
  rt::TweenRef ref = engine.to(turn, 0.5, {{ROTATION, 10}});
  framesTo(2);
  // The first two frames have already made calls; from here on none may come.
  calls = 0;
  s.reset();
  turn.reset();
  // The reference turns inactive as soon as the target dies, before the engine takes another step.
  EXPECT_FALSE(ref.active());
  // Runs to 1667 ms, past every delay and end time above, so any call still pending would have
  // shown up.
  framesTo(40);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine.count(), 0u);
}

TEST_F(TweenTest, DelayedCallsFireOnTimeAndCanBeCancelledByOwner) {
  auto owner = std::make_shared<Sprite>();
  auto other = std::make_shared<Sprite>();
  std::vector<std::string> log;
  engine.delayedCall(
      0.5, [&] { log.push_back("owned"); }, owner);
  engine.delayedCall(
      0.5, [&] { log.push_back("other"); }, other);
  engine.delayedCall(0.3, [&] { log.push_back("free"); });
  engine.to(owner, 1, {{X, 10}});
  framesTo(7);  // 292 ms
  EXPECT_TRUE(log.empty());
  framesTo(8);  // 333 ms
  EXPECT_EQ(log, std::vector<std::string>{"free"});
  // Both remaining calls are due at 500 ms, so only the owner decides which one is cancelled.
  engine.killDelayedCallsTo(owner);
  EXPECT_TRUE(engine.isTweening(owner)) << "its tweens stay";
  framesTo(24);
  EXPECT_EQ(log, (std::vector<std::string>{"free", "other"}));
}

TEST_F(TweenTest, TweensAddedOrKilledDuringAStepRunOnceOrNotAtAll) {
  auto s = std::make_shared<Sprite>();
  std::vector<std::string> steps;
  // Declared ahead of the tweens because their callbacks refer to one another before all three are
  // assigned.
  rt::TweenRef first, second, third;
  auto startAdded = [&] { engine.to(s, 1, {{Y, 10}}, {.onUpdate = [&] { steps.push_back("added"); }}); };
  first = engine.to(s, 1, {{X, 10}}, {.onUpdate = [&] {
                      steps.push_back("first");
                      // The size is 1 only on the very first update, so the kill and the new tween
                      // happen once.
                      if (steps.size() == 1) {
                        second.kill();
                        startAdded();
                      }
                    }});
  auto keep = std::make_shared<Sprite>();
  // The second and third tweens animate different fields of one target, so neither takes over from
  // the other.
  second = engine.to(keep, 1, {{Y, 1}}, {.onUpdate = [&] { steps.push_back("second"); }});
  third = engine.to(keep, 1, {{X, 1}}, {.onUpdate = [&] {
                      steps.push_back("third");
                      first.kill();
                    }});
  framesTo(1);
  // The second is killed before its turn and never runs. The one added during the step still gets
  // its first update in it, after those already there.
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "third", "added"}));
  framesTo(2);
  // The third killed the first after its only update. Its repeated kill in this step hits a tween
  // already gone and changes nothing.
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "third", "added", "third", "added"}));
}

}  // namespace
