// The loading screen: the 1920 x 1080 design letterboxed on the screen, holding the loading animation whose
// end sends "LoadCompleted" to the shell.
#pragma once

#include "runtime/MovieClip.h"

namespace ui {

class Loading : public rt::MovieClip {
 public:
  void onCreated() override;
};

}  // namespace ui
