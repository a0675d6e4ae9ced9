/*
 * Holds a stone as the top child of container_ and answers the messages that tools send through
 * their shared hub. A MOVE starts or stops the tool's swing by its distance from the anvil, and a
 * CHECK turns a strike inside the stone's box into a hit. The hint clip plays when a rough stone
 * is dropped and otherwise rests on its last frame.
 */
#include "game/ui/guWenMing/DuanZaoTai.h"

#include "game/ui/guWenMing/DuanZaoTool.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.DuanZaoTai", DuanZaoTai);

DuanZaoTai::DuanZaoTai() {
  acceptableList = {vo::ItemType::STONE};
}

void DuanZaoTai::onCreated() {
  container_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("container"));
  hint_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("hintView"));
  auto me = std::static_pointer_cast<DuanZaoTai>(shared());
  move_ = DuanZaoTool::moveListener()->subscribe(DuanZaoTool::MOVE, &DuanZaoTai::onToolMove, me);
  check_ = DuanZaoTool::moveListener()->subscribe(DuanZaoTool::CHECK, &DuanZaoTai::onToolCheck, me);
  if (hint_) {
    hint_->setMouseEnabled(false);
    hint_->setMouseChildren(false);
  }
  hintIdle();
  if (!container_) return;
  // Presses land on the container as a whole, and onHolderPress hands them on to the stone.
  container_->setMouseChildren(false);
  press_ = MouseTouch::addEventListener<DuanZaoTai>(*container_, rt::events::MOUSE_DOWN, me,
                                                    [](DuanZaoTai& t, rt::Event& e) { t.onHolderPress(e); });
}

std::shared_ptr<Stone> DuanZaoTai::stone() const {
  const int n = container_ ? container_->numChildren() : 0;
  return n ? std::dynamic_pointer_cast<Stone>(container_->getChildAt(n - 1)) : nullptr;
}

std::shared_ptr<Stone> DuanZaoTai::roughStone() const {
  auto s = stone();
  return stage() && s && s->canHit() ? s : nullptr;
}

void DuanZaoTai::hintIdle() {
  if (hint_) hint_->gotoAndStop(hint_->totalFrames());
}

bool DuanZaoTai::canAcceptItem(const vo::TouchedPointItem& item) {
  auto s = item.viewAs<Stone>();
  return s && rt::Point::distance(getLocalPt(*s), STONE_POINT) < DROP_RADIUS;
}

void DuanZaoTai::handleDrop(const vo::TouchedPointItem& item) {
  auto s = item.viewAs<Stone>();
  if (!s || !container_) return;
  // The old stone goes first, because stone() would return the new one once it is added. The same
  // stone dropped again is not released.
  if (auto old = stone(); old && old != s) old->releaseSelf(std::dynamic_pointer_cast<base::IDropHandler>(shared()));
  container_->addChild(s);
  s->setX(STONE_POINT.x);
  s->setY(STONE_POINT.y);
  if (s->canHit() && hint_)
    hint_->gotoAndPlay(1);
  else
    hintIdle();
}

void DuanZaoTai::onHolderPress(rt::Event& e) {
  auto s = stone();
  if (!s) return;
  // Stopped only when there is a stone to take; a press on an empty anvil travels on.
  e.stopPropagation();
  s->prepare4Drag(e);
  hintIdle();
}

void DuanZaoTai::onToolMove(core::Record& r) {
  auto tool = r.objectAs<DuanZaoTool>("obj");
  if (!tool || !roughStone()) return;
  auto p = tool->parent();
  // The tool's position is in its parent's space, while FORGE_POINT is in the anvil's, so it is
  // converted before measuring.
  const rt::Point at = p ? p->localTo(*this, {tool->x(), tool->y()}) : rt::Point{tool->x(), tool->y()};
  if (rt::Point::distance(at, FORGE_POINT) < SWING_RADIUS)
    tool->startAction();
  else
    tool->stopAction();
}

void DuanZaoTai::onToolCheck(core::Record& r) {
  auto tool = r.objectAs<DuanZaoTool>("obj");
  auto s = roughStone();
  if (!tool || !s) return;
  // Both the box and the striking point are in stage coordinates.
  if (!s->getBounds(stage()).containsPoint(r.point("pt"))) return;
  hintIdle();
  s->doHit();
  // The last hit must stop the swing here, since onToolMove ignores a finished stone and would
  // leave the tool swinging.
  if (!s->canHit()) tool->stopAction();
}

}  // namespace ui::guWenMing
