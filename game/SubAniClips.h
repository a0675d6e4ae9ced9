// Inner animations that the art places in one frame of a prop: the prop switches to that frame, the clip plays
// from its frame 1, and at its last scripted frame it stops and hands the prop back: ReturnAni* send it to frame 1,
// StepAni* on to its next frame, and the prop stops there. PasscodeAni also beeps the combination lock's code four
// times while it plays. They listen for no touches (a press on one is the prop's) and are never made by code. Which
// prop holds which clip is in content/README.md.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/MovieClip.h"

class SubAniClip : public rt::MovieClip {
 public:
  enum class Hand { Back, On };

 protected:
  SubAniClip(int lastFrame, Hand hand, std::initializer_list<int> beeps = {}, std::string beep = {});

 private:
  void handBack();

  int lastFrame_;
  Hand hand_;
};

template <int LAST>
class ReturnAni : public SubAniClip {
 public:
  ReturnAni() : SubAniClip(LAST, Hand::Back) {}
};

template <int LAST>
class StepAni : public SubAniClip {
 public:
  StepAni() : SubAniClip(LAST, Hand::On) {}
};

class PasscodeAni : public SubAniClip {
 public:
  PasscodeAni() : SubAniClip(71, Hand::Back, {2, 11, 20, 30}, "FX_WYFX_PASSCODE") {}
};
