// One frame of the busiest hall (the industrial hall, 52 records) on the game screen with a finger dragging an
// object to and fro: the game's logic step (input, ticker, tweens, the hall's culling and depth order) and the
// render of the whole screen measured apart, beside a full-frame clear, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "game/GameApp.h"
#include "game/MouseTouch.h"
#include "game/controller/HallScroller.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/SelectPage.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Store.h"
#include "game/vo/GameData.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/Library.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

template <class F>
double millisecondsPerRun(int runs, F&& f) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

struct Screen {
  Screen() : host(WIDTH, HEIGHT, 24) {
    core::Singletons::resetAll();
    auto& lib = rt::Library::instance();
    lib.reset();
    lib.setContentRoot(MUSEUM_CONTENT_DIR);
    lib.loadSymbolFolder("symbols");
    // A fresh data folder, so that no store of an earlier run changes what the hall shows.
    dataDir = std::filesystem::temp_directory_path() / "museum-bench-gameframe";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    core::EnvOptions options = core::EnvOptions::isolated(MUSEUM_CONTENT_DIR, dataDir);
    options.multitouch = true;
    env = std::make_unique<core::RunEnv>(host.stagePtr(), host.sharedClock(), options);

    MouseTouch::init();
    vo::GameData::stage() = host.stagePtr();
    core::Ticker::getInstance()->init(host.stagePtr(), 24);
    controller::ScreenSolution::getInstance()->update(WIDTH, HEIGHT);
    app = GameApp::getInstance();
    host.stage().addChild(app);
    app->onStart();
    events::ExEvent pick(events::msg::SELECT_BOOK, core::Record().set("idx", 7), true);
    app->selectPage()->dispatchEvent(pick);
    for (int i = 0; i < 200 && app->inTransition(); ++i) host.step();
  }
  ~Screen() {
    app.reset();
    vo::GameData::stage() = nullptr;
    vo::GameData::dragLayer() = nullptr;
    core::Singletons::resetAll();
    env.reset();
    rt::Library::instance().reset();
  }

  // Scrolls the first movable object of the hall near the middle of the screen and makes it a drag.
  bool startDrag() {
    for (const auto& info : app->curStore()->sceneItems()) {
      auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(info->view);
      if (!obj) continue;
      app->scroller()->hardStep(900 - (app->curStore()->x() + info->x));
      host.step();
      if (!obj->stage()) continue;
      rt::Point p = obj->localToGlobal({0, -20});
      host.touchDown(1, p.x, p.y);
      host.touchMove(1, p.x + 30, p.y);
      host.step();
      finger = {p.x + 30, p.y};
      if (!app->dragList().empty()) return true;
      host.touchUp(1, p.x + 30, p.y);
    }
    return false;
  }

  rt::HeadlessHost host;
  std::filesystem::path dataDir;
  std::unique_ptr<core::RunEnv> env;
  std::shared_ptr<GameApp> app;
  rt::Point finger;
};

void BM_BusiestHallFrameWithADrag(benchmark::State& state) {
  Screen s;
  if (!s.app->curStore() || !s.startDrag()) {
    state.SkipWithError("no drag could be started in the industrial hall");
    return;
  }
  rt::BitmapData frame(WIDTH, HEIGHT);
  rt::Renderer renderer;
  renderer.renderFrame(s.host.stage(), frame);
  double dx = 12;
  auto logicStep = [&] {
    s.finger.x += dx;
    if (s.finger.x > 1300 || s.finger.x < 600) dx = -dx;
    s.host.touchMove(1, s.finger.x, s.finger.y);
    s.host.step();
  };
  for (auto _ : state) {
    logicStep();
    renderer.renderFrame(s.host.stage(), frame);
  }
  state.counters["logic_ms"] = millisecondsPerRun(50, logicStep);
  state.counters["render_ms"] = millisecondsPerRun(20, [&] { renderer.renderFrame(s.host.stage(), frame); });
  state.counters["clear_ms"] = millisecondsPerRun(50, [&] { frame.fillRect(frame.rect(), 0); });
  // The hall's records without the one being dragged (a drag takes its object off the hall's list).
  state.counters["records"] = static_cast<double>(s.app->curStore()->sceneItems().size());
  state.counters["dragging"] = static_cast<double>(s.app->dragList().size());
}
BENCHMARK(BM_BusiestHallFrameWithADrag)->Unit(benchmark::kMillisecond);

}  // namespace
