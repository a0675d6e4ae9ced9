// Costs of the runtime's hot paths: a touch found and dispatched through a deep tree, and one frame of many clips.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/host/HeadlessHost.h"

namespace {

std::shared_ptr<const std::vector<rt::ArtPrimitive>> squareArt() {
  rt::ArtPrimitive r;
  r.kind = rt::ArtPrimitive::Kind::Rect;
  r.width = 20;
  r.height = 20;
  r.fill = 0xFF336699;
  return std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r});
}

// 2,000 objects: a 10-deep chain ending under the touch point, and the rest spread beside it.
void TouchDownADeepChain(benchmark::State& state) {
  rt::HeadlessHost host(1920, 1080);
  auto art = squareArt();
  std::shared_ptr<rt::DisplayObjectContainer> parent = host.stagePtr();
  int made = 0;
  for (int depth = 0; depth < 10; ++depth) {
    auto s = std::make_shared<rt::Sprite>();
    // The outermost square covers 900 to 920 across and each child shifts by 1, so the tenth
    // starts at 909, 509. The touch at 915, 515 therefore lies inside all ten.
    s->setX(depth == 0 ? 900 : 1);
    s->setY(depth == 0 ? 500 : 1);
    s->setArt(art);
    parent->addChild(s);
    parent = s;
    ++made;
  }
  int handled = 0;
  // After the loop, parent is the deepest sprite, so the listeners sit at both ends of the chain.
  parent->addEventListener(rt::events::TOUCH_BEGIN, [&](rt::Event&) { ++handled; });
  host.stage().addEventListener(rt::events::TOUCH_BEGIN, [&](rt::Event&) { ++handled; });
  // A group and its four leaves add 5 objects, so 398 groups fill the remaining 1,990. Their grid
  // ends near x 858, y 198, clear of the touch point, and index 0 keeps them behind the chain.
  for (int i = 0; made < 2000; ++i) {
    auto group = std::make_shared<rt::Sprite>();
    group->setX((i % 40) * 22);
    group->setY((i / 40) * 22);
    host.stage().addChildAt(group, 0);
    ++made;
    for (int k = 0; k < 4 && made < 2000; ++k, ++made) {
      auto leaf = std::make_shared<rt::Sprite>();
      leaf->setArt(art);
      leaf->setRotation(k * 10);
      group->addChild(leaf);
    }
  }
  for (auto _ : state) {
    host.touchDown(1, 915, 515);
    // Lifts the same touch id, so the next pass begins a new touch.
    host.touchUp(1, 915, 515);
  }
  benchmark::DoNotOptimize(handled);
  state.SetItemsProcessed(state.iterations());
  // The inverted rate is seconds per touch: 2,000,000 touches in one second give 0.0000005, shown
  // as 500n.
  state.counters["ns_per_touch"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TouchDownADeepChain);

void AdvanceThousandClips(benchmark::State& state) {
  rt::HeadlessHost host(1920, 1080);
  for (int i = 0; i < 1000; ++i) {
    auto clip = std::make_shared<rt::MovieClip>(30);
    host.stage().addChild(clip);
  }
  for (auto _ : state) host.step();
  state.SetItemsProcessed(state.iterations() * 1000);
  // Scaled by the 1,000 clips each step advances, so the result is per clip.
  state.counters["ns_per_clip"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(AdvanceThousandClips);

}  // namespace
