// Two exhibits that do pixel work every frame, each measured as one whole frame (logic step and render of a
// 1920 x 1080 stage) beside a full-frame clear in the same run: the dig site with the brush moving over its dust
// (the erase drawing grows, and every 100 ms it is painted into a picture and the dust is counted), and the
// camera drawing the hall beside it into its preview.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "GameRun.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "game/core/Ticker.h"
#include "game/ui/f1/UCamera.h"
#include "game/ui/shiqian/LongGuPuzzle.h"
#include "game/ui/shiqian/ShaKeng.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/FramePainter.h"
#include "runtime/render/Renderer.h"

namespace {

using benchrun::HEIGHT;
using benchrun::millisecondsPerRun;
using benchrun::WIDTH;

// The prehistoric hall's wall and floor with its items layer, the dig site and the camera standing on screen.
struct Hall : benchrun::GameRun {
  Hall() : GameRun("museum-bench-exhibits") {
    auto& lib = rt::Library::instance();
    // The hall view as the camera films it: the art 400 px right, shown from x 1400 of the view.
    view = rt::makeObject<rt::Sprite>();
    if (auto bg = lib.create("ui.stores.ShiQianShengWuBg")) {
      bg->setX(400);
      view->addChild(bg);
    }
    items = rt::makeObject<rt::Sprite>();
    view->addChild(items);
    view->setX(-1400);
    host.stage().addChild(view);
    site = lib.createAs<ui::shiqian::ShaKeng>("ui.shiqian.ShaKeng");
    site->setX(1400 + 700);
    site->setY(905);
    items->addChild(site);
    auto puzzle = lib.createAs<ui::shiqian::LongGuPuzzle>("ui.shiqian.LongGuPuzzle");
    puzzle->setX(1400 + 1500);
    puzzle->setY(805);
    items->addChild(puzzle);
    camera = lib.createAs<ui::f1::UCamera>("ui.f1.UCamera");
    camera->setX(1776 + 400);
    camera->setY(1005);
    items->addChild(camera);
    host.step();
  }
  rt::MovieClip& part(const char* name) { return *site->getChildByNameAs<rt::MovieClip>(name); }

  // Breaks the seven rocks as a child does, blade over each until the third strike, and picks up the brush.
  bool reachTheDust() {
    rt::Point at = part("tieGao").localToGlobal({8, -3});
    host.touchDown(1, at.x, at.y);
    auto blocks = part("view").getChildByNameAs<rt::DisplayObjectContainer>("blocksView");
    for (int i = 1; i <= 7 && blocks; ++i) {
      auto b = blocks->getChildByName("p" + std::to_string(i));
      const rt::Point grip = part("view").localToGlobal(
          {b->x() - ui::shiqian::ShaKeng::STRIKE_OFFSET.x, b->y() - ui::shiqian::ShaKeng::STRIKE_OFFSET.y});
      host.touchMove(1, grip.x, grip.y);
      for (int f = 0; f < 30 && b->visible(); ++f) host.step();
    }
    host.touchUp(1, 0, 0);
    if (site->actionStep() != 2) return false;
    at = part("brush").localToGlobal({0, -8});
    host.touchDown(2, at.x, at.y);
    dust = part("view").getChildByName("dust");
    return static_cast<bool>(dust);
  }

  std::shared_ptr<rt::Sprite> view, items;
  std::shared_ptr<ui::shiqian::ShaKeng> site;
  std::shared_ptr<ui::f1::UCamera> camera;
  std::shared_ptr<rt::DisplayObject> dust;
};

void reportFrame(benchmark::State& state, rt::BitmapData& frame, double frameMs) {
  const benchfloor::FrameFloor floor(frame.width(), frame.height());
  floor.reportFloor(state);
  floor.report(state, "frame", frameMs);
  floor.report(state, "clear", millisecondsPerRun(50, [&] { frame.fillRect(frame.rect(), 0); }));
}

// The brush sweeps to and fro along one row of the dust, so the stroke goes on and the dust keeps being counted
// without ever running out.
void BM_DigSiteBrushingFrame(benchmark::State& state) {
  Hall h;
  if (!h.reachTheDust()) {
    state.SkipWithError("the dig site did not reach its dust");
    return;
  }
  rt::BitmapData frame(WIDTH, HEIGHT);
  rt::Renderer renderer;
  rt::FramePainter painter(renderer);
  double x = 40, dx = 25;
  auto brushFrame = [&] {
    x += dx;
    if (x > 400 || x < 40) dx = -dx;
    const rt::Point at = h.dust->localToGlobal({x, 30});
    h.host.touchMove(2, at.x, at.y + ui::shiqian::ShaKeng::BRUSH_LIFT);
    h.host.step();
    painter.update(h.host.stage(), frame);
  };
  for (auto _ : state) brushFrame();
  reportFrame(state, frame, millisecondsPerRun(30, brushFrame));
  // A whole repaint of the same frame, for what painting only the brushed part saves.
  const double wholeMs = millisecondsPerRun(20, [&] { renderer.renderFrame(h.host.stage(), frame); });
  benchfloor::FrameFloor(WIDTH, HEIGHT).report(state, "whole_render", wholeMs);
  state.counters["dust_left"] = static_cast<double>(h.site->dustLeft());
  state.counters["stroke"] = h.site->strokeStarted();
}
BENCHMARK(BM_DigSiteBrushingFrame)->Unit(benchmark::kMillisecond);

void BM_CameraPreviewFrame(benchmark::State& state) {
  Hall h;
  if (!h.camera->preview()) {
    state.SkipWithError("the camera made no preview");
    return;
  }
  rt::BitmapData frame(WIDTH, HEIGHT);
  rt::Renderer renderer;
  rt::FramePainter painter(renderer);
  auto cameraFrame = [&] {
    h.host.step();
    painter.update(h.host.stage(), frame);
  };
  for (auto _ : state) cameraFrame();
  reportFrame(state, frame, millisecondsPerRun(30, cameraFrame));
  // The same frame with the camera taken off, for what its preview adds.
  h.items->removeChild(h.camera);
  state.counters["without_camera_ms"] = millisecondsPerRun(30, cameraFrame);
}
BENCHMARK(BM_CameraPreviewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
