// The one music track: "./audio/bg/" + id + ".mp3", streamed on the music channel and started again from its
// beginning each time it ends, so it loops for as long as it is the music.
#pragma once

#include <memory>
#include <string>

#include "game/controller/sound/SoundPlayback.h"

namespace controller::sound {

class BgSound : public std::enable_shared_from_this<BgSound> {
 public:
  // Switches to `id` at `volume`; the track now playing is left alone. A track that cannot be opened plays
  // nothing and is given up on the next frame, so that asking for it again tries again.
  void changeSound(const std::string& id, double volume);
  void setVolume(double volume);

  // The music asked for (empty before the first track and after one that could not be opened).
  const std::string& soundId() const { return soundId_; }
  bool isPlaying() const;
  platform::ChannelId channel() const { return channel_; }

  static std::string fileOf(const std::string& id) { return "./audio/bg/" + id + ".mp3"; }

 private:
  std::string soundId_;
  platform::ChannelId channel_ = 0;
  int attempt_ = 0;  // which changeSound a deferred give-up belongs to
};

}  // namespace controller::sound
