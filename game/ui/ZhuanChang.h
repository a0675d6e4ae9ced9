// The curtain that covers the screen while the game screen swaps the hall-selection page and a hall. Its child
// `ani` is a timeline clip whose frame 1 covers the whole screen and whose frames 2 to the last uncover it.
//
// show() fades the cover in from fully transparent, then sends "ZhuanChangMiddle" (the screen is covered:
// swap now) and plays the uncovering; at the last frame it sends "ZhuanChangComplete" and rests on frame 1. Both
// messages go to the curtain's own listeners only: they do not rise.
#pragma once

#include <memory>

#include "runtime/MovieClip.h"

namespace ui {

class ZhuanChang : public rt::MovieClip {
 public:
  static constexpr double FADE_SECONDS = 0.3;

  static std::shared_ptr<ZhuanChang> getInstance();

  ZhuanChang();
  void onCreated() override;
  void show();

  // The cover clip, or null when the content has none.
  std::shared_ptr<rt::MovieClip> ani() const;

 private:
  void uncover();
  void complete();
};

}  // namespace ui
