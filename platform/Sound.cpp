/*
 * Plays sounds by library id or file path and reports each finished pass. play() turns the source
 * into a file, brings the options into range and calls the backend's start(). One backend only
 * keeps time from the sounds' lengths; the other plays through SDL_mixer, whose thread just notes
 * ended channels under mutex_. In both, advance() counts the passes, starts the next or drops the
 * channel, and then runs the callback, so callbacks run inside the frame and may start or stop
 * sounds. createSoundBackend() picks between them.
 */
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/AudioDuration.h"
#include "runtime/Trace.h"

namespace platform {

std::shared_ptr<SoundLibrary> SoundLibrary::fromModule(const LoadedModule& module) {
  auto lib = std::make_shared<SoundLibrary>();
  auto sounds = module.manifest["sounds"];
  for (auto& id : sounds.keys()) {
    // A member that is not text comes back empty, and is skipped like an empty one.
    std::string rel = sounds.getString(id);
    if (!rel.empty()) lib->add(id, module.location / rel);
  }
  return lib;
}

void SoundBackend::addLibrary(std::shared_ptr<const SoundLibrary> library) {
  if (library) libraries_.push_back(std::move(library));
}

bool SoundBackend::hasLibrarySound(const std::string& id) const {
  return std::any_of(libraries_.begin(), libraries_.end(), [&](auto& l) { return l->find(id) != nullptr; });
}

// The library added last wins, as in play(). Its answer is final: if that file's length cannot be
// read, older libraries are not tried.
std::optional<double> SoundBackend::lengthMs(const std::string& id) const {
  for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it)
    if (auto* f = (*it)->find(id)) return audioDurationMs(*f);
  return std::nullopt;
}

PlayResult SoundBackend::play(const SoundSource& source, const PlayOptions& options, PassCallback onPass) {
  std::filesystem::path file;
  if (source.kind == SoundSource::Kind::Library) {
    for (auto it = libraries_.rbegin(); it != libraries_.rend() && file.empty(); ++it)
      if (auto* f = (*it)->find(source.name)) file = *f;
    if (file.empty()) return {0, "no sound " + source.name + " in the loaded sound libraries"};
  } else {
    file = source.name;
    // Only relative paths are placed under the content root; an absolute one is used as it stands.
    if (file.is_relative()) file = contentRoot_ / file.lexically_normal();
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {0, "no sound file " + file.string()};
  PlayOptions o = options;
  // 0 passes means endless, so a negative count plays endlessly too.
  o.passes = std::max(0, o.passes);
  o.startOffsetMs = std::max(0.0, o.startOffsetMs);
  o.volume = std::clamp(o.volume, 0.0, 1.0);
  return start(file, o, std::move(onPass));
}

// ---- TimedSoundBackend

PlayResult TimedSoundBackend::start(const std::filesystem::path& file, const PlayOptions& o, PassCallback onPass) {
  auto it = durations_.find(file);
  if (it == durations_.end()) {
    auto d = audioDurationMs(file);
    if (!d) return {0, "cannot read the length of " + file.string()};
    it = durations_.emplace(file, *d).first;
  }
  // One music at a time: the old one is dropped without a callback. This comes after the length
  // check, so a file that cannot be read leaves the current music alone.
  if (o.music) std::erase_if(channels_, [](auto& kv) { return kv.second.music; });
  Channel c;
  c.file = file;
  // A pass never takes no time, so an endless sound cannot spin a frame forever.
  c.passMs = std::max(1.0, it->second - o.startOffsetMs);
  c.passStartMs = clock_.now();
  c.passes = o.passes;
  c.volume = o.volume;
  c.music = o.music;
  c.onPass = std::make_shared<PassCallback>(std::move(onPass));
  ChannelId id = nextChannelId();
  channels_.emplace(id, std::move(c));
  return {id, {}};
}

void TimedSoundBackend::setVolume(ChannelId channel, double volume) {
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.volume = std::clamp(volume, 0.0, 1.0);
}

double TimedSoundBackend::volumeOf(ChannelId channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? 0 : it->second.volume;
}

std::filesystem::path TimedSoundBackend::fileOf(ChannelId channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? std::filesystem::path() : it->second.file;
}

void TimedSoundBackend::advance(double nowMs) {
  // Ends in time order, one at a time: a callback may stop or start any channel.
  while (true) {
    // 0 stands for "no pass has ended".
    ChannelId next = 0;
    double when = 0;
    for (auto& [id, c] : channels_) {
      double end = c.passStartMs + c.passMs;
      // Picks the earliest end that is due. The search starts over after each callback, since the
      // callback may have changed channels_.
      if (end <= nowMs && (next == 0 || end < when)) {
        next = id;
        when = end;
      }
    }
    if (next == 0) return;
    Channel& c = channels_.at(next);
    ++c.done;
    PassEvent e{next, c.done, c.passes != 0 && c.done >= c.passes};
    // A copy of the shared pointer, because the channel may be erased below or by the callback
    // itself while the function is still running.
    auto cb = c.onPass;
    if (e.finished)
      channels_.erase(next);
    else
      c.passStartMs = when;
    if (cb && *cb) (*cb)(e);
  }
}

// ---- SdlSoundBackend

struct SdlSoundBackend::Channel {
  std::filesystem::path file;
  PlayOptions options;
  int done = 0;
  // -2 while nothing is playing; 0 and up is a mixer channel.
  int sdlChannel = -2;        // -1 while it is the music
  // Owned by this channel, as is the music. The whole chunk belongs to chunks_ and is shared by
  // all channels playing that file.
  Mix_Chunk* part = nullptr;  // the chunk from the start offset on, when there is an offset
  Mix_Music* music = nullptr;
  std::shared_ptr<PassCallback> onPass;
};

namespace {
// The mixer's callbacks carry no user data, so they find the backend here; this is why only one
// can be open.
SdlSoundBackend* g_active = nullptr;

// Sends what the process writes to standard error into a scratch file until finish(), then drops it. Only the
// device's opening runs under it, on the main thread before the game starts.
class StderrCapture {
 public:
  StderrCapture() {
    // Text already buffered must go to the real standard error before the descriptor is switched.
    std::fflush(stderr);
    scratch_ = std::tmpfile();
    saved_ = scratch_ ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(scratch_), STDERR_FILENO);
  }
  ~StderrCapture() { finish(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // May run twice, by hand and from the destructor; the members reset here make the second run do
  // nothing. If the scratch file or the copy of the descriptor could not be made, nothing was
  // redirected and nothing is put back.
  void finish() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
    if (scratch_) std::fclose(scratch_);
    scratch_ = nullptr;
  }

 private:
  std::FILE* scratch_ = nullptr;
  int saved_ = -1;
};

constexpr const char* SDL_TAG = "platform.SdlSoundBackend";
int mixVolume(double v) {
  // Half volume gives 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

SdlSoundBackend::SdlSoundBackend(std::filesystem::path contentRoot) : SoundBackend(std::move(contentRoot)) {
  if (g_active) {
    openError_ = "an SDL sound backend is already open";
    rt::trace(SDL_TAG, openError_);
    // opened_ stays false, so this object's destructor leaves the other backend's device alone.
    return;
  }
  // The audio libraries behind SDL write their own complaints (a page of them when no device answers) to
  // standard error as each driver is tried; what a player needs is the one line the game writes.
  StderrCapture capture;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    openError_ = SDL_GetError();
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the clean-up calls, which may set an error of their own.
    openError_ = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  capture.finish();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may run in another format than the one asked for, and start() needs the real one to
  // turn milliseconds into bytes: 16-bit stereo makes 4 bytes a frame.
  Mix_QuerySpec(&freq, &format, &channels);
  rate_ = freq > 0 ? freq : 44100;
  frameBytes_ = std::max(1, (SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
  Mix_AllocateChannels(32);
  g_active = this;
  Mix_ChannelFinished(&SdlSoundBackend::onChannelFinished);
  Mix_HookMusicFinished(&SdlSoundBackend::onMusicFinished);
  opened_ = true;
}

SdlSoundBackend::~SdlSoundBackend() {
  if (!opened_) return;
  // The hooks go first so that halting reports nothing, then playback stops, and only then is the
  // memory freed that the mixer was reading.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [id, c] : channels_) {
    if (c->part) Mix_FreeChunk(c->part);
    if (c->music) Mix_FreeMusic(c->music);
  }
  channels_.clear();
  for (auto& [f, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_active = nullptr;
}

// Can run on the audio thread, where mixer calls are not allowed, so it only moves the id from
// owners_ to ended_ for the next advance(). A channel without an owner was halted on purpose and
// is ignored.
void SdlSoundBackend::onChannelFinished(int sdlChannel) {
  SdlSoundBackend* self = g_active;
  if (!self) return;
  std::lock_guard<std::mutex> lock(self->mutex_);
  auto it = self->owners_.find(sdlChannel);
  if (it == self->owners_.end()) return;
  self->ended_.push_back(it->second);
  self->owners_.erase(it);
}

void SdlSoundBackend::onMusicFinished() {
  // Music has no mixer channel number; -1 is its key in owners_.
  onChannelFinished(-1);
}

// Each file is decoded once and kept until the destructor, so the pointers stay valid for every
// channel and part that uses them.
void* SdlSoundBackend::chunkFor(const std::filesystem::path& file, std::string* error) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    *error = "cannot open sound " + file.string() + ": " + Mix_GetError();
    return nullptr;
  }
  chunks_[file] = chunk;
  return chunk;
}

PlayResult SdlSoundBackend::start(const std::filesystem::path& file, const PlayOptions& o, PassCallback onPass) {
  if (!opened_) return {0, "audio device not open"};
  auto c = std::make_unique<Channel>();
  c->file = file;
  c->options = o;
  c->onPass = std::make_shared<PassCallback>(std::move(onPass));
  if (o.music) {
    c->music = Mix_LoadMUS(file.c_str());
    if (!c->music) return {0, "cannot open music " + file.string() + ": " + Mix_GetError()};
    // Only once the new file has opened, so a failed load leaves the old music playing.
    if (musicChannel_) stop(musicChannel_);
  } else {
    std::string error;
    auto* chunk = static_cast<Mix_Chunk*>(chunkFor(file, &error));
    if (!chunk) return {0, error};
    if (o.startOffsetMs > 0) {
      // Rounded to whole frames before the multiplication, so left and right never swap: 500 ms at
      // 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes each.
      Uint32 skip = static_cast<Uint32>(o.startOffsetMs * rate_ / 1000.0) * static_cast<Uint32>(frameBytes_);
      // An offset past the end leaves the last frame only, so the pass still plays and reports its
      // end.
      if (skip >= chunk->alen) skip = chunk->alen > Uint32(frameBytes_) ? chunk->alen - frameBytes_ : 0;
      // Points into the cached chunk without copying, so that chunk must outlive the part.
      c->part = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    }
  }
  ChannelId id = nextChannelId();
  Channel& ref = *c;
  channels_.emplace(id, std::move(c));
  if (!startPass(id, ref)) {
    // Read before halt(), whose own mixer calls could change the error text.
    std::string why = std::string("cannot play ") + file.string() + ": " + Mix_GetError();
    halt(id, ref);
    return {0, why};
  }
  if (o.music) musicChannel_ = id;
  return {id, {}};
}

bool SdlSoundBackend::startPass(ChannelId id, Channel& c) {
  if (c.music) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Registered before playback begins: a very short sound could end on the audio thread before
      // the play call returns, and without an owner its end would be lost.
      owners_[-1] = id;
    }
    Mix_VolumeMusic(mixVolume(c.options.volume));
    if (Mix_PlayMusic(c.music, 1) != 0) return false;
    // Acts on the music that is playing, so it has to follow the play call, and is repeated for
    // each pass.
    if (c.options.startOffsetMs > 0) Mix_SetMusicPosition(c.options.startOffsetMs / 1000.0);
    c.sdlChannel = -1;
    return true;
  }
  auto* chunk = c.part ? c.part : static_cast<Mix_Chunk*>(chunks_.at(c.file));
  int total = Mix_AllocateChannels(-1);
  int free = -1;
  std::map<int, ChannelId> owners;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    owners = owners_;
  }
  // SDL's own calls take the audio lock, which its thread holds while it reports ends: never under mutex_.
  for (int i = 0; i < total && free < 0; ++i)
    if (!owners.count(i) && !Mix_Playing(i)) free = i;
  if (free < 0) {
    // With all 32 channels busy this makes 48, and number 32, the first new one, is taken.
    Mix_AllocateChannels(total + 16);
    free = total;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    owners_[free] = id;
  }
  Mix_Volume(free, mixVolume(c.options.volume));
  if (Mix_PlayChannel(free, chunk, 0) < 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    owners_.erase(free);
    return false;
  }
  c.sdlChannel = free;
  return true;
}

// Ends a channel for good without calling its callback, and destroys `c`, which must not be used
// afterwards.
void SdlSoundBackend::halt(ChannelId id, Channel& c) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = owners_.find(c.sdlChannel);
    // Done before the mixer is halted, because halting calls onChannelFinished() too: with no
    // owner left, it queues no end. The lock is released first, since that callback takes the same
    // mutex.
    if (it != owners_.end() && it->second == id) owners_.erase(it);
    std::erase(ended_, id);
  }
  if (c.sdlChannel == -1) {
    if (musicChannel_ == id) {
      Mix_HaltMusic();
      musicChannel_ = 0;
    }
  } else if (c.sdlChannel >= 0) {
    Mix_HaltChannel(c.sdlChannel);
  }
  // Only after halting, as the mixer reads this memory while it plays.
  if (c.part) Mix_FreeChunk(c.part);
  if (c.music) Mix_FreeMusic(c.music);
  channels_.erase(id);
}

void SdlSoundBackend::setVolume(ChannelId id, double volume) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Channel& c = *it->second;
  c.options.volume = std::clamp(volume, 0.0, 1.0);
  if (c.sdlChannel == -1)
    Mix_VolumeMusic(mixVolume(c.options.volume));
  else if (c.sdlChannel >= 0)
    Mix_Volume(c.sdlChannel, mixVolume(c.options.volume));
}

void SdlSoundBackend::stop(ChannelId id) {
  auto it = channels_.find(id);
  if (it != channels_.end()) halt(id, *it->second);
}

void SdlSoundBackend::stopAll() {
  while (!channels_.empty()) halt(channels_.begin()->first, *channels_.begin()->second);
}

void SdlSoundBackend::advance(double) {
  std::vector<ChannelId> ended;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taken in one swap, so mutex_ is free again before startPass(), halt() and the callbacks run.
    ended.swap(ended_);
  }
  for (ChannelId id : ended) {
    auto it = channels_.find(id);
    if (it == channels_.end()) continue;  // stopped meanwhile
    Channel& c = *it->second;
    ++c.done;
    PassEvent e{id, c.done, c.options.passes != 0 && c.done >= c.options.passes};
    // Keeps the function alive when halt() destroys the channel, here or from within the callback.
    auto cb = c.onPass;
    if (!e.finished && !startPass(id, c)) {
      // A pass that cannot start ends the sound early, so the caller still gets a finished event.
      rt::trace(SDL_TAG, "could not start the next pass of " + c.file.string());
      e.finished = true;
    }
    if (e.finished) {
      c.sdlChannel = -2;  // already ended: nothing to halt
      if (musicChannel_ == id) musicChannel_ = 0;
      halt(id, c);
    }
    if (cb && *cb) (*cb)(e);
  }
}

// Always gives a backend. A device that fails to open costs only the sound: passes still end on
// time, so code waiting for them goes on.
std::unique_ptr<SoundBackend> createSoundBackend(const std::filesystem::path& contentRoot, const rt::Clock& clock) {
  auto sdl = std::make_unique<SdlSoundBackend>(contentRoot);
  if (sdl->opened()) return sdl;
  rt::warn("platform.Sound", "no audio device (" +
                                 (sdl->openError().empty() ? std::string("none answered") : sdl->openError()) +
                                 "): the game plays silent, its sounds timed by their length");
  return std::make_unique<TimedSoundBackend>(contentRoot, clock);
}

}  // namespace platform
