/*
 * Plays one effect once and reports its end, by the caller's callback first and the controller's
 * signal second. play() leads from Idle to Playing or Failed, and complete() leads from either to
 * Done; stop() clears both functions, so a stopped effect reports nothing. The pass events and the
 * deferred failure capture the object weakly and check its state before acting.
 */
#include "game/controller/sound/FxSound.h"

#include <algorithm>
#include <utility>

namespace controller::sound {

FxSound::FxSound(std::string soundId, int loop, SoundCall callback, int groupId, double startOffset)
    : soundId_(std::move(soundId)),
      loop_(std::max(0, loop)),
      callback_(std::move(callback)),
      groupId_(groupId),
      startOffset_(startOffset) {}

std::string FxSound::play(double volume, Completed completed) {
  if (state_ != State::Idle) return "already started";
  completed_ = std::move(completed);
  std::weak_ptr<FxSound> weak = weak_from_this();
  platform::PlayResult result{0, "no sound service"};
  if (auto* backend = soundBackend()) {
    platform::PlayOptions options;
    options.passes = loop_;
    options.startOffsetMs = startOffset_;
    options.volume = volume;
    result = backend->play(soundSourceOf(soundId_), options, [weak](const platform::PassEvent& e) {
      auto self = weak.lock();
      if (!self || self->state_ != State::Playing) return;
      self->count_ = e.passesDone;
      if (e.finished) self->complete();
    });
  }
  if (result.ok()) {
    channel_ = result.channel;
    state_ = State::Playing;
    return {};
  }
  // Whoever waits on this effect goes on, one frame later, as if it had played.
  state_ = State::Failed;
  onNextFrame(
      [weak] {
        auto self = weak.lock();
        // A stop() within that frame has moved the state to Stopped, so the waiting completion is
        // dropped.
        if (self && self->state_ == State::Failed) self->complete();
      },
      shared_from_this());
  return result.error.empty() ? "it did not start" : result.error;
}

void FxSound::complete() {
  state_ = State::Done;
  channel_ = 0;
  auto self = shared_from_this();  // the callback may drop the last other hold on this effect
  if (callback_) {
    // Moved out first, so a callback that calls stop() clears the member and not the function now
    // running.
    auto call = std::move(callback_);
    call();
  }
  // Tested after the callback, which may have stopped this effect, for instance by starting the
  // same key again; then no signal goes out.
  if (completed_) {
    auto signal = std::move(completed_);
    signal(self);
  }
}

void FxSound::setVolume(double volume) {
  if (state_ != State::Playing) return;
  if (auto* backend = soundBackend()) backend->setVolume(channel_, volume);
}

void FxSound::stop() {
  if (state_ == State::Playing) {
    if (auto* backend = soundBackend()) backend->stop(channel_);
  }
  if (state_ != State::Done) state_ = State::Stopped;
  channel_ = 0;
  callback_ = {};
  completed_ = {};
}

bool FxSound::isPlaying() const {
  if (state_ != State::Playing) return false;
  auto* backend = soundBackend();
  return backend && backend->isPlaying(channel_);
}

}  // namespace controller::sound
