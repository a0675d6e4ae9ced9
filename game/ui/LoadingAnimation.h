// The loading screen's animation: it plays once and, on its end frame, stops and sends the bubbling
// "LoadCompleted" that releases the title (together with the sound library).
#pragma once

#include "runtime/MovieClip.h"

namespace ui {

class LoadingAnimation : public rt::MovieClip {
 public:
  static constexpr int END_FRAME = 135;
  void onCreated() override;
};

}  // namespace ui
