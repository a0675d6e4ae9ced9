// A prop that plays when tapped (PressTap's rule): every tap plays "FX_CLICK"; the first moves it from frame 1 to
// frame 2, where it stays (that frame's own animation plays). Subclasses give other reactions in handleClick.
//
// Click2Loop steps one frame per tap instead, and from its last frame back to frame 1.
#pragma once

#include <initializer_list>

#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/base/PressTap.h"

namespace ui::base {

class Click2Play : public NormalSceneItem {
 public:
  Click2Play();
  void onCreated() override;

 protected:
  virtual void handleClick();
  // The frames where the prop's animation halts by itself and waits for the next tap.
  void restOn(std::initializer_list<int> frames);
  // Plays on from a rest frame to the next one; a prop that is playing goes on untouched.
  void playOn();

 private:
  PressTap tap_;
};

class Click2Loop : public Click2Play {
 protected:
  void handleClick() override;
};

}  // namespace ui::base
