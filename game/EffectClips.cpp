#include "game/EffectClips.h"

#include "game/events/Messages.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("TPL_DUAN_ZAO_ANI", DuanZaoAni);
RT_REGISTER_CLASS("SmokePuffAni", SmokePuffAni);
RT_REGISTER_CLASS("BalloonBomb", BalloonBomb);

namespace {

// At `frame` the clip stops and leaves its parent. The script lives on the clip, so it cannot outlive it.
void endAndLeaveAt(rt::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] {
    clip.stop();
    auto self = clip.shared();
    if (auto p = self->parent()) p->removeChild(self);
  });
}

}  // namespace

void DuanZaoAni::onCreated() {
  endAndLeaveAt(*this, END_FRAME);
}

void SmokePuffAni::onCreated() {
  endAndLeaveAt(*this, END_FRAME);
}

void BalloonBomb::onCreated() {
  addFrameScript(totalFrames(), [this] {
    stop();
    auto keep = shared();  // the owner may remove and release the clip from inside its listener
    rt::Event done(events::msg::BOMB_COMPLETE);
    dispatchEvent(done);
  });
}
