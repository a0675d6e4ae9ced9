// The vault's outer door with its three dials s1, s2 and s3. It stays shut on frame 1 until a dial's "Check"
// finds all three lamps right; then the dials are fixed, the door's machinery sounds, the opening is counted once
// and the door swings open through its frames to rest on its last one, frame 46. A "Check" never rises past it.
#pragma once

#include <memory>

#include "runtime/MovieClip.h"

namespace ui::wyfx {

class DoorLocker;

class LockedDoor1 : public rt::MovieClip {
 public:
  static constexpr int SHUT_FRAME = 1;
  static constexpr int OPEN_FRAME = 46;
  static constexpr const char* EVENT_OPEN = "打开宝石库门1";
  static constexpr const char* OPEN_FX = "FX_WYFX_JI_XIE_MEN";

  void onCreated() override;

  // Dial n (1 to 3), or null.
  std::shared_ptr<DoorLocker> dial(int n) const;
  // Resting open on its last frame.
  bool isOpen() const { return currentFrame() == totalFrames() && totalFrames() > 1; }
  // Swinging open or open.
  bool isUnlocked() const { return unlocked_; }

 private:
  void onCheck(rt::Event& e);
  bool allRight() const;

  bool unlocked_ = false;
};

}  // namespace ui::wyfx
