/*
 * Works out where a display object belongs on the current screen from design values recorded once,
 * so repeated resizes never build on an earlier result. create takes those values, and start, run
 * at once or on arrival on the stage, swaps the waiting listener for a removal listener and a
 * resize listener. Each resize then runs update, which goes from the parent's space to global
 * space, applies the policies and converts back. destroy undoes the listeners when the target
 * leaves.
 */
#include "game/controller/AutoResize.h"

#include "game/controller/ScreenSolution.h"

namespace controller {

std::shared_ptr<AutoResize> AutoResize::create(const std::shared_ptr<rt::DisplayObject>& item) {
  std::shared_ptr<AutoResize> a(new AutoResize());
  if (!item) return a;
  a->target_ = item;
  a->sX = item->x();
  a->sY = item->y();
  a->baseScale = item->scaleX();
  if (item->stage())
    a->start();
  else
    a->addedId_ = item->addEventListener<AutoResize>(rt::events::ADDED_TO_STAGE, a,
                                                     [](AutoResize& self, rt::Event&) { self.start(); });
  return a;
}

AutoResize::~AutoResize() {
  dropTargetListeners();
}

void AutoResize::start() {
  auto t = target_.lock();
  if (!t || following_) return;
  // Must come before the removal listener is added: it clears both ids, and would otherwise take
  // the new listener off again.
  dropTargetListeners();
  following_ = true;
  removedId_ = t->addEventListener<AutoResize>(rt::events::REMOVED_FROM_STAGE, shared_from_this(),
                                               [](AutoResize& self, rt::Event&) { self.destroy(); });
  ScreenSolution::getInstance()->addListener<AutoResize>(&AutoResize::update, shared_from_this());
  update();
}

void AutoResize::dropTargetListeners() {
  auto t = target_.lock();
  if (t && addedId_) t->removeEventListener(rt::events::ADDED_TO_STAGE, addedId_);
  if (t && removedId_) t->removeEventListener(rt::events::REMOVED_FROM_STAGE, removedId_);
  addedId_ = removedId_ = 0;
}

void AutoResize::setXPolicy(int type, double relativeX) {
  xType = type;
  rX = relativeX;
}

void AutoResize::setYPolicy(int type, double relativeY) {
  yType = type;
  rY = relativeY;
}

void AutoResize::setSPoint(double x, double y) {
  if (target_.expired()) return;
  sX = x;
  sY = y;
  update();
}

void AutoResize::changeBaseScale(double s) {
  baseScale = s;
  if (auto t = target_.lock()) {
    const double scale = ScreenSolution::getInstance()->scale;
    t->setScaleX(s * scale);
    t->setScaleY(s * scale);
  }
}

void AutoResize::update(core::Record&) {
  update();
}

void AutoResize::update() {
  auto t = target_.lock();
  if (!t) return;
  auto parent = t->parent();
  if (!parent) return;
  const auto& screen = *ScreenSolution::getInstance();
  if (autoScale) {
    t->setScaleX(baseScale * screen.scale);
    t->setScaleY(baseScale * screen.scale);
  }
  const rt::Point design = parent->localToGlobal({sX, sY});
  // With rX 1920, design.x 1820, scaleX 1.25 and scale 1, the relative policy gives 2400 - 100 =
  // 2300, still 100 from the right edge; the automatic one gives 1820 * 1.25 = 2275.
  const double x =
      xType == TYPE_RELATIVE ? rX * screen.scaleX - (rX - design.x) * screen.scale : design.x * screen.scaleX;
  const double y =
      yType == TYPE_RELATIVE ? rY * screen.scaleY - (rY - design.y) * screen.scale : design.y * screen.scaleY;
  const rt::Point local = parent->globalToLocal({x, y});
  t->setX(local.x);
  t->setY(local.y);
  // Objects tied to the bottom line skip the yPlaceHolder shift; all other vertical policies get
  // it, the top anchor included.
  if (!(yType == TYPE_RELATIVE && rY == ScreenSolution::DESIGN_H)) t->setY(t->y() + screen.yPlaceHolder);
}

void AutoResize::destroy() {
  dropTargetListeners();
  if (following_) ScreenSolution::getInstance()->removeListener<AutoResize>(&AutoResize::update, shared_from_this());
  following_ = false;
  target_.reset();
}

}  // namespace controller
