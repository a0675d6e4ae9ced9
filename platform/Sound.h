// Sound playback for the sound controller: effects named in a loaded sound library, sound files, and one
// streamed music track; passes (a loop count, 0 for endless) that each start at an offset; live volume per
// channel; an event at the end of every pass; stop without an event.
//
// Two backends: SdlSoundBackend plays through SDL2_mixer; TimedSoundBackend plays nothing and ends each pass
// when the sound's real duration has gone by on the clock (tests on the manual clock, and the fallback when
// no audio device opens). Pass events arrive from advance(), on the main thread. A sound that cannot be found
// or opened fails at play() with an error and never leaves a channel pending.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Modules.h"
#include "runtime/Clock.h"
#include "runtime/Scheduler.h"

namespace platform {

// The sounds of a loaded sound library: id -> file. Built from a content module whose module.json holds
// "sounds": {"FX_CLICK1": "fx/FX_CLICK1.wav", ...} (paths relative to the module folder).
class SoundLibrary {
 public:
  static std::shared_ptr<SoundLibrary> fromModule(const LoadedModule& module);
  void add(const std::string& id, std::filesystem::path file) { files_[id] = std::move(file); }
  const std::filesystem::path* find(const std::string& id) const {
    auto it = files_.find(id);
    return it == files_.end() ? nullptr : &it->second;
  }
  std::size_t size() const { return files_.size(); }

 private:
  std::map<std::string, std::filesystem::path> files_;
};

struct SoundSource {
  enum class Kind { Library, File };
  Kind kind = Kind::Library;
  std::string name;  // a library id, or a file path (relative paths resolve against the content root)
  static SoundSource library(std::string id) { return {Kind::Library, std::move(id)}; }
  static SoundSource file(std::string path) { return {Kind::File, std::move(path)}; }
};

struct PlayOptions {
  int passes = 1;            // 0: endless
  double startOffsetMs = 0;  // where every pass starts
  double volume = 1;         // 0..1
  bool music = false;        // the one streamed music channel: starting music stops the music before it
};

using ChannelId = int;  // 0 is no channel

struct PassEvent {
  ChannelId channel = 0;
  int passesDone = 0;
  bool finished = false;  // the last pass: the channel is gone
};
using PassCallback = std::function<void(const PassEvent&)>;

struct PlayResult {
  ChannelId channel = 0;
  std::string error;
  bool ok() const { return channel != 0; }
};

class SoundBackend : public rt::FrameScheduler {
 public:
  explicit SoundBackend(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

  // Library ids resolve in the newest library first.
  void addLibrary(std::shared_ptr<const SoundLibrary> library);
  bool hasLibrarySound(const std::string& id) const;
  // How long one pass of a library sound lasts, in ms; none when the sound is not found or its length unreadable.
  std::optional<double> lengthMs(const std::string& id) const;

  PlayResult play(const SoundSource& source, const PlayOptions& options, PassCallback onPass = {});
  virtual void setVolume(ChannelId channel, double volume) = 0;
  // Stops at once; no event.
  virtual void stop(ChannelId channel) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(ChannelId channel) const = 0;
  // True when this backend makes no sound (TimedSoundBackend).
  virtual bool silent() const = 0;

 protected:
  virtual PlayResult start(const std::filesystem::path& file, const PlayOptions& options, PassCallback onPass) = 0;
  ChannelId nextChannelId() { return nextId_++; }

 private:
  std::filesystem::path contentRoot_;
  std::vector<std::shared_ptr<const SoundLibrary>> libraries_;
  ChannelId nextId_ = 1;
};

class TimedSoundBackend : public SoundBackend {
 public:
  TimedSoundBackend(std::filesystem::path contentRoot, const rt::Clock& clock)
      : SoundBackend(std::move(contentRoot)), clock_(clock) {}

  void setVolume(ChannelId channel, double volume) override;
  void stop(ChannelId channel) override { channels_.erase(channel); }
  void stopAll() override { channels_.clear(); }
  bool isPlaying(ChannelId channel) const override { return channels_.count(channel) != 0; }
  bool silent() const override { return true; }
  void advance(double nowMs) override;

  // What a test can look at.
  double volumeOf(ChannelId channel) const;
  std::filesystem::path fileOf(ChannelId channel) const;
  std::size_t playingCount() const { return channels_.size(); }

 protected:
  PlayResult start(const std::filesystem::path& file, const PlayOptions& options, PassCallback onPass) override;

 private:
  struct Channel {
    std::filesystem::path file;
    double passMs = 0;
    double passStartMs = 0;
    int passes = 1;
    int done = 0;
    double volume = 1;
    bool music = false;
    std::shared_ptr<PassCallback> onPass;
  };
  const rt::Clock& clock_;
  std::map<ChannelId, Channel> channels_;
  std::map<std::filesystem::path, double> durations_;
};

class SdlSoundBackend : public SoundBackend {
 public:
  // Opens the audio device; use create() to fall back to silence when that fails.
  explicit SdlSoundBackend(std::filesystem::path contentRoot);
  ~SdlSoundBackend() override;
  bool opened() const { return opened_; }
  // Why the device did not open (SDL's own words); empty once it has.
  const std::string& openError() const { return openError_; }

  void setVolume(ChannelId channel, double volume) override;
  void stop(ChannelId channel) override;
  void stopAll() override;
  bool isPlaying(ChannelId channel) const override { return channels_.count(channel) != 0; }
  bool silent() const override { return false; }
  void advance(double nowMs) override;

 protected:
  PlayResult start(const std::filesystem::path& file, const PlayOptions& options, PassCallback onPass) override;

 private:
  struct Channel;
  static void onChannelFinished(int sdlChannel);
  static void onMusicFinished();
  bool startPass(ChannelId id, Channel& c);
  void halt(ChannelId id, Channel& c);
  void* chunkFor(const std::filesystem::path& file, std::string* error);

  bool opened_ = false;
  std::string openError_;
  int frameBytes_ = 4;
  int rate_ = 44100;
  std::map<ChannelId, std::unique_ptr<Channel>> channels_;
  std::map<std::filesystem::path, void*> chunks_;  // Mix_Chunk*
  ChannelId musicChannel_ = 0;

  // Shared with SDL's audio thread.
  std::mutex mutex_;
  std::map<int, ChannelId> owners_;  // SDL channel (-1 for the music) -> our channel
  std::vector<ChannelId> ended_;
};

// The SDL backend when the audio device opens (SDL_AUDIODRIVER=dummy works without one), else a silent
// TimedSoundBackend on the given clock.
std::unique_ptr<SoundBackend> createSoundBackend(const std::filesystem::path& contentRoot, const rt::Clock& clock);

}  // namespace platform
