/*
 * Steps a nested clip by hand, one frame per tick. eat and wait choose the outer frame and
 * subscribe onTick, which advances the inner clip to its last frame and then ends the
 * subscription. The outer frame tells onTick whether chewing or opening has just finished.
 */
#include "game/ui/base/EatMouth.h"

#include "game/core/Ticker.h"
#include "game/ui/base/Person.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.EatMouth", EatMouth);

EatMouth::EatMouth() : rt::MovieClip(2) {
  gotoAndStop(1);
  attached_ = addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event& e) {
    // Reacts to the mouth's own arrival only, and once: the listener removes itself before the
    // ancestors are searched.
    if (e.targetObject().get() != this) return;
    removeEventListener(rt::events::ADDED_TO_STAGE, attached_);
    attached_ = 0;
    for (auto p = parent(); p; p = p->parent()) {
      if (auto person = std::dynamic_pointer_cast<Person>(p)) {
        person_ = person;
        person->registerMouth(std::static_pointer_cast<EatMouth>(shared()));
        break;
      }
    }
  });
}

std::shared_ptr<rt::MovieClip> EatMouth::curView() const {
  if (numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<rt::MovieClip>(getChildAt(0));
}

void EatMouth::takeView(bool rewind) {
  if (auto v = curView()) {
    if (rewind) v->gotoAndStop(1);
    v->stop();
  }
}

void EatMouth::eat() {
  // A mouth already chewing ignores further calls, so the animation is not restarted.
  if (currentFrame() != 1) return;
  gotoAndStop(2);
  takeView(true);
  ticks_ = core::Ticker::getInstance()->subscribe(&EatMouth::onTick, std::static_pointer_cast<EatMouth>(shared()));
}

void EatMouth::wait() {
  if (currentFrame() != 1) {
    gotoAndStop(1);
    takeView(false);
  }
  auto v = curView();
  // An opening clip at its last frame is already open and needs no ticks; otherwise it goes on
  // from its present frame.
  if (!v || v->currentFrame() >= v->totalFrames()) return;
  ticks_ = core::Ticker::getInstance()->subscribe(&EatMouth::onTick, std::static_pointer_cast<EatMouth>(shared()));
}

void EatMouth::reset() {
  ticks_.reset();
  gotoAndStop(1);
  takeView(true);
}

void EatMouth::onTick(core::Record&) {
  auto v = curView();
  if (v && v->currentFrame() < v->totalFrames()) {
    v->nextFrame();
    return;
  }
  ticks_.reset();
  if (currentFrame() != 2) return;
  gotoAndStop(1);
  // The opening clip is rewound, so the next wait plays it from the start.
  takeView(true);
  if (auto p = person()) p->setStatus(Person::NORMAL);
}

}  // namespace ui::base
