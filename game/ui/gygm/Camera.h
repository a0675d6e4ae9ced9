// The old camera and the telephone on their desks: the first tap shows frame 2 (the flash ready, the receiver
// lifted), where they stay; from then on every tap sounds them again (the flash, the ring).
#pragma once

#include <string>
#include <utility>

#include "game/ui/base/Click2Play.h"

namespace ui::gygm {

class SoundingProp : public base::Click2Play {
 protected:
  explicit SoundingProp(std::string fx) : fx_(std::move(fx)) {}
  void handleClick() override;

 private:
  std::string fx_;
};

class Camera : public SoundingProp {
 public:
  Camera() : SoundingProp("FX_CAMERA_LIGHT") {}
};

class Tel : public SoundingProp {
 public:
  Tel() : SoundingProp("FX_TEL") {}
};

}  // namespace ui::gygm
