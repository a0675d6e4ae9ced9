// One-shot effect clips that end themselves: the forging flash and the smoke puff leave their parent at their end
// frame; the burst balloon tells its owner "BombComplete", and the owner removes it.
#pragma once

#include "runtime/MovieClip.h"

// Makes `clip` play once: at `frame` (its last frame when 0) it stops and leaves its parent. The script lives on
// the clip, so it cannot outlive it.
void leaveAtEnd(rt::MovieClip& clip, int frame = 0);

// The forging flash ("TPL_DUAN_ZAO_ANI"), shown by the game screen at 4.45 times its size.
class DuanZaoAni : public rt::MovieClip {
 public:
  static constexpr int END_FRAME = 18;
  void onCreated() override;
};

// A smoke puff ("SmokePuffAni") placed inside other content.
class SmokePuffAni : public rt::MovieClip {
 public:
  static constexpr int END_FRAME = 7;
  void onCreated() override;
};

// A balloon bursting ("BalloonBomb"). Its frames do not read colorId; the game screen sets it from the request.
class BalloonBomb : public rt::MovieClip {
 public:
  int colorId = 1;
  void onCreated() override;
};
