/*
 * Ties a layout function to a view's time on the display: arrival registers it with the screen
 * model and runs it once, and removal takes the registration away.
 */
#include "game/ui/ScreenFollow.h"

#include "game/controller/ScreenSolution.h"
#include "runtime/Event.h"

namespace ui {

namespace {

void startFollowing(const std::shared_ptr<rt::DisplayObject>& view,
                    const std::shared_ptr<std::function<void()>>& layout) {
  // Registered under the view itself, so stopFollowingScreen can drop it knowing nothing but the
  // view.
  controller::ScreenSolution::getInstance()->addListener(view, [layout](core::Record&) { (*layout)(); });
  (*layout)();
}

}  // namespace

void followScreenWhileShown(const std::shared_ptr<rt::DisplayObject>& view, std::function<void()> layout) {
  auto shared = std::make_shared<std::function<void()>>(std::move(layout));
  // Weak, because these listeners are held by the view: a strong pointer in them would keep it
  // alive for good.
  std::weak_ptr<rt::DisplayObject> weak = view;
  view->addEventListener(rt::events::ADDED_TO_STAGE, [weak, shared](rt::Event& e) {
    auto v = weak.lock();
    if (v && e.targetObject() == v) startFollowing(v, shared);
  });
  view->addEventListener(rt::events::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
    auto v = weak.lock();
    if (v && e.targetObject() == v) stopFollowingScreen(v);
  });
  // A view already on the display has had its arrival event, so it starts here.
  if (view->stage()) startFollowing(view, shared);
}

void stopFollowingScreen(const std::shared_ptr<rt::DisplayObject>& view) {
  controller::ScreenSolution::getInstance()->removeListener(view);
}

void letterbox(rt::DisplayObject& view) {
  auto screen = controller::ScreenSolution::getInstance();
  view.setScaleX(screen->scale);
  view.setScaleY(screen->scale);
  view.setX(screen->xOffset);
  view.setY(screen->yOffset);
}

}  // namespace ui
