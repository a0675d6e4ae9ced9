/*
 * Keeps the life-cycle state as a small state machine: pause and resume ignore calls from any
 * other state, so a resume arriving after onStop leaves the screen stopped until the next onStart.
 */
#include "game/IScreenActivity.h"

#include "game/vo/Constant.h"
#include "runtime/Trace.h"

IScreenActivity::IScreenActivity(std::string tag) : state(vo::Constant::STATE_UNSET), TAG(std::move(tag)) {}

void IScreenActivity::onPause() {
  if (state == vo::Constant::STATE_STARTED) state = vo::Constant::STATE_PAUSED;
}

void IScreenActivity::onResume() {
  if (state == vo::Constant::STATE_PAUSED) state = vo::Constant::STATE_STARTED;
}

void IScreenActivity::onStop() {
  state = vo::Constant::STATE_STOPPED;
}

void IScreenActivity::onStart(const core::Record&) {
  state = vo::Constant::STATE_STARTED;
}

void IScreenActivity::log(std::string_view words) const {
  rt::trace(TAG, words);
}
