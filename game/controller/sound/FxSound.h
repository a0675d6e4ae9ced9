// One effect or voice: `loop` passes of a library sound or a sound file (0 passes: until stopped), each from
// `startOffset` ms, then its callback and the completion signal to the controller. A sound that cannot be found or
// opened plays nothing and completes on the next frame, callback included.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/controller/sound/SoundPlayback.h"

namespace controller::sound {

class FxSound : public std::enable_shared_from_this<FxSound> {
 public:
  using Completed = std::function<void(const std::shared_ptr<FxSound>&)>;

  FxSound(std::string soundId, int loop, SoundCall callback, int groupId, double startOffset);
  FxSound(const FxSound&) = delete;
  FxSound& operator=(const FxSound&) = delete;

  // Starts the first pass at `volume`; `completed` is told after the callback of the last pass. Returns why the
  // sound did not start, or an empty text when it plays.
  std::string play(double volume, Completed completed);
  void setVolume(double volume);
  // Stop the current pass and drop the channel: no callback, no completion.
  void stop();
  void destroy() { stop(); }

  // A pass is sounding now: not after its end, a stop, or a failed start.
  bool isPlaying() const;
  const std::string& soundId() const { return soundId_; }
  int loop() const { return loop_; }
  int count() const { return count_; }
  int groupId() const { return groupId_; }
  double startOffset() const { return startOffset_; }
  platform::ChannelId channel() const { return channel_; }

 private:
  enum class State { Idle, Playing, Failed, Done, Stopped };
  void complete();

  std::string soundId_;
  int loop_;
  int count_ = 0;
  SoundCall callback_;
  int groupId_;
  double startOffset_;
  platform::ChannelId channel_ = 0;
  State state_ = State::Idle;
  Completed completed_;
};

}  // namespace controller::sound
