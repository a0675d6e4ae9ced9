/*
 * Turns each request for an effect into an FxSound kept by key, and holds back queued requests
 * until the queued effect before them is over. A request passes from request() to start(); its end
 * comes back through onCompleted(), while stopFx() and a replacement, which give no completion,
 * call releaseQueue() themselves. The sequence player runs beside that queue: it starts immediate
 * effects and moves on in their completion. Mutes and levels are combined on reading, then pushed
 * to the music and the kept effects.
 */
#include "game/controller/sound/SoundCtrller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "game/core/Random.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller::sound {

namespace {
constexpr const char* TAG = "controller.sound.SoundCtrller";

// A digit from 1 to n, as floor(random x n) + 1.
int randomDigit(int n) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // With n 4 a draw of 0.6 gives floor(2.4) + 1 = 3; min holds the result at n should rounding
  // make the draw 1.0.
  return std::min(n, static_cast<int>(std::floor(unit(core::random()) * n)) + 1);
}
}  // namespace

std::shared_ptr<SoundCtrller> SoundCtrller::getInstance() {
  return core::Singletons::get<SoundCtrller>();
}

SoundCtrller::SoundCtrller() : music_(std::make_shared<BgSound>()) {}

void SoundCtrller::showMusic(const std::string& str) {
  music_->changeSound(str, bgVolume());
}

void SoundCtrller::showFx(const std::string& soundId, int loop, SoundCall onComplete, bool immediatly,
                          SoundCall onStart, double startOffset) {
  request({soundId, loop, std::move(onComplete), std::move(onStart), immediatly ? 1 : 0, startOffset, {}});
}

void SoundCtrller::showFxWithId(const std::string& idx, const std::string& soundId, int loop, SoundCall onComplete) {
  request({soundId, loop, std::move(onComplete), {}, 1, 0, idx});
}

std::string SoundCtrller::ownedKey(const void* owner, const std::string& soundId) {
  // A sound id never holds '@', so no owned key meets a plain one.
  return soundId + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(owner));
}

void SoundCtrller::showOwnedFx(const std::shared_ptr<const void>& owner, const std::string& soundId,
                               SoundCall onComplete) {
  SoundCall done;
  if (onComplete) {
    done = [weak = std::weak_ptr<const void>(owner), call = std::move(onComplete)] {
      if (auto alive = weak.lock()) call();
    };
  }
  request({soundId, 1, std::move(done), {}, 1, 0, ownedKey(owner.get(), soundId)});
}

void SoundCtrller::stopOwnedFx(const void* owner, const std::string& soundId) {
  stopFx(ownedKey(owner, soundId));
}

bool SoundCtrller::isOwnedPlaying(const void* owner, const std::string& soundId) const {
  return isPlaying(ownedKey(owner, soundId));
}

void SoundCtrller::request(Request r) {
  // Of three queued requests made in a row, the first starts and the other two wait in order; an
  // immediate one never waits.
  if (r.group == 1 || (appendList_.empty() && !queued_))
    start(std::move(r));
  else
    appendList_.push_back(std::move(r));
}

void SoundCtrller::start(Request r) {
  auto fx = std::make_shared<FxSound>(r.soundId, r.loop, std::move(r.onComplete), r.group, r.startOffset);
  // Set even if play() then fails, so the queue waits for the failed effect's completion on the
  // next frame.
  if (r.group == 0) queued_ = fx;
  std::weak_ptr<SoundCtrller> weak = weak_from_this();
  std::string error = fx->play(fxVolume(), [weak](const std::shared_ptr<FxSound>& done) {
    if (auto self = weak.lock()) self->onCompleted(done);
  });
  if (!error.empty() && reported_.insert(r.soundId).second) traceFailure(TAG, r.soundId, error);

  const std::string key = r.id.empty() ? r.soundId : r.id;
  std::shared_ptr<FxSound> replaced;
  if (auto it = fxList_.find(key); it != fxList_.end()) {
    replaced = std::move(it->second);
    replaced->stop();
    it->second = fx;
  } else {
    fxList_.emplace(key, fx);
  }
  if (r.onStart) r.onStart();
  // stop() gave no completion, so the queue is released here. It comes last because it may call
  // start() again and change fxList_, where the new effect must already stand.
  if (replaced) releaseQueue(replaced);
}

void SoundCtrller::onCompleted(const std::shared_ptr<FxSound>& fx) {
  // The signal brings the effect and not its key, so the map is searched by value.
  std::erase_if(fxList_, [&](auto& kv) { return kv.second == fx; });
  releaseQueue(fx);
}

void SoundCtrller::releaseQueue(const std::shared_ptr<FxSound>& fx) {
  if (!fx || fx != queued_) return;
  queued_.reset();
  if (appendList_.empty()) return;
  Request next = std::move(appendList_.front());
  appendList_.pop_front();
  start(std::move(next));
}

void SoundCtrller::stopFx(const std::string& id) {
  auto it = fxList_.find(id);
  if (it == fxList_.end()) return;
  // A copy, because the next queued effect may take over this key and drop the map's hold on it.
  auto fx = it->second;
  fx->stop();
  releaseQueue(fx);
}

void SoundCtrller::stopAllFxs() {
  auto list = std::move(fxList_);
  fxList_.clear();
  appendList_.clear();
  queued_.reset();
  fxQueue_.clear();
  queueComplete_ = {};
  for (auto& [key, fx] : list) fx->stop();
}

bool SoundCtrller::hasFx(const std::string& fxId) const {
  return fxList_.count(fxId) != 0;
}

bool SoundCtrller::isPlaying(const std::string& fxId) const {
  auto it = fxList_.find(fxId);
  return it != fxList_.end() && it->second->isPlaying();
}

std::shared_ptr<FxSound> SoundCtrller::fx(const std::string& fxId) const {
  auto it = fxList_.find(fxId);
  return it == fxList_.end() ? nullptr : it->second;
}

void SoundCtrller::tryShow(const std::string& soundId) {
  // A stopped effect keeps its key and so blocks this, while a completed one is erased in
  // onCompleted() and can start again.
  if (!hasFx(soundId)) showFx(soundId);
}

void SoundCtrller::showClickFx() {
  showFx("FX_CLICK" + std::to_string(randomDigit(4)));
}

void SoundCtrller::showBalloon() {
  showFx("FX_BALLOON_BOMB_" + std::to_string(randomDigit(2)));
}

void SoundCtrller::playQueen(std::vector<std::string> strs, SoundCall completeCall) {
  fxQueue_.assign(std::make_move_iterator(strs.begin()), std::make_move_iterator(strs.end()));
  queueComplete_ = std::move(completeCall);
  playNextInQueen();
}

void SoundCtrller::playNextInQueen() {
  if (fxQueue_.empty()) {
    // Taken out before the call, so that it may begin a new sequence with its own completion.
    auto done = std::move(queueComplete_);
    queueComplete_ = {};
    if (done) done();
    return;
  }
  std::string next = std::move(fxQueue_.front());
  fxQueue_.pop_front();
  std::weak_ptr<SoundCtrller> weak = weak_from_this();
  showFx(next, 1, [weak] {
    if (auto self = weak.lock()) self->playNextInQueen();
  });
}

double SoundCtrller::bgVolume() const {
  // The starting levels give 0.8 x 0.8 = 0.64.
  return muted() ? 0 : bgVolume_ * bgMulti_;
}

void SoundCtrller::setBgVolume(double v) {
  bgVolume_ = v;
  music_->setVolume(bgVolume());
}

double SoundCtrller::fxVolume() const {
  return muted() ? 0 : fxVolume_;
}

void SoundCtrller::setFxVolume(double v) {
  fxVolume_ = v;
  applyVolumes();
}

void SoundCtrller::changeBgMulti(double n) {
  bgMulti_ = n;
  music_->setVolume(bgVolume());
}

void SoundCtrller::toggleMusic() {
  setBgVolume(1 - bgVolume_);
}

void SoundCtrller::toggleFx() {
  setFxVolume(1 - fxVolume());
}

void SoundCtrller::autoMute(bool b) {
  isAutoMute_ = b;
  applyVolumes();
}

void SoundCtrller::adMute(bool b) {
  isAdMute_ = b;
  applyVolumes();
}

void SoundCtrller::videoMute(bool b) {
  isVideoMute_ = b;
  applyVolumes();
}

// Effects that are not playing ignore the new volume; one started later reads fxVolume() in
// start().
void SoundCtrller::applyVolumes() {
  music_->setVolume(bgVolume());
  const double v = fxVolume();
  for (auto& [key, fx] : fxList_) fx->setVolume(v);
}

}  // namespace controller::sound
