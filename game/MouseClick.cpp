/*
 * Pairs a press on the view with a later release on the display root. onPress() records the touch
 * and its time and adds the root listener; onRelease() removes that listener and lets the tap rule
 * decide whether to call the handler. waiting_ is true exactly while the root listener is
 * registered.
 */
#include "game/MouseClick.h"

#include "game/core/Time.h"
#include "game/vo/GameData.h"

std::shared_ptr<MouseClick> MouseClick::create(const std::shared_ptr<rt::DisplayObject>& view, Handler clickHandler) {
  std::shared_ptr<MouseClick> click(new MouseClick());
  // Without a view the caller still gets an object, but one that listens to nothing.
  if (!view) return click;
  click->view_ = view;
  click->handler_ = std::move(clickHandler);
  // The view's listener keeps the recogniser alive for as long as the view lives.
  click->press_ =
      MouseTouch::addEventListener(*view, rt::events::MOUSE_DOWN, [click](rt::Event& e) { click->onPress(e); });
  return click;
}

MouseClick::~MouseClick() {
  stopReleases();
}

void MouseClick::destroy() {
  stopReleases();
  if (auto view = view_.lock()) MouseTouch::removeEventListener(*view, press_);
  press_ = {};
  view_.reset();
  handler_ = nullptr;
}

void MouseClick::stopReleases() {
  if (!waiting_) return;
  waiting_ = false;
  if (auto root = root_.lock()) MouseTouch::removeEventListener(*root, release_);
  root_.reset();
  release_ = {};
}

void MouseClick::onPress(rt::Event& e) {
  if (!handler_) return;
  rule_.press(e);
  pressStamp_ = core::nowMs();
  // A second press has already replaced the recorded touch and time; the root listener from the
  // first one serves it too.
  if (waiting_) return;
  std::shared_ptr<rt::DisplayObject> root = vo::GameData::stage();
  if (!root)
    if (auto view = view_.lock()) root = view->root();
  if (!root) return;
  waiting_ = true;
  root_ = root;
  release_ = MouseTouch::addEventListener<MouseClick>(*root, rt::events::MOUSE_UP, shared_from_this(),
                                                      [](MouseClick& self, rt::Event& ev) { self.onRelease(ev); });
}

void MouseClick::onRelease(rt::Event& e) {
  if (!rule_.sameFinger(e)) return;
  // Another finger's release leaves the wait running; the matching one ends it, whether or not it
  // proves to be a tap.
  stopReleases();
  if (rule_.isTap(e, core::nowMs() - pressStamp_) && handler_) {
    Handler handler = handler_;  // the handler may destroy this recogniser
    handler(MouseTouch::getStagePt(e));
  }
}
