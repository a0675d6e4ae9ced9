// A prop that plays when tapped (PressTap's rule): every tap plays "FX_CLICK"; the first moves it from frame 1 to
// frame 2, where it stays (that frame's own animation plays). Subclasses give other reactions in handleClick.
#pragma once

#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/base/PressTap.h"

namespace ui::base {

class Click2Play : public NormalSceneItem {
 public:
  Click2Play();
  void onCreated() override { gotoAndStop(1); }

 protected:
  virtual void handleClick();

 private:
  PressTap tap_;
};

}  // namespace ui::base
