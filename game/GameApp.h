// The game screen, shown after the title and kept for the whole run. For now it shows the hall-selection
// backdrop letterboxed on the screen; the halls, the tray and the curtain come with the game screen's own work.
#pragma once

#include <memory>

#include "game/IScreenActivity.h"

class GameApp : public IScreenActivity {
 public:
  static std::shared_ptr<GameApp> getInstance();

  GameApp();
  void onCreated() override;
  void onStart(const core::Record& bundle = {}) override;

  // The layer of the hall-selection page, letterboxed.
  const std::shared_ptr<rt::Sprite>& selectLayer() const { return selectLayer_; }
  // Whether the first start has run.
  bool isStarted() const { return isStarted_; }

 private:
  void layout();

  std::shared_ptr<rt::Sprite> selectLayer_;
  bool isStarted_ = false;
};
