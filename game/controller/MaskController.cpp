#include "game/controller/MaskController.h"

#include "game/core/Env.h"
#include "game/events/Messages.h"
#include "runtime/Stage.h"

namespace controller {

MaskController::MaskController(std::shared_ptr<rt::DisplayObject> curView, std::shared_ptr<rt::DisplayObject> nextView)
    : curView_(std::move(curView)), nextView_(std::move(nextView)) {
  maskContainer_ = rt::makeObject<rt::Sprite>();
  // The cover never takes a touch: what lies under it stays as it was during the fade.
  maskContainer_->setMouseEnabled(false);
  maskContainer_->setMouseChildren(false);
  auto parent = curView_ ? curView_->parent() : nullptr;
  if (parent) parent->addChild(maskContainer_);

  double w = 0, h = 0;
  if (const rt::Stage* s = curView_ ? curView_->stage() : nullptr) {
    w = s->stageWidth();
    h = s->stageHeight();
  } else if (auto& stage = core::env().stage) {
    w = stage->stageWidth();
    h = stage->stageHeight();
  }
  topLeft_ = maskContainer_->globalToLocal({0, 0});
  bottomRight_ = maskContainer_->globalToLocal({w, h});
  viewRect_ = rt::Rectangle(topLeft_.x, topLeft_.y, bottomRight_.x - topLeft_.x, bottomRight_.y - topLeft_.y);
}

MaskController::~MaskController() {
  if (maskContainer_)
    if (auto p = maskContainer_->parent()) p->removeChild(maskContainer_);
}

void MaskController::start() {
  times_ = 0;
}

void MaskController::destroy() {
  curView_.reset();
  nextView_.reset();
}

void MaskController::maskComplete() {
  // The views carry no mask of their own in this runtime; only the cover has to go.
  if (maskContainer_) {
    if (auto p = maskContainer_->parent()) p->removeChild(maskContainer_);
    maskContainer_.reset();
  }
  rt::Event done(events::msg::MASK_COMPLETE);
  dispatchEvent(done);
}

}  // namespace controller
