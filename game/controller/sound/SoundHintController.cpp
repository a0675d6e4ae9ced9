/*
 * Polls the idle time on the ticker and, once it reaches times_, plays the stored hint through the
 * effect queue. Input and reactive() move lastActive_ forward; restart() arms the watch, update()
 * disarms it as it fires, and the hint's completion arms it again. registerHint() leaves the watch
 * disarmed, so restart() must follow it.
 */
#include "game/controller/sound/SoundHintController.h"

#include "game/controller/sound/ScreenHooks.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"

namespace controller::sound {

std::shared_ptr<SoundHintController> SoundHintController::getInstance() {
  auto instance = core::Singletons::get<SoundHintController>();
  // listen() calls shared_from_this(), which a constructor cannot do, so it runs here and returns
  // early after the first time.
  instance->listen();
  return instance;
}

double SoundHintController::now() {
  auto& clock = core::env().clock;
  return clock ? clock->now() : 0;
}

void SoundHintController::listen() {
  if (listening_) return;
  listening_ = true;
  std::weak_ptr<SoundHintController> weak = weak_from_this();
  onEveryTick(shared_from_this(), [weak] {
    if (auto self = weak.lock()) self->update();
  });
}

void SoundHintController::init(rt::Stage& stage) {
  if (inputWatched_) return;
  inputWatched_ = true;
  std::weak_ptr<SoundHintController> weak = weak_from_this();
  onPressOrMove(stage, shared_from_this(), [weak] {
    if (auto self = weak.lock()) self->lastActive_ = now();
  });
}

void SoundHintController::reactive() {
  lastActive_ = now();
}

void SoundHintController::registerHint(const std::string& soundId, SoundCall onStart, SoundCall onComplete,
                                       const std::shared_ptr<const void>& thisObj, double delay) {
  soundId_ = soundId;
  onStart_ = std::move(onStart);
  onComplete_ = std::move(onComplete);
  thisObj_ = thisObj;
  // Tells a hint registered without an object from one whose object has gone, as thisObj_ is
  // expired in both cases.
  hasThisObj_ = thisObj != nullptr;
  times_ = delay;
  watching_ = false;
  lastActive_ = now();
}

void SoundHintController::restart() {
  lastActive_ = now();
  watching_ = true;
}

void SoundHintController::pause() {
  watching_ = false;
}

void SoundHintController::clear() {
  if (!soundId_.empty()) SoundCtrller::getInstance()->stopFx(soundId_);
  watching_ = false;
  onStart_ = {};
  onComplete_ = {};
  thisObj_.reset();
  hasThisObj_ = false;
}

void SoundHintController::call(const SoundCall& fn) const {
  if (!fn || (hasThisObj_ && thisObj_.expired())) return;
  fn();
}

void SoundHintController::update() {
  // With a delay of 5000 and the last activity at 1000, the first tick at 6000 or later fires.
  if (!watching_ || now() - lastActive_ < times_) return;
  // Disarmed at once, or each later tick would request the hint again while it plays or waits in
  // the queue.
  watching_ = false;
  std::weak_ptr<SoundHintController> weak = weak_from_this();
  SoundCtrller::getInstance()->showFx(
      soundId_, 1,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->call(self->onComplete_);
        self->restart();
      },
      false,
      [weak] {
        if (auto self = weak.lock()) self->call(self->onStart_);
      });
}

}  // namespace controller::sound
