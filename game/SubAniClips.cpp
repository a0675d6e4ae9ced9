/*
 * Makes the clip classes known to the runtime by name and scripts their frames: the constructor
 * attaches the beeps and the hand-back, and playback alone then drives them.
 */
#include "game/SubAniClips.h"

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/Library.h"

// Each last frame is a type of its own, so a clip of another length needs its own line here.
RT_REGISTER_CLASS("ReturnAni30", ReturnAni<30>);
RT_REGISTER_CLASS("ReturnAni53", ReturnAni<53>);
RT_REGISTER_CLASS("ReturnAni63", ReturnAni<63>);
RT_REGISTER_CLASS("StepAni10", StepAni<10>);
RT_REGISTER_CLASS("StepAni11", StepAni<11>);
RT_REGISTER_CLASS("StepAni20", StepAni<20>);
RT_REGISTER_CLASS("StepAni50", StepAni<50>);
RT_REGISTER_CLASS("PasscodeAni", PasscodeAni);

SubAniClip::SubAniClip(int lastFrame, Hand hand, std::initializer_list<int> beeps, std::string beep)
    : lastFrame_(lastFrame), hand_(hand) {
  // The script keeps its own copy of the sound name, since the constructor's argument is gone when
  // the frame plays.
  for (int frame : beeps)
    addFrameScript(frame, [beep] { controller::sound::SoundCtrller::getInstance()->showFx(beep); });
  addFrameScript(lastFrame_, [this] { handBack(); });
}

void SubAniClip::handBack() {
  stop();
  // Moving the parent may take this clip off its timeline; the runtime keeps it alive until the script returns.
  auto parent = std::dynamic_pointer_cast<rt::MovieClip>(this->parent());
  if (!parent) return;
  if (hand_ == Hand::Back)
    parent->gotoAndStop(1);
  else
    parent->nextFrame();
}
