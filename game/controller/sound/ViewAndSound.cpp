/*
 * Keeps a map from key to view and sound and reconciles it with the sound controller on every
 * tick. getInstance hooks up that tick once, before the caller can add anything. The add and
 * remove calls edit the map, and update compares visibility with what the controller reports as
 * playing.
 */
#include "game/controller/sound/ViewAndSound.h"

#include "game/controller/sound/ScreenHooks.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Singletons.h"

namespace controller::sound {

std::shared_ptr<ViewAndSound> ViewAndSound::getInstance() {
  auto instance = core::Singletons::get<ViewAndSound>();
  // shared_from_this() needs an owning shared_ptr, so listening starts here and not in a
  // constructor.
  instance->listen();
  return instance;
}

void ViewAndSound::listen() {
  if (listening_) return;
  listening_ = true;
  std::weak_ptr<ViewAndSound> weak = weak_from_this();
  onEveryTick(shared_from_this(), [weak] {
    if (auto self = weak.lock()) self->update();
  });
}

void ViewAndSound::addItem(const std::shared_ptr<rt::DisplayObject>& view, const std::string& soundId,
                           const std::string& idx) {
  // With an idx of its own, the same sound can be bound to several views at once.
  const std::string key = idx.empty() ? soundId : idx;
  list_[key] = {view, soundId, key};
  SoundCtrller::getInstance()->showFxWithId(key, soundId, 0);
}

void ViewAndSound::removeItem(const std::string& soundId) {
  SoundCtrller::getInstance()->stopFx(soundId);
  list_.erase(soundId);
}

void ViewAndSound::removeItemById(const std::string& id) {
  auto it = list_.find(id);
  if (it == list_.end()) return;
  auto ctrl = SoundCtrller::getInstance();
  if (ctrl->isPlaying(id)) ctrl->stopFx(id);
  list_.erase(it);
}

void ViewAndSound::update() {
  auto ctrl = SoundCtrller::getInstance();
  // By key: starting or stopping a sound calls no user code, but keep the walk safe against it anyway.
  for (auto it = list_.begin(); it != list_.end();) {
    const std::string key = it->first;
    const std::string sound = it->second.sound;
    auto view = it->second.view.lock();
    bool onScreen = false;
    // A view that has gone leaves onScreen false: its loop stops, but the record stays until
    // removed.
    if (view && view->stage()) {
      const rt::Rectangle screen = viewportOf(*view);
      onScreen = screen.intersects(view->getBounds(view.get()));
    }
    const bool playing = ctrl->isPlaying(key);
    if (onScreen && !playing)
      ctrl->showFxWithId(key, sound, 0);
    else if (!onScreen && playing)
      ctrl->stopFx(key);
    // Looking up the next key from the copy needs no iterator that survived the calls above.
    it = list_.upper_bound(key);
  }
}

}  // namespace controller::sound
