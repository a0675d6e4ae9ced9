#include "game/MouseClick.h"

#include "game/controller/ScreenSolution.h"
#include "game/core/Time.h"
#include "game/vo/GameData.h"

std::shared_ptr<MouseClick> MouseClick::create(const std::shared_ptr<rt::DisplayObject>& view, Handler clickHandler) {
  std::shared_ptr<MouseClick> click(new MouseClick());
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
  touchInfo_ = {MouseTouch::getTouchID(e), core::nowMs(), MouseTouch::getStagePt(e)};
  if (waiting_) return;
  std::shared_ptr<rt::DisplayObject> root = vo::GameData::stage();
  if (!root)
    if (auto view = view_.lock()) root = view->root();
  if (!root) return;
  waiting_ = true;
  root_ = root;
  std::weak_ptr<MouseClick> weak = weak_from_this();
  release_ = MouseTouch::addEventListener(*root, rt::events::MOUSE_UP, [weak](rt::Event& ev) {
    if (auto self = weak.lock()) self->onRelease(ev);
  });
}

void MouseClick::onRelease(rt::Event& e) {
  if (MouseTouch::getTouchID(e) != touchInfo_.id) return;
  stopReleases();
  const rt::Point pt = MouseTouch::getStagePt(e);
  const double held = core::nowMs() - touchInfo_.stamp;
  const double scale = controller::ScreenSolution::getInstance()->scale;
  const double distance = rt::Point::distance(pt, touchInfo_.pt) / scale;
  if (held < MAX_MS && distance < MAX_DISTANCE && handler_) {
    Handler handler = handler_;  // the handler may destroy this recogniser
    handler(pt);
  }
}
