// What a benchmark of the game needs before its scene: a headless 1920 x 1080 stage, the content pack loaded, the
// run's services on a fresh data folder (so that no store of an earlier run changes what a hall shows), touch input
// and the frame ticker; and a timer of repeated work in milliseconds per run.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "FrameFloor.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "game/core/Ticker.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/host/HeadlessHost.h"

namespace benchrun {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

using benchfloor::millisecondsPerRun;

struct GameRun {
  explicit GameRun(const std::string& dataName) : host(WIDTH, HEIGHT, 24) {
    core::Singletons::resetAll();
    auto& lib = rt::Library::instance();
    lib.reset();
    lib.setContentRoot(MUSEUM_CONTENT_DIR);
    lib.loadSymbolFolder("symbols");
    dataDir = std::filesystem::temp_directory_path() / dataName;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    core::EnvOptions options = core::EnvOptions::isolated(MUSEUM_CONTENT_DIR, dataDir);
    options.multitouch = true;
    env = std::make_unique<core::RunEnv>(host.stagePtr(), host.sharedClock(), options);
    MouseTouch::init();
    vo::GameData::stage() = host.stagePtr();
    core::Ticker::getInstance()->init(host.stagePtr(), 24);
    controller::ScreenSolution::getInstance()->update(WIDTH, HEIGHT);
  }
  ~GameRun() {
    vo::GameData::stage() = nullptr;
    vo::GameData::dragLayer() = nullptr;
    core::Singletons::resetAll();
    env.reset();
    rt::Library::instance().reset();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  rt::HeadlessHost host;
  std::filesystem::path dataDir;
  std::unique_ptr<core::RunEnv> env;
};

}  // namespace benchrun
