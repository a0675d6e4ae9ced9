// The base of the museum halls: a hall view with its scroll window and its spoken introduction, heard once per run
// the first time the hall opens. While it speaks the music is lowered to 0.2; it goes back to 0.8 when the
// introduction ends, even if the child has left the hall by then.
#pragma once

#include <string>

#include "game/ui/base/BaseFloor.h"

namespace ui::base {

class Store : public BaseFloor {
 public:
  static constexpr double INTRO_MUSIC = 0.2;
  static constexpr double NORMAL_MUSIC = 0.8;
  static constexpr double WINDOW_HEIGHT = 1090;

  void onStart() override;
  void onQuit() override;

  double getViewWidth() const { return viewWidth; }
  const std::string& getIntroSd() const { return introSd; }
  bool introHeard() const { return introHeard_; }

 protected:
  // Sets the scroll window to (0, 0, viewWidth, 1090).
  void afterInitData() override;

  double viewWidth = 0;
  std::string introSd;

 private:
  bool introHeard_ = false;
};

}  // namespace ui::base
