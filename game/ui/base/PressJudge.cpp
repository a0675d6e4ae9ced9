/*
 * Carries one press at a time from start() to a verdict. Moves and releases come from the display
 * root and time from the ticker; whichever settles the matter first goes through decide(), which
 * stops the judging and then calls back.
 */
#include "game/ui/base/PressJudge.h"

#include "game/core/Ticker.h"

namespace ui::base {

PressJudge::PressJudge(std::weak_ptr<const void> owner, std::function<void()> onTap, std::function<void()> onDrag)
    : owner_(std::move(owner)), onTap_(std::move(onTap)), onDrag_(std::move(onDrag)) {}

PressJudge::~PressJudge() {
  // stop() is not used here because it may call shared_from_this(), which throws once the last
  // shared owner has gone.
  unlistenRoot();
}

void PressJudge::unlistenRoot() {
  if (auto r = root_.lock()) {
    MouseTouch::removeEventListener(*r, rootMove_);
    MouseTouch::removeEventListener(*r, rootUp_);
  }
  root_.reset();
  rootMove_ = {};
  rootUp_ = {};
}

void PressJudge::start(const rt::Event& down, const std::shared_ptr<rt::DisplayObject>& root) {
  rule_.press(down);
  held_ = 0;
  if (root_.lock() != root) {
    // stop() also forgets the press recorded above, so it is recorded again for the new root.
    stop();
    rule_.press(down);
    root_ = root;
    auto me = shared_from_this();
    rootMove_ = MouseTouch::addEventListener<PressJudge>(*root, rt::events::MOUSE_MOVE, me,
                                                         [](PressJudge& j, rt::Event& ev) { j.onRootMove(ev); });
    rootUp_ = MouseTouch::addEventListener<PressJudge>(*root, rt::events::MOUSE_UP, me,
                                                       [](PressJudge& j, rt::Event& ev) { j.onRootRelease(ev); });
  }
  if (!tickerListening_) {
    tickerListening_ = true;
    core::Ticker::getInstance()->addListener(&PressJudge::onTick, shared_from_this());
  }
}

void PressJudge::stop() {
  rule_.forget();
  unlistenRoot();
  if (tickerListening_) {
    tickerListening_ = false;
    core::Ticker::getInstance()->removeListener(&PressJudge::onTick, shared_from_this());
  }
}

void PressJudge::decide(const std::function<void()>& end) {
  auto keep = owner_.lock();
  // Stopping comes before the callback, so a new press started from inside it is not wiped
  // afterwards.
  stop();
  if (keep && end) end();
}

void PressJudge::onRootMove(rt::Event& e) {
  if (rule_.sameFinger(e) && rule_.tooFar(e)) decide(onDrag_);
}

void PressJudge::onRootRelease(rt::Event& e) {
  if (rule_.sameFinger(e)) decide(onTap_);
}

void PressJudge::onTick(core::Record& r) {
  if (!rule_.pressed()) return;
  // With ticks of 50 ms, held_ goes 50, 100, 150, and the third tick makes the press a drag.
  held_ += r.number("dt");
  if (rule_.tooLong(held_)) decide(onDrag_);
}

}  // namespace ui::base
