/*
 * Steps tweens and delayed calls through delay, start, rounds and finish, and chains sequences out
 * of the same nodes. schedule() appends a node, advance() walks the list, and step() renders each
 * live node until it finishes, is killed or loses its target. The dead flag ties this together: a
 * callback may kill the node being stepped, so step() reads it again after calling out, and
 * sweep() removes marked nodes only between passes.
 */
#include "runtime/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"

namespace rt {

namespace {
// Zero, negative and NaN inputs all fail the comparison and give 0.
double toMs(double seconds) {
  return seconds > 0 ? seconds * 1000 : 0;
}
}  // namespace

bool TweenRef::active() const {
  std::shared_ptr<detail::TweenNode> node = node_.lock();
  return node && !node->dead && !node->expired();
}

void TweenRef::kill(bool complete) {
  std::shared_ptr<detail::TweenNode> node = node_.lock();
  if (!node || node->dead) return;
  TweenEngine& engine = *node->engine;
  // Marked before completing, so a kill() from one of the callbacks returns at once.
  node->dead = true;
  if (complete) engine.complete(node);
  engine.sweep();
}

TweenEngine& TweenEngine::getInstance() {
  return Runtime::current().tweens();
}

void TweenEngine::reset() {
  for (auto& node : nodes_) node->dead = true;
  nodes_.clear();
  clock_.reset();
  completionMs_ = 0;
}

void TweenEngine::setClock(std::shared_ptr<const Clock> clock) {
  clock_.set(std::move(clock));
}

double TweenEngine::now() const {
  return clock_.now();
}

void TweenEngine::advance(double nowMs) {
  if (!clock_.begin(nowMs)) return;
  const double stepMs = clock_.now();
  // By index: nodes added by callbacks are appended and stepped in this same pass; killed ones are only marked.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    // The copy keeps the node alive if a callback makes the list grow or resets the engine.
    std::shared_ptr<detail::TweenNode> node = nodes_[i];
    if (!node->dead) step(node, stepMs);
  }
  clock_.end();
  sweep();
}

TweenRef TweenEngine::schedule(std::shared_ptr<detail::TweenNode> node, double seconds, TweenOptions options,
                               double baseMs) {
  node->durationMs = toMs(seconds);
  node->startMs = baseMs + toMs(options.delay);
  node->options = std::move(options);
  node->engine = this;
  nodes_.push_back(node);
  return TweenRef(node);
}

bool TweenEngine::start(const std::shared_ptr<detail::TweenNode>& node) {
  node->started = true;
  if (!node->begin()) {
    node->dead = true;
    return false;
  }
  if (node->options.overwrite && !node->isDelayedCall) overwriteOthers(*node);
  if (node->options.onStart) node->options.onStart();
  return !node->dead;
}

void TweenEngine::step(const std::shared_ptr<detail::TweenNode>& node, double nowMs) {
  if (node->expired()) {
    node->dead = true;
    return;
  }
  if (nowMs < node->startMs) return;
  if (!node->started && !start(node)) return;

  const TweenOptions& o = node->options;
  const double duration = node->durationMs;
  // A yoyo with an even number of rounds ends on its way back, at the start values.
  const double lastRatio = (o.yoyo && o.repeat > 0 && o.repeat % 2 == 1) ? 0 : 1;
  // Keeps the division below from meeting zero; even an endless repeat finishes here on its first
  // step.
  if (duration <= 0) {
    finish(node, lastRatio, node->startMs);
    return;
  }
  const double elapsed = nowMs - node->startMs;
  const double round = std::floor(elapsed / duration);
  // Start 1000, duration 500, repeat 1: at 1750 the round is 1 and t is 0.5; at 2100 the round is
  // 2, so it finishes with end time 2000, not 2100.
  if (o.repeat >= 0 && round > o.repeat) {
    finish(node, lastRatio, node->startMs + duration * (o.repeat + 1));
    return;
  }
  const double t = (elapsed - round * duration) / duration;
  const bool backwards = o.yoyo && std::fmod(round, 2) == 1;
  if (!node->render(o.ease(backwards ? 1 - t : t))) {
    node->dead = true;
    return;
  }
  if (o.onUpdate) {
    o.onUpdate();
    if (node->dead) return;
  }
  // A long frame can pass several rounds; onRepeat still runs once for each.
  while (node->roundsDone < round) {
    ++node->roundsDone;
    if (o.onRepeat) {
      o.onRepeat();
      if (node->dead) return;
    }
  }
}

void TweenEngine::finish(const std::shared_ptr<detail::TweenNode>& node, double ratio, double endMs) {
  node->dead = true;  // out of the engine before any of its calls
  if (!node->render(ratio)) return;
  const TweenOptions& o = node->options;
  // Saved because a callback may complete other tweens, and each of those sets its own end time.
  const double outer = completionMs_;
  completionMs_ = endMs;
  if (o.onUpdate) o.onUpdate();
  // Makes the onRepeat calls still owed: a tween with repeat 2 completed in its first round gets
  // two. An endless one gets none here.
  for (; node->roundsDone < o.repeat; ++node->roundsDone) {
    if (o.onRepeat) o.onRepeat();
  }
  if (o.onComplete) o.onComplete();
  completionMs_ = outer;
}

void TweenEngine::complete(const std::shared_ptr<detail::TweenNode>& node) {
  if (!node->started) {
    node->started = true;
    if (!node->begin()) return;
    if (node->options.onStart) node->options.onStart();
  }
  // The end time is now, not the planned end, so a sequence cut short goes on from this moment.
  finish(node, 1, now());
}

void TweenEngine::overwriteOthers(const detail::TweenNode& newer) {
  for (const auto& other : nodes_) {
    if (other.get() == &newer || other->dead || !other->started || other->isDelayedCall) continue;
    // Neither side orders before the other only when both share one owner, which can be tested
    // without locking.
    if (other->owner.owner_before(newer.owner) || newer.owner.owner_before(other->owner)) continue;
    bool anyLive = false;
    for (std::size_t i = 0; i < other->keys.size(); ++i) {
      if (!other->live[i]) continue;
      for (std::size_t j = 0; j < newer.keys.size(); ++j) {
        if (newer.live[j] && newer.keys[j] == other->keys[i]) {
          // Cleared rather than erased, to keep the indexes in step with the node's slots. An
          // older tween of x and y that loses x goes on with y.
          other->live[i] = 0;
          break;
        }
      }
      anyLive = anyLive || other->live[i];
    }
    if (!anyLive) other->dead = true;
  }
}

void TweenEngine::sweep() {
  if (clock_.stepping()) return;
  std::erase_if(nodes_, [](const auto& node) { return node->dead; });
}

// Progress of one playing sequence. Only the pending step's onComplete holds it between steps, so
// when that node is dropped or killed without completing, the rest of the sequence goes with it.
struct TweenEngine::SequenceRun {
  std::vector<Sequence::Entry> steps;
  std::size_t next = 0;
  std::function<void()> onComplete;
};

void TweenEngine::play(Sequence sequence, std::function<void()> onComplete) {
  auto run = std::make_shared<SequenceRun>();
  run->steps = std::move(sequence.steps_);
  run->onComplete = std::move(onComplete);
  playStep(run, now());
}

void TweenEngine::playStep(const std::shared_ptr<SequenceRun>& run, double baseMs) {
  if (run->next == run->steps.size()) {
    if (run->onComplete) std::exchange(run->onComplete, {})();
    return;
  }
  Sequence::Entry& entry = run->steps[run->next++];
  std::shared_ptr<detail::TweenNode> node = entry.make();
  if (!node) return;
  TweenOptions options = std::move(entry.options);
  options.onComplete = [this, run, inner = std::move(options.onComplete)] {
    if (inner) inner();
    // If the step ended at 2000 and the frame is at 2100, the next one starts from 2000. Appended
    // during the pass, it is stepped in the same frame, already 100 ms along.
    playStep(run, completionMs_);
  };
  schedule(std::move(node), entry.seconds, std::move(options), baseMs);
}

// The wait is the node's delay and its duration is 0, so the first step after the delay goes
// straight to finish(), which runs fn as onComplete.
TweenRef TweenEngine::delayedCall(double seconds, std::function<void()> fn, const std::shared_ptr<const void>& owner) {
  auto node = std::make_shared<detail::TweenNode>();
  node->isDelayedCall = true;
  if (owner) {
    node->owner = owner;
    node->hasOwner = true;
  }
  TweenOptions options;
  options.delay = seconds;
  options.onComplete = std::move(fn);
  return schedule(std::move(node), 0, std::move(options), now());
}

void TweenEngine::killTweensOf(const std::shared_ptr<const void>& target, bool complete) {
  if (!target) return;
  // Collected apart because completion callbacks may append to nodes_, which would break a walk
  // over it.
  std::vector<std::shared_ptr<detail::TweenNode>> hit;
  for (const auto& node : nodes_) {
    if (!node->dead && !node->isDelayedCall && node->sameOwner(target)) hit.push_back(node);
  }
  // All leave first, so a completion below may start new tweens of the same target that this call leaves alone.
  for (const auto& node : hit) node->dead = true;
  if (complete) {
    for (const auto& node : hit) this->complete(node);
  }
  sweep();
}

void TweenEngine::killDelayedCallsTo(const std::shared_ptr<const void>& owner) {
  if (!owner) return;
  for (const auto& node : nodes_) {
    if (node->isDelayedCall && node->sameOwner(owner)) node->dead = true;
  }
  sweep();
}

bool TweenEngine::isTweening(const std::shared_ptr<const void>& target) const {
  if (!target) return false;
  const double t = now();
  return std::any_of(nodes_.begin(), nodes_.end(), [&](const auto& node) {
    // Compares times instead of reading the started flag, so a tween that is due but not yet
    // stepped counts too.
    return !node->dead && !node->isDelayedCall && node->sameOwner(target) && t >= node->startMs;
  });
}

std::size_t TweenEngine::count() const {
  return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->dead; }));
}

}  // namespace rt
