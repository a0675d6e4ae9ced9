/*
 * Holds a single music channel and replaces its track when a different id is asked for; the volume
 * and playing calls act on that channel, where 0 means none. The object must be owned by a
 * shared_ptr, since the give-up after a failed start is deferred with shared_from_this().
 */
#include "game/controller/sound/BgSound.h"

namespace controller::sound {

namespace {
constexpr const char* TAG = "controller.sound.BgSound";
}

void BgSound::changeSound(const std::string& id, double volume) {
  if (id == soundId_) return;
  auto* backend = soundBackend();
  if (backend && channel_) backend->stop(channel_);
  channel_ = 0;
  soundId_ = id;
  const int attempt = ++attempt_;

  platform::PlayResult result{0, "no sound service"};
  if (backend) {
    platform::PlayOptions options;
    options.passes = 0;  // every end starts it again from the beginning, at the volume of that moment
    options.volume = volume;
    options.music = true;
    result = backend->play(soundSourceOf(fileOf(id)), options);
  }
  if (result.ok()) {
    channel_ = result.channel;
    return;
  }
  traceFailure(TAG, fileOf(id), result.error);
  std::weak_ptr<BgSound> weak = weak_from_this();
  onNextFrame(
      [weak, attempt] {
        // A later changeSound() raises attempt_, so a give-up made for attempt 1 that runs at
        // attempt 2 leaves the newer id alone.
        auto self = weak.lock();
        if (self && self->attempt_ == attempt) self->soundId_.clear();
      },
      shared_from_this());
}

void BgSound::setVolume(double volume) {
  auto* backend = soundBackend();
  if (backend && channel_) backend->setVolume(channel_, volume);
}

bool BgSound::isPlaying() const {
  auto* backend = soundBackend();
  return backend && channel_ && backend->isPlaying(channel_);
}

}  // namespace controller::sound
