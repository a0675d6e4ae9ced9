// The button bar over every screen, created hidden. The shell and the title switch it between its title layout
// (rate, privacy and the cross-promotion strip shown) and its game layout (all of them hidden). The buttons'
// taps, anchors and the strip itself come with the game screen.
#pragma once

#include <memory>

#include "runtime/MovieClip.h"

namespace ui {

class CrossPromo : public rt::MovieClip {
 public:
  static std::shared_ptr<CrossPromo> getInstance();

  void onCreated() override;
  // true: the game layout; false: the title layout. Either way the bar becomes visible.
  void setAsGame(bool b = true);
  bool isGameLayout() const { return isGame_; }

 private:
  void show(const char* child, bool visible);
  bool isGame_ = false;
};

}  // namespace ui
