// The empire hall's lamps. Each sends "Lamp" {str: its instance name, visible: now on} on every tap, so the game
// screen lights or darkens the night layer's cut-out of that name: "lamp1" and "lamp2" stand in the hall,
// "lamp3" to "lamp5" are parts of the weapon rack.
#pragma once

#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/Click2Play.h"

namespace ui::diguo {

// A standing lamp whose light is its part `view` (frame 1 off, 2 on); the lamp itself never changes frame.
class Lamp1 : public base::BaseLamp {
 public:
  void onCreated() override;

 protected:
  void handleClick() override;
};

// A lamp of the weapon rack, on its own frames: frame 1 off, any other on; a tap clicks and switches it.
class Lamp2 : public base::Click2Loop {
 protected:
  void handleClick() override;
};

class Lamp3 : public Lamp2 {};

}  // namespace ui::diguo
