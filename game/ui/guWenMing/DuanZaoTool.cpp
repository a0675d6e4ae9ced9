/*
 * Reports a tool's drag to the forges and runs the swing they ask for. Each drag move is broadcast
 * as MOVE, and a forge replies by calling startAction or stopAction on the tool. While it swings,
 * each turn of the looping tween raises the flash event and then broadcasts CHECK. The end of the
 * drag stops the swing whatever the forge says.
 */
#include "game/ui/guWenMing/DuanZaoTool.h"

#include "game/core/Singletons.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.ChanZi", ChanZi);
RT_REGISTER_CLASS("ui.guWenMing.DuanZaoTool2", DuanZaoTool2);
RT_REGISTER_CLASS("ui.guWenMing.Hammer", Hammer);
RT_REGISTER_CLASS("ui.guWenMing.ZaoZi", ZaoZi);

namespace {
struct ForgeHub {
  core::Listener listener;
};
}  // namespace

std::shared_ptr<core::Listener> DuanZaoTool::moveListener() {
  auto hub = core::Singletons::get<ForgeHub>();
  // This pointer shares ownership of the whole hub while pointing at its listener, so a holder
  // keeps both alive.
  return {hub, &hub->listener};
}

DuanZaoTool::DuanZaoTool(double startAngle, double endAngle, rt::Point hitPoint)
    : startAngle_(startAngle), endAngle_(endAngle), hitPoint_(hitPoint) {
  type = vo::ItemType::DUAN_ZAO_TOOL;
}

void DuanZaoTool::onCreated() {
  view_ = getChildAt(0);
}

void DuanZaoTool::doAction(const base::ActionObj& actionObj) {
  InteractiveObj::doAction(actionObj);
  if (actionObj.type == base::Action::DragMove) {
    core::Record r;
    r.set("obj", shared());
    moveListener()->broadcast(MOVE, r);
  } else if (actionObj.type == base::Action::DragStop || actionObj.type == base::Action::RELEASED) {
    stopAction();
  }
}

void DuanZaoTool::startAction() {
  // MOVE arrives throughout the drag, so a swing already running must not start over.
  if (isStarted_ || !view_) return;
  isStarted_ = true;
  auto& tweens = rt::TweenEngine::getInstance();
  tweens.killTweensOf(view_, false);
  view_->setRotation(startAngle_);
  std::weak_ptr<DuanZaoTool> weak = std::static_pointer_cast<DuanZaoTool>(shared());
  auto onEnd = [weak] {
    if (auto me = weak.lock()) me->swingEnded();
  };
  // The tween runs back and forth without end, turning every 0.2 seconds; the hammer goes from 27
  // to 0 degrees and back, with onEnd called at both.
  swing_ = tweens.to(view_, SWING_SECONDS, {{rt::prop::ROTATION, endAngle_}},
                     {.ease = rt::Ease::linear(), .repeat = -1, .yoyo = true, .onRepeat = onEnd});
}

void DuanZaoTool::stopAction() {
  if (!isStarted_) return;
  isStarted_ = false;
  std::exchange(swing_, {}).kill(false);
  if (view_) view_->setRotation(0);
}

void DuanZaoTool::swingEnded() {
  // The point is fixed in the tool's own space, not the rotating view's, so both ends of a swing
  // strike the same place.
  const rt::Point pt = localToGlobal(hitPoint_);
  events::ExEvent flash(events::msg::SHOW_DUAN_ZAO_ANI, core::Record().set("pt", pt), true);
  dispatchEvent(flash);
  core::Record check;
  check.set("obj", shared()).set("pt", pt);
  moveListener()->broadcast(CHECK, check);
}

}  // namespace ui::guWenMing
