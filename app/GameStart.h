// The game's start-up on a host: the content pack's symbols loaded, the device services of this run handed to
// the game (core::RunEnv, as the host's facts choose them), and the application root added to the stage, which
// then runs the game's own start-up sequence.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "game/core/RunEnv.h"
#include "runtime/Clock.h"
#include "runtime/Stage.h"

namespace app {

// The content pack of this program: found from where the program itself lies (the same relative place in an
// install and in the build tree), never from the working folder or the source tree.
std::filesystem::path contentRoot();

// The content pack's symbols, read on a thread of their own from the moment this is made, so that a host can open
// its window meanwhile; the game's start waits for them once its services are made. Nothing else may use the
// library until wait() returns.
class SymbolLoad {
 public:
  SymbolLoad();
  ~SymbolLoad();
  SymbolLoad(const SymbolLoad&) = delete;
  SymbolLoad& operator=(const SymbolLoad&) = delete;
  void wait();

 private:
  std::future<void> reading_;
};

struct HostFacts {
  bool window = false;  // a desktop window (real sound, alert boxes, a browser) or a headless run
  double dpi = 72;
  bool multitouch = false;
  std::vector<std::string> args;     // the command line: --set key=value options override the settings
  std::filesystem::path dataFolder;  // where the stores live; empty: the player's own data folder
  SymbolLoad* symbols = nullptr;     // the symbols being read already; null: the start reads them itself
};

class GameStart {
 public:
  GameStart(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock, const HostFacts& facts);
  ~GameStart();
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  // The settings as this run reads them (before the root is added: the frame rate comes from them).
  const platform::Settings& settings() const { return *env_->env().settings; }
  // Adds the application root; its start-up begins at once.
  void addRoot();
  // Tells the game and its services that the app went to the background or came back.
  void setActive(bool active);

 private:
  std::shared_ptr<rt::Stage> stage_;
  std::unique_ptr<core::RunEnv> env_;
};

}  // namespace app
