// The game's start-up on a host: the device services of this run handed to the game (core::Env), their frame
// schedulers registered with the stage, the content pack's symbols loaded, and the application root added to
// the stage, which then runs the game's own start-up sequence.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Env.h"
#include "runtime/Clock.h"
#include "runtime/Stage.h"

namespace app {

struct HostFacts {
  bool window = false;  // a desktop window (real sound, alert boxes, a browser) or a headless run
  double dpi = 72;
  bool multitouch = false;
  std::vector<std::string> args;  // the command line: --set key=value options override the settings
};

class GameStart {
 public:
  GameStart(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock, const HostFacts& facts);
  ~GameStart();
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  // The settings as this run reads them (before the root is added: the frame rate comes from them).
  const platform::Settings& settings() const { return *env_.settings; }
  // Adds the application root; its start-up begins at once.
  void addRoot();
  // Tells the game and its services that the app went to the background or came back.
  void setActive(bool active);

 private:
  std::shared_ptr<rt::Stage> stage_;
  core::Env env_;
  std::vector<std::shared_ptr<rt::FrameScheduler>> schedulers_;
  std::vector<rt::FrameSubscription> subscriptions_;
};

}  // namespace app
