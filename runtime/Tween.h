// Tweens: animations of double fields of an object over time, delayed calls and sequences, all stepped once a frame
// by the host's TweenEngine (Runtime.h) on the injected clock.
//
// Game code calls them the classic way:
//
//   auto& tweens = rt::TweenEngine::getInstance();
//   tweens.to(button, 0.5, {{SCALE_X, 1}, {SCALE_Y, 1}}, {.ease = rt::Ease::elasticOut(1.6), .delay = 0.5});
//   tweens.delayedCall(0.5, [this] { close(); }, shared_from_this());
//   tweens.killTweensOf(button, true);
//
// Fields are named by typed accessors (Accessor<T>), never by strings. Define each accessor once, as a constant:
// a new tween takes a field over from an older one when both name the same accessor (the same setter).
//
// Rules every tween keeps:
// - The target is held weakly. When it has gone, its tweens are dropped at the next step and nothing of theirs is
//   called. Delayed calls given an owner are held against it the same way.
// - Durations and delays are in seconds; time is the clock's milliseconds. A `to` tween reads its start values when
//   it starts, that is after its delay. A `from` tween reads its end values (the current ones) and puts the target on
//   its start values at once, so a delayed `from` shows its start during the delay.
// - onStart runs when the delay is over, onUpdate after every step (after the values are written), onRepeat at the
//   end of each round of a repeating tween, onComplete at the end. A tween leaves the engine before its onUpdate of
//   the last step and its onComplete run, so they may start new tweens on the same target.
// - Overwrite (on unless switched off): when a tween starts, every running tween of the same target loses the fields
//   the new one animates; a tween left with no field is dropped without any call. Re-aiming a glide just starts a
//   new tween.
// - killTweensOf(target, false) stops the target's tweens where they stand, calling nothing.
//   killTweensOf(target, true) finishes them at once: each jumps to its end values (the `to` values, also for a
//   yoyo or endless tween) and its onUpdate and onComplete run, so what waits on its end (a button frame, the next
//   step of a sequence, a record's per-step call) sees the end too. A tween still in its delay starts first (reads
//   its start values, runs onStart).
// - Tweens and delayed calls added or killed from a callback during a step are safe: the ones added are stepped in
//   the same frame when their time has come, the ones killed are not stepped again, none runs twice in a frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Ease.h"
#include "runtime/Scheduler.h"
#include "runtime/TweenClock.h"

namespace rt {

// A double field of a T, read and written through its accessors.
template <class T>
struct Accessor {
  double (*get)(T&);
  void (*set)(T&, double);
};

namespace detail {
template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R (C::*)() const> {
  using Type = C;
};
template <class R, class C>
struct MemberClass<R (C::*)() const noexcept> {
  using Type = C;
};
template <class R, class C>
struct MemberClass<R (C::*)()> {
  using Type = C;
};
template <class R, class C>
struct MemberClass<R (C::*)() noexcept> {
  using Type = C;
};
template <class M>
struct FieldClass;
template <class R, class C>
struct FieldClass<R C::*> {
  using Type = C;
};
}  // namespace detail

// An accessor from a getter and a setter member function: accessor<&Sprite::x, &Sprite::setX>().
template <auto GETTER, auto SETTER>
constexpr auto accessor() {
  using T = typename detail::MemberClass<decltype(GETTER)>::Type;
  return Accessor<T>{[](T& t) { return static_cast<double>((t.*GETTER)()); }, [](T& t, double v) { (t.*SETTER)(v); }};
}

// An accessor of a plain data member: field<&DialTurn::rotation>().
template <auto FIELD>
constexpr auto field() {
  using T = typename detail::FieldClass<decltype(FIELD)>::Type;
  using V = std::remove_cvref_t<decltype(std::declval<T&>().*FIELD)>;
  return Accessor<T>{[](T& t) { return static_cast<double>(t.*FIELD); },
                     [](T& t, double v) { t.*FIELD = static_cast<V>(v); }};
}

namespace detail {
using RawFn = void (*)();
}

// One field of a tween and the value it goes to (or, for `from`, comes from). The accessor may be one of a base
// class of T: {SCALE_X, 1.2} works for any display object.
template <class T>
class Prop {
 public:
  template <class B>
  requires std::derived_from<T, B> Prop(const Accessor<B>& accessor, double value)
      : get_(reinterpret_cast<detail::RawFn>(accessor.get)),
        set_(reinterpret_cast<detail::RawFn>(accessor.set)),
        read_(&readAs<B>),
        write_(&writeAs<B>),
        value_(value) {}

  double read(T& target) const { return read_(get_, target); }
  void write(T& target, double v) const { write_(set_, target, v); }
  double value() const { return value_; }
  // Names the field: the same accessor gives the same key, whatever the target's static type.
  detail::RawFn key() const { return set_; }

 private:
  template <class B>
  static double readAs(detail::RawFn get, T& target) {
    return reinterpret_cast<double (*)(B&)>(get)(target);
  }
  template <class B>
  static void writeAs(detail::RawFn set, T& target, double v) {
    reinterpret_cast<void (*)(B&, double)>(set)(target, v);
  }

  detail::RawFn get_;
  detail::RawFn set_;
  double (*read_)(detail::RawFn, T&);
  void (*write_)(detail::RawFn, T&, double);
  double value_;
};

struct TweenOptions {
  Ease ease = {};     // quadratic ease-out unless named
  double delay = 0;   // seconds before the tween starts
  int repeat = 0;     // rounds after the first; -1 repeats without end
  bool yoyo = false;  // every other round runs backwards
  bool overwrite = true;
  std::function<void()> onStart = {};
  std::function<void()> onUpdate = {};
  std::function<void()> onRepeat = {};
  std::function<void()> onComplete = {};
};

class TweenEngine;

namespace detail {

// A scheduled tween or delayed call, seen by the engine without its target's type.
class TweenNode {
 public:
  virtual ~TweenNode() = default;

  // Reads the start values; false when the target has gone.
  virtual bool begin() { return true; }
  // Writes the values at `ratio` of the way; false when the target has gone.
  virtual bool render(double ratio) { return true; }
  // Whether the node has a target (or owner) and it has gone.
  bool expired() const { return hasOwner && owner.expired(); }
  bool sameOwner(const std::shared_ptr<const void>& other) const {
    return hasOwner && !owner.owner_before(other) && !other.owner_before(owner);
  }

  TweenEngine* engine = nullptr;  // the engine that steps it; valid while it is not dead
  std::weak_ptr<const void> owner;
  bool hasOwner = false;
  bool isDelayedCall = false;
  double startMs = 0;  // when the delay is over
  double durationMs = 0;
  TweenOptions options;
  std::vector<RawFn> keys;  // the fields animated, one per slot of the typed node
  std::vector<char> live;   // cleared when a newer tween takes a field over
  bool started = false;
  bool dead = false;
  int roundsDone = 0;
};

template <class T>
class PropertyTween final : public TweenNode {
 public:
  PropertyTween(const std::shared_ptr<T>& target, const Prop<T>* first, const Prop<T>* last, bool fromValues)
      : target_(target), fromValues_(fromValues) {
    owner = target;
    hasOwner = true;
    slots_.reserve(static_cast<std::size_t>(last - first));
    for (const Prop<T>* p = first; p != last; ++p) {
      slots_.push_back({*p, 0, 0});
      keys.push_back(p->key());
      live.push_back(1);
    }
    if (fromValues_) {
      for (Slot& s : slots_) {
        s.end = s.prop.read(*target);
        s.start = s.prop.value();
        s.prop.write(*target, s.start);
      }
    }
  }

  bool begin() override {
    std::shared_ptr<T> t = target_.lock();
    if (!t) return false;
    if (!fromValues_) {
      for (Slot& s : slots_) {
        s.start = s.prop.read(*t);
        s.end = s.prop.value();
      }
    }
    return true;
  }

  bool render(double ratio) override {
    std::shared_ptr<T> t = target_.lock();
    if (!t) return false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (!live[i]) continue;
      const Slot& s = slots_[i];
      s.prop.write(*t, ratio == 1 ? s.end : s.start + (s.end - s.start) * ratio);
    }
    return true;
  }

 private:
  struct Slot {
    Prop<T> prop;
    double start;
    double end;
  };
  std::weak_ptr<T> target_;
  std::vector<Slot> slots_;
  bool fromValues_;
};

}  // namespace detail

// A handle on a scheduled tween or delayed call; it does not keep it alive.
class TweenRef {
 public:
  TweenRef() = default;
  // Scheduled and not yet finished, killed or dropped.
  bool active() const;
  // Stops it where it stands, or with `complete` finishes it at once (see the rules above).
  void kill(bool complete = false);

 private:
  friend class TweenEngine;
  explicit TweenRef(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
  std::weak_ptr<detail::TweenNode> node_;
};

// Tweens played one after another; each reads its start values when its turn comes, and starts at the exact
// time the one before ended.
class Sequence {
 public:
  template <class T>
  Sequence& to(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
               TweenOptions options = {}) {
    return add(target, seconds, props, std::move(options), false);
  }
  template <class T>
  Sequence& from(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
                 TweenOptions options = {}) {
    return add(target, seconds, props, std::move(options), true);
  }

 private:
  friend class TweenEngine;
  // Makes the step's node (a `from` step writes its start values then, when its turn comes).
  using Step = std::function<std::shared_ptr<detail::TweenNode>()>;

  template <class T>
  Sequence& add(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
                TweenOptions options, bool fromValues) {
    std::weak_ptr<T> weak = target;
    std::vector<Prop<T>> list(props);
    steps_.push_back({[weak, list = std::move(list), fromValues]() -> std::shared_ptr<detail::TweenNode> {
                        std::shared_ptr<T> t = weak.lock();
                        if (!t) return nullptr;
                        return std::make_shared<detail::PropertyTween<T>>(t, list.data(), list.data() + list.size(),
                                                                          fromValues);
                      },
                      seconds, std::move(options)});
    return *this;
  }

  struct Entry {
    Step make;
    double seconds;
    TweenOptions options;
  };
  std::vector<Entry> steps_;
};

class TweenEngine : public FrameScheduler {
 public:
  // The current runtime's engine (see Runtime.h).
  static TweenEngine& getInstance();
  ~TweenEngine() override { reset(); }
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Drops every tween and delayed call without calling anything, and forgets the clock.
  void reset();
  // Set once by the host (tests: a ManualClock). A second clock is refused with a trace line.
  void setClock(std::shared_ptr<const Clock> clock);
  void advance(double nowMs) override;

  template <class T>
  TweenRef to(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
              TweenOptions options = {}) {
    return add(target, seconds, props, std::move(options), false);
  }
  template <class T>
  TweenRef from(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
                TweenOptions options = {}) {
    return add(target, seconds, props, std::move(options), true);
  }
  // Plays the steps in order, then calls onComplete. A step whose target has gone ends the sequence, silently.
  void play(Sequence sequence, std::function<void()> onComplete = {});

  // Calls fn after `seconds`. With an owner, the call is held against it weakly and dropped if it goes.
  TweenRef delayedCall(double seconds, std::function<void()> fn, const std::shared_ptr<const void>& owner = nullptr);

  void killTweensOf(const std::shared_ptr<const void>& target, bool complete = false);
  // Cancels the delayed calls held against owner, calling none.
  void killDelayedCallsTo(const std::shared_ptr<const void>& owner);
  // Whether the target has a tween whose delay is over (a tween still waiting does not count).
  bool isTweening(const std::shared_ptr<const void>& target) const;
  // Tweens and delayed calls still scheduled (a target that has gone is counted until the next step).
  std::size_t count() const;

 private:
  friend class TweenRef;
  friend class Runtime;
  TweenEngine() : clock_("rt.TweenEngine") {}

  double now() const;
  template <class T>
  TweenRef add(const std::shared_ptr<T>& target, double seconds, std::initializer_list<Prop<T>> props,
               TweenOptions options, bool fromValues) {
    if (!target) return {};
    auto node = std::make_shared<detail::PropertyTween<T>>(target, props.begin(), props.end(), fromValues);
    return schedule(std::move(node), seconds, std::move(options), now());
  }
  TweenRef schedule(std::shared_ptr<detail::TweenNode> node, double seconds, TweenOptions options, double baseMs);
  // Steps one node at nowMs; the node stays alive through its callbacks.
  void step(const std::shared_ptr<detail::TweenNode>& node, double nowMs);
  // Starts the node: start values, overwrite, onStart. False when it died on the way.
  bool start(const std::shared_ptr<detail::TweenNode>& node);
  void finish(const std::shared_ptr<detail::TweenNode>& node, double ratio, double endMs);
  void complete(const std::shared_ptr<detail::TweenNode>& node);
  void overwriteOthers(const detail::TweenNode& newer);
  void sweep();
  struct SequenceRun;
  void playStep(const std::shared_ptr<SequenceRun>& run, double baseMs);

  StepClock clock_;
  std::vector<std::shared_ptr<detail::TweenNode>> nodes_;
  // The time the node whose completion runs ended: a sequence starts its next step there.
  double completionMs_ = 0;
};

}  // namespace rt
