// The title screen: it plays in from frame 2, waits on its wait frame for the play button, plays out to the last
// frame and then asks the shell for the game screen with the bubbling "StartComplete". A new one is made each
// time the title is shown.
#pragma once

#include <memory>

#include "game/IScreenActivity.h"
#include "game/MouseTouch.h"

namespace ui {

class StartScene : public IScreenActivity {
 public:
  static constexpr int WAIT_FRAME = 45;
  static constexpr const char* MUSIC = "BG_START";

  StartScene();
  void onCreated() override;
  void onStart(const core::Record& bundle = {}) override;
  void onStop() override;

  // Whether a tap on the play button starts the exit now.
  bool isArmed() const { return armed_; }

 private:
  std::shared_ptr<StartScene> self() { return std::static_pointer_cast<StartScene>(shared()); }
  void layout();
  void arm();
  void onPlay();
  void onEnd();

  bool armed_ = false;
  MouseTouch::Registration playListener_;
};

}  // namespace ui
