/*
 * Turns the view's frame events into TICKER broadcasts that carry the elapsed milliseconds and the
 * same time counted in frames.
 */
#include "game/core/Ticker.h"

#include "game/core/Singletons.h"
#include "game/core/Time.h"

namespace core {

Ticker::~Ticker() {
  if (auto v = view_.lock()) v->removeEventListener(rt::events::ENTER_FRAME, frameListener_);
}

std::shared_ptr<Ticker> Ticker::getInstance() {
  return Singletons::get<Ticker>();
}

std::uint32_t Ticker::now() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMs()));
}

void Ticker::init(const std::shared_ptr<rt::DisplayObject>& view, unsigned framesPerSecond) {
  if (auto old = view_.lock()) old->removeEventListener(rt::events::ENTER_FRAME, frameListener_);
  fps = framesPerSecond;
  lastStamp = now();
  view_ = view;
  frameListener_ = 0;
  if (view)
    frameListener_ = view->addEventListener<Ticker>(rt::events::ENTER_FRAME, shared_from_this(),
                                                    [](Ticker& self, rt::Event&) { self.onFrame(); });
}

void Ticker::setPaused(bool b) {
  if (paused_ && !b) lastStamp = now();
  paused_ = b;
}

void Ticker::onFrame() {
  const std::uint32_t stamp = now();
  // Unsigned subtraction stays right when the stamp wraps: from 4294967290 to 10 gives 16.
  const std::uint32_t dt = stamp - lastStamp;
  lastStamp = stamp;
  // The stamp has moved on even while paused, so paused frames do not add up into a later dt.
  if (paused_) return;
  Record payload;
  // At 60 frames per second a dt of 50 gives a factor of 3.
  payload.set("dt", dt).set("factor", dt / 1000.0 * fps);
  listener.broadcast(events::msg::TICKER, payload);
}

}  // namespace core
