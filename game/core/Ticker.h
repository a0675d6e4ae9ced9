// The one app-wide frame clock: once per displayed frame it broadcasts "Ticker" with `dt`, the milliseconds since
// the previous frame, and `factor`, dt / 1000 * fps (1.0 for a frame of exactly one 24th of a second). Paused, it
// broadcasts nothing; resuming restarts the count, so the first tick after a pause is one frame long, never the
// length of the pause.
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/Channel.h"
#include "game/events/Messages.h"
#include "runtime/DisplayObject.h"

namespace core {

class Ticker : public Channel, public std::enable_shared_from_this<Ticker> {
 public:
  Ticker() : Channel(events::msg::TICKER) {}
  ~Ticker();
  static std::shared_ptr<Ticker> getInstance();

  // Stamps the clock and starts counting on `view`'s enter-frame event (a second call moves to the new view).
  void init(const std::shared_ptr<rt::DisplayObject>& view, unsigned fps = 24);
  void setPaused(bool b);
  // `method` runs on `receiver` every tick for as long as the token is held.
  template <class T>
  [[nodiscard]] Subscription subscribe(void (T::*method)(Record&), const std::shared_ptr<T>& receiver) {
    return listener.subscribe(events::msg::TICKER, method, receiver);
  }
  bool isPaused() const { return paused_; }

  std::uint32_t lastStamp = 0;
  unsigned fps = 24;

 private:
  void onFrame();
  static std::uint32_t now();

  bool paused_ = false;
  std::weak_ptr<rt::DisplayObject> view_;
  rt::ListenerId frameListener_ = 0;
};

}  // namespace core
