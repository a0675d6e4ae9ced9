// Rendering a 1920 x 1080 frame of a hall-like scene, against the cheapest full-frame work there is: a memset and a
// memcpy of the whole frame (FrameFloor.h), and the bitmap's own clear and copy beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FrameFloor.h"
#include "runtime/DisplayObject.h"
#include "runtime/Library.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextField.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

using rt::makeShape;

rt::ArtPrimitive rect(double x, double y, double w, double h, rt::Argb fill) {
  return rt::filledShape(rt::ArtPrimitive::Kind::Rect, {x, y, w, h}, fill);
}

// A hall one and a half screens wide scrolled to its middle: 300 labelled boxes of symbols without art (about
// two thirds on screen), 50 text labels, and a night veil as a layer with five erased lamps.
std::shared_ptr<rt::Sprite> hallScene() {
  auto root = rt::makeObject<rt::Sprite>();
  root->addChild(makeShape({rect(0, 0, WIDTH, HEIGHT, 0xFFE8E0D0)}));
  auto hall = rt::makeObject<rt::Sprite>();
  hall->setX(-WIDTH / 4.0);
  root->addChild(hall);
  for (int i = 0; i < 300; ++i) {
    auto def = std::make_shared<rt::SymbolDefinition>();
    def->name = "ui.hall.Exhibit" + std::to_string(i);
    def->bounds = rt::Rectangle{0, 0, 100, 70};
    auto box = rt::makeObject<rt::Sprite>();
    box->applySymbol(def);
    box->setX((i % 25) * 115.0);
    box->setY((i / 25) * 88.0 + 10);
    hall->addChild(box);
  }
  for (int i = 0; i < 50; ++i) {
    auto label =
        rt::makeObject<rt::TextField>(i % 2 ? "展品 " + std::to_string(i) : "Exhibit " + std::to_string(i), 18);
    label->setX((i % 10) * 190.0 + 20);
    label->setY((i / 10) * 200.0 + 60);
    root->addChild(label);
  }
  auto veil = rt::makeObject<rt::Sprite>();
  veil->setBlendMode(rt::BlendMode::Layer);
  veil->addChild(makeShape({rect(0, 0, WIDTH, HEIGHT, 0x4D000000)}));
  for (int i = 0; i < 5; ++i) {
    rt::ArtPrimitive lamp = rect(200 + i * 350, 300, 220, 220, 0xFFFFFFFF);
    lamp.kind = rt::ArtPrimitive::Kind::Ellipse;
    auto hole = makeShape({lamp});
    hole->setBlendMode(rt::BlendMode::Erase);
    veil->addChild(hole);
  }
  root->addChild(veil);
  return root;
}

using benchfloor::millisecondsPerRun;

void BM_RenderHallFrame(benchmark::State& state) {
  auto scene = hallScene();
  rt::BitmapData frame(WIDTH, HEIGHT), other(WIDTH, HEIGHT, 0xFF808080);
  rt::Renderer renderer;
  renderer.renderFrame(*scene, frame);  // text is laid out and group surfaces made once, as in a running game
  for (auto _ : state) {
    renderer.renderFrame(*scene, frame);
    benchmark::DoNotOptimize(frame.pixels());
  }
  const benchfloor::FrameFloor floor(WIDTH, HEIGHT);
  floor.reportFloor(state);
  floor.report(state, "frame", millisecondsPerRun(20, [&] { renderer.renderFrame(*scene, frame); }));
  floor.report(state, "clear", millisecondsPerRun(50, [&] { frame.fillRect(frame.rect(), 0); }));
  floor.report(state, "copy", millisecondsPerRun(50, [&] { frame.copyPixels(other, other.rect(), {0, 0}); }));
  state.counters["painted"] = renderer.lastStats().objectsPainted;
  state.counters["culled"] = renderer.lastStats().objectsCulled;
}
BENCHMARK(BM_RenderHallFrame)->Unit(benchmark::kMillisecond);

void BM_FullFrameClear(benchmark::State& state) {
  rt::BitmapData frame(WIDTH, HEIGHT);
  for (auto _ : state) {
    frame.fillRect(frame.rect(), 0);
    benchmark::DoNotOptimize(frame.pixels());
  }
}
BENCHMARK(BM_FullFrameClear)->Unit(benchmark::kMillisecond);

void BM_FullFrameCopy(benchmark::State& state) {
  rt::BitmapData frame(WIDTH, HEIGHT), other(WIDTH, HEIGHT, 0xFF808080);
  for (auto _ : state) {
    frame.copyPixels(other, other.rect(), {0, 0});
    benchmark::DoNotOptimize(frame.pixels());
  }
}
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
