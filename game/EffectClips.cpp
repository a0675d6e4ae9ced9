/*
 * Ends one-shot clips through a frame script added on creation: two remove themselves from their
 * parent, while the third stops and dispatches an event for its owner.
 */
#include "game/EffectClips.h"

#include "game/events/Messages.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("TPL_DUAN_ZAO_ANI", DuanZaoAni);
RT_REGISTER_CLASS("SmokePuffAni", SmokePuffAni);
RT_REGISTER_CLASS("BalloonBomb", BalloonBomb);

void leaveAtEnd(rt::MovieClip& clip, int frame) {
  clip.addFrameScript(frame > 0 ? frame : clip.totalFrames(), [&clip] {
    clip.stop();
    // Keeps the clip alive through the removal, since the parent may hold the last other
    // reference.
    auto self = clip.shared();
    if (auto p = self->parent()) p->removeChild(self);
  });
}

void DuanZaoAni::onCreated() {
  leaveAtEnd(*this, END_FRAME);
}

void SmokePuffAni::onCreated() {
  leaveAtEnd(*this, END_FRAME);
}

void BalloonBomb::onCreated() {
  addFrameScript(totalFrames(), [this] {
    stop();
    auto keep = shared();  // the owner may remove and release the clip from inside its listener
    rt::Event done(events::msg::BOMB_COMPLETE);
    dispatchEvent(done);
  });
}
