// All sound of the game: one looping music track and any number of effects and voices started by id.
//
// Every playing effect is kept under a key (the id given to showFxWithId, else its sound id): a new start under a
// key cuts off the effect before it without its completion, and stopFx stops one by key. Queued effects
// (immediatly = false) play one after another; immediate ones play at once alongside. Effects that cannot be found
// or opened complete on the next frame, so every chain, the queue and the sequence player go on.
//
// Volumes: music = _bgVolume x _bgMulti, effects = _fxVolume, both 0 while any mute reason holds. The reasons are
// separate: the app in the background (autoMute), an ad on screen (adMute), a full-screen video (videoMute);
// lifting one leaves the others in force.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/controller/sound/BgSound.h"
#include "game/controller/sound/FxSound.h"
#include "game/controller/sound/SoundPlayback.h"

namespace controller::sound {

class SoundCtrller : public std::enable_shared_from_this<SoundCtrller> {
 public:
  static std::shared_ptr<SoundCtrller> getInstance();

  SoundCtrller();
  SoundCtrller(const SoundCtrller&) = delete;
  SoundCtrller& operator=(const SoundCtrller&) = delete;

  // Switches the music to `str`; asking for the track now playing restarts nothing.
  void showMusic(const std::string& str);

  // `loop` passes (0: until stopped); onComplete after the last pass; onStart right after it starts; queued behind
  // the other queued effects when immediatly is false.
  void showFx(const std::string& soundId, int loop = 1, SoundCall onComplete = {}, bool immediatly = true,
              SoundCall onStart = {}, double startOffset = 0);
  // An immediate effect under the key `idx` instead of its sound id, so that one sound can play under several keys.
  void showFxWithId(const std::string& idx, const std::string& soundId, int loop = 1, SoundCall onComplete = {});
  // An immediate effect started on behalf of `owner` (an exhibit): each owner's sound of an id is kept apart from
  // every other owner's and from the plain key, so two exhibits that share a sound id never cut off, stop or
  // complete each other's. The completion belongs to the owner: it is dropped once the owner has gone.
  void showOwnedFx(const std::shared_ptr<const void>& owner, const std::string& soundId, SoundCall onComplete = {});
  // Stops only `owner`'s effect of the id, without its completion.
  void stopOwnedFx(const void* owner, const std::string& soundId);
  bool isOwnedPlaying(const void* owner, const std::string& soundId) const;
  // Stops the effect under `id` without its completion; the key stays known (hasFx) until replaced or stopAllFxs.
  // A stopped queued effect lets the next queued one start.
  void stopFx(const std::string& id);
  // Stops every effect and empties the queue and the sequence player.
  void stopAllFxs();
  // Whether an effect is kept under the key, playing or stopped.
  bool hasFx(const std::string& fxId) const;
  // Whether the effect under the key sounds now: false once it was stopped, completed or could not start.
  bool isPlaying(const std::string& fxId) const;
  // The effect kept under the key, or null.
  std::shared_ptr<FxSound> fx(const std::string& fxId) const;
  // Starts the effect only if nothing is kept under its id.
  void tryShow(const std::string& soundId);
  void showClickFx();
  void showBalloon();
  // Plays the ids one after another, each started by the completion of the one before, then completeCall.
  void playQueen(std::vector<std::string> strs, SoundCall completeCall = {});

  // The music volume heard now; setting changes the music level and applies it at once.
  double bgVolume() const;
  void setBgVolume(double v);
  // The music level that setBgVolume last set, whatever mutes it now.
  double bgLevel() const { return bgVolume_; }
  // The effect volume heard now; setting changes the effect level and applies it to every kept effect.
  double fxVolume() const;
  void setFxVolume(double v);
  void changeBgMulti(double n);
  void toggleMusic();
  void toggleFx();

  void autoMute(bool b);   // the app is in the background
  void adMute(bool b);     // an ad is on screen
  void videoMute(bool b);  // a full-screen video plays
  bool isAutoMute() const { return isAutoMute_; }
  bool isAdMute() const { return isAdMute_; }
  bool isVideoMute() const { return isVideoMute_; }
  bool muted() const { return isAutoMute_ || isAdMute_ || isVideoMute_; }

  // A queued effect is playing now.
  bool isFxPlaying() const { return queued_ != nullptr; }
  std::size_t queuedCount() const { return appendList_.size(); }
  const std::shared_ptr<BgSound>& music() const { return music_; }

 private:
  struct Request {
    std::string soundId;
    int loop = 1;
    SoundCall onComplete;
    SoundCall onStart;
    int group = 1;  // 1: immediate, 0: queued
    double startOffset = 0;
    std::string id;  // the key, when the caller gives one
  };
  static std::string ownedKey(const void* owner, const std::string& soundId);
  void request(Request r);
  void start(Request r);
  void onCompleted(const std::shared_ptr<FxSound>& fx);
  // The queued effect `fx` is over (completed, stopped or replaced): the next queued request starts.
  void releaseQueue(const std::shared_ptr<FxSound>& fx);
  void playNextInQueen();
  void applyVolumes();

  std::shared_ptr<BgSound> music_;
  std::map<std::string, std::shared_ptr<FxSound>> fxList_;
  std::deque<Request> appendList_;
  std::shared_ptr<FxSound> queued_;  // the queued effect playing now
  std::deque<std::string> fxQueue_;
  SoundCall queueComplete_;
  std::set<std::string> reported_;  // ids already traced as missing, so that a retried loop does not flood the log

  double bgVolume_ = 0.8;
  double bgMulti_ = 0.8;
  double fxVolume_ = 1;
  bool isAutoMute_ = false;
  bool isAdMute_ = false;
  bool isVideoMute_ = false;
};

}  // namespace controller::sound
