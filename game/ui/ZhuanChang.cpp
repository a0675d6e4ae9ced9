/*
 * Runs the curtain as a chain of callbacks: show() starts the fade, the end of the fade calls
 * uncover(), and the script on the last frame of `ani` calls complete(). Both callbacks hold the
 * curtain weakly, so the chain just ends if the curtain is gone. onCreated() must have hung the
 * scripts before show() is called.
 */
#include "game/ui/ZhuanChang.h"

#include "game/LibraryInstance.h"
#include "game/events/Messages.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

RT_REGISTER_CLASS("ui.ZhuanChang", ui::ZhuanChang);

namespace ui {

std::shared_ptr<ZhuanChang> ZhuanChang::getInstance() {
  return libraryInstance<ZhuanChang>("ui.ZhuanChang");
}

ZhuanChang::ZhuanChang() {
  stop();
}

std::shared_ptr<rt::MovieClip> ZhuanChang::ani() const {
  return getChildByNameAs<rt::MovieClip>("ani");
}

void ZhuanChang::onCreated() {
  stop();
  auto clip = ani();
  if (!clip) {
    rt::trace("ui.ZhuanChang", "no ani in the curtain's content");
    return;
  }
  clip->stop();
  clip->setAlpha(0);
  // The frame scripts hold the clip weakly: it owns them.
  std::weak_ptr<rt::MovieClip> weak = clip;
  // The last-frame script does not stop the clip; it plays on, wraps round to frame 1 and comes to
  // rest through this script.
  clip->addFrameScript(1, [weak] {
    if (auto c = weak.lock()) c->stop();
  });
  std::weak_ptr<ZhuanChang> self = std::static_pointer_cast<ZhuanChang>(shared());
  if (clip->totalFrames() > 1)
    clip->addFrameScript(clip->totalFrames(), [self] {
      if (auto curtain = self.lock()) curtain->complete();
    });
}

void ZhuanChang::show() {
  auto clip = ani();
  if (!clip) {
    // Without a cover there is nothing to wait for: the swap and the end follow at once.
    uncover();
    complete();
    return;
  }
  auto& tweens = rt::TweenEngine::getInstance();
  // If show() is called during a fade, the old tween must go, or its end would call uncover() a
  // second time.
  tweens.killTweensOf(clip);
  clip->gotoAndStop(1);
  clip->setAlpha(0);
  std::weak_ptr<ZhuanChang> weak = std::static_pointer_cast<ZhuanChang>(shared());
  tweens.to(clip, FADE_SECONDS, {{rt::prop::ALPHA, 1}}, {.onComplete = [weak] {
              if (auto self = weak.lock()) self->uncover();
            }});
}

void ZhuanChang::uncover() {
  // The clip is set playing before the message goes out, so listeners that swap pages run with the
  // uncovering already started.
  if (auto clip = ani(); clip && clip->totalFrames() > 1) clip->gotoAndPlay(2);
  rt::Event middle(events::msg::ZHUAN_CHANG_MIDDLE, false);
  dispatchEvent(middle);
}

void ZhuanChang::complete() {
  rt::Event done(events::msg::ZHUAN_CHANG_COMPLETE, false);
  dispatchEvent(done);
}

}  // namespace ui
