// A lamp: frame 1 off, frame 2 on. A tap (PressTap's rule) plays "FX_LAMP" and switches the frame; a lamp whose
// instance name begins with "lamp" also sends a bubbling "Lamp" {str: its name, visible: on}, by which the game
// screen lights or darkens the night layer's cut-out of the same name. Its child "lamp", when there is one, is
// the part that takes the touch.
#pragma once

#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/base/PressTap.h"

namespace ui::base {

// Sends the bubbling "Lamp" {str: the sender's instance name, visible} from `lamp`.
void sendLamp(rt::DisplayObject& lamp, bool visible);

class BaseLamp : public NormalSceneItem {
 public:
  BaseLamp();
  void onCreated() override;

 protected:
  virtual void handleClick();

 private:
  PressTap tap_;
};

}  // namespace ui::base
