/*
 * Fades to black and back by tweening the alpha of the inherited cover, with the view swap in the
 * first tween's completion callback and maskComplete in the second's.
 */
#include "game/controller/MaskDark.h"

#include "runtime/DisplayTweens.h"
#include "runtime/render/Shapes.h"

namespace controller {

void MaskDark::start() {
  MaskController::start();
  // The cover is gone once a transition has completed, so starting again does nothing.
  if (!maskContainer_) return;
  maskContainer_->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(
      std::vector<rt::ArtPrimitive>{rt::filledShape(rt::ArtPrimitive::Kind::Rect, viewRect_, 0xFF000000)}));
  maskContainer_->setAlpha(0);
  if (nextView_) nextView_->setVisible(false);

  // The callbacks hold only a weak pointer, so the owner must keep this object until
  // "MaskComplete"; dropped earlier, the chain of swap and second fade stops.
  std::weak_ptr<MaskDark> weak = std::static_pointer_cast<MaskDark>(shared_from_this());
  auto& tweens = rt::TweenEngine::getInstance();
  tweens.to(maskContainer_, HALF_SECONDS, {{rt::prop::ALPHA, 1}}, {.onComplete = [weak] {
              auto self = weak.lock();
              if (!self || !self->maskContainer_) return;
              if (self->nextView_) self->nextView_->setVisible(true);
              if (self->curView_) self->curView_->setVisible(false);
              rt::TweenEngine::getInstance().to(self->maskContainer_, HALF_SECONDS, {{rt::prop::ALPHA, 0}},
                                                {.onComplete = [weak] {
                                                  if (auto again = weak.lock()) again->maskComplete();
                                                }});
            }});
}

}  // namespace controller
