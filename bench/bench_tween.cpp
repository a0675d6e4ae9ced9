// Stepping 500 running tweens through one 24 fps frame: the cost the frame loop pays every frame for a busy hall.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Tween.h"

namespace {

class Sprite {
 public:
  double x() const { return x_; }
  void setX(double v) { x_ = v; }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }

 private:
  double x_ = 0;
  double y_ = 0;
};

constexpr rt::Accessor<Sprite> X = rt::accessor<&Sprite::x, &Sprite::setX>();
constexpr rt::Accessor<Sprite> Y = rt::accessor<&Sprite::y, &Sprite::setY>();
constexpr int TWEENS = 500;
constexpr double FRAME_MS = 1000.0 / 24;

void stepFiveHundredTweens(benchmark::State& state) {
  rt::TweenEngine& engine = rt::TweenEngine::getInstance();
  engine.reset();
  auto clock = std::make_shared<rt::ManualClock>();
  engine.setClock(clock);
  std::vector<std::shared_ptr<Sprite>> sprites;
  int updates = 0;
  for (int i = 0; i < TWEENS; ++i) {
    sprites.push_back(std::make_shared<Sprite>());
    // Endless back and forth, so every frame steps all 500 with two fields, an ease and a per-step call.
    engine.to(sprites.back(), 0.5 + i * 0.001, {{X, 300}, {Y, -200}},
              {.ease = rt::Ease::backInOut(), .repeat = -1, .yoyo = true, .onUpdate = [&updates] { ++updates; }});
  }
  for (auto _ : state) {
    clock->advance(FRAME_MS);
    engine.advance(clock->now());
  }
  benchmark::DoNotOptimize(updates);
  state.counters["ns_per_tween_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * TWEENS,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine.reset();
}
BENCHMARK(stepFiveHundredTweens);

}  // namespace
