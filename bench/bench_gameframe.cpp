// One frame of the busiest hall (the industrial hall, 52 records) on the game screen with a finger dragging an
// object to and fro: the game's logic step (input, ticker, tweens, the hall's culling and depth order), the paint
// of what changed (the host's frame painter) and a render of the whole screen measured apart, each beside a memset
// and a memcpy of the whole frame in the same run. A second case stands all twenty characters on the screen's
// stretch of floor and drags one of them, the heaviest frame a child makes. Two more: the hall with nothing
// moving, and the hall scrolled sideways every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GameRun.h"
#include "game/GameApp.h"
#include "game/MouseTouch.h"
#include "game/controller/HallScroller.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/SelectPage.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/Store.h"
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

struct Screen : benchrun::GameRun {
  Screen() : GameRun("museum-bench-gameframe") {
    app = GameApp::getInstance();
    host.stage().addChild(app);
    app->onStart();
    events::ExEvent pick(events::msg::SELECT_BOOK, core::Record().set("idx", 7), true);
    app->selectPage()->dispatchEvent(pick);
    for (int i = 0; i < 200 && app->inTransition(); ++i) host.step();
  }
  ~Screen() { app.reset(); }

  // Opens the tray and pulls every character out of it with a finger, one after another, and lets each go on
  // the floor the screen shows, side by side; then lets their landing glides end.
  void standAllCharacters() {
    auto panel = ui::PersonPanel::getInstance();
    auto button = panel->getChildByName("btn");
    const rt::Rectangle b = button->getBounds(&host.stage());
    host.tap(90, b.x + b.width / 2, b.y + b.height / 2);
    for (int i = 0; i < 100 && !panel->isOpen(); ++i) host.step();
    int placed = 0;
    for (int attempt = 0; attempt < 200 && !panel->held().empty(); ++attempt) {
      std::shared_ptr<ui::base::Person> person;
      rt::Point at;
      for (auto& p : panel->held()) {
        at = p->localToGlobal({0, -60});  // on the body
        if (at.x > 40 && at.x < WIDTH - 40) {
          person = p;
          break;
        }
      }
      if (!person) {
        for (int i = 0; i < 30; ++i) host.step();
        continue;
      }
      // The finger lets go well above the open tray (the carried character hangs below the finger).
      const rt::Point floor{330.0 + 70 * (placed % 20), 450.0};  // clear of the edges, where a drag scrolls
      host.touchDown(1, at.x, at.y);
      host.touchMove(1, at.x, at.y - 200);
      host.touchMove(1, floor.x, floor.y);
      host.touchUp(1, floor.x, floor.y);
      for (int i = 0; i < 20; ++i) host.step();
      if (person->parent() != panel->personList()) ++placed;
    }
    panel->closePanel();
    for (int i = 0; i < 100; ++i) host.step();
    // The drags near the screen's edges may have scrolled the hall: bring the crowd back to the middle.
    auto hall = app->curStore();
    double sum = 0;
    for (int n = 1; n <= ui::PersonPanel::PERSON_COUNT; ++n)
      if (auto p = panel->getPerson(n))
        sum += p->parent() == hall->itemsLayer() || !p->parent() ? hall->itemsLayer()->localToGlobal({p->x(), 0}).x
                                                                 : WIDTH / 2.0;
    app->scroller()->hardStep(WIDTH / 2.0 - sum / ui::PersonPanel::PERSON_COUNT);
    for (int i = 0; i < 5; ++i) host.step();
  }

  // Scrolls the first movable object of the hall (a character when `person`) near the middle of the screen and
  // makes it a drag.
  bool startDrag(bool person = false) {
    auto items = app->curStore()->sceneItems();
    if (person) {
      // The character nearest the screen's middle, so that the drag never nears an edge (where the hall scrolls).
      auto offMiddle = [&](const std::shared_ptr<vo::SceneItemInfo>& info) {
        return info->view->stage() ? std::abs(info->view->localToGlobal({0, 0}).x - WIDTH / 2.0) : 1e9;
      };
      std::stable_sort(items.begin(), items.end(), [&](auto& a, auto& b) { return offMiddle(a) < offMiddle(b); });
    }
    for (const auto& info : items) {
      auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(info->view);
      if (!obj || (person && !std::dynamic_pointer_cast<ui::base::Person>(obj))) continue;
      if (!person) app->scroller()->hardStep(900 - (app->curStore()->x() + info->x));
      host.step();
      if (!obj->stage()) continue;
      // The middle of what the object shows (a character's feet stand apart, so its origin may hit nothing).
      const rt::Rectangle b = obj->getBounds(obj.get());
      rt::Point p = obj->localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
      host.touchDown(1, p.x, p.y);
      host.touchMove(1, p.x + 30, p.y);
      host.step();
      finger = {p.x + 30, p.y};
      if (!app->dragList().empty()) return true;
      host.touchUp(1, p.x + 30, p.y);
    }
    return false;
  }

  std::shared_ptr<GameApp> app;
  rt::Point finger;
};

// Times the frame painter's update after each of `runs` logic steps, and counts the updates that painted.
struct Paints {
  double ms = 0;
  int painted = 0;
  int whole = 0;
  double marksMade = 0;  // coverages made a frame, and marks laid through kept ones
  double marksLaid = 0;
};
template <class F>
Paints measurePaints(int runs, F&& logicStep, rt::FramePainter& painter, Screen& s, rt::BitmapData& frame,
                     const rt::Renderer& renderer) {
  Paints p;
  const auto made = renderer.marks().made(), laid = renderer.marks().laid();
  p.ms = benchfloor::millisecondsOfPart(runs, logicStep, [&] {
    if (!painter.update(s.host.stage(), frame).empty()) ++p.painted;
    if (painter.lastWasFull()) ++p.whole;
  });
  p.marksMade = double(renderer.marks().made() - made) / runs;
  p.marksLaid = double(renderer.marks().laid() - laid) / runs;
  return p;
}

void reportPaints(benchmark::State& state, const benchfloor::FrameFloor& floor, const char* name, const Paints& p) {
  floor.report(state, name, p.ms);
  state.counters[std::string(name) + "_painted"] = p.painted;
  state.counters[std::string(name) + "_whole"] = p.whole;
  state.counters[std::string(name) + "_marks_made"] = p.marksMade;
  state.counters[std::string(name) + "_marks_laid"] = p.marksLaid;
}

// Steps the frames of `logicStep`, each painted as the hosts paint it, and reports the logic, the paint (what
// changed) and a whole render of the frame, each beside the floor.
template <class F>
void measureFrames(benchmark::State& state, Screen& s, F&& logicStep, int paintRuns) {
  rt::BitmapData frame(WIDTH, HEIGHT);
  rt::Renderer renderer;
  rt::FramePainter painter(renderer);
  painter.update(s.host.stage(), frame);
  for (auto _ : state) {
    logicStep();
    painter.update(s.host.stage(), frame);
  }
  const benchfloor::FrameFloor floor(WIDTH, HEIGHT);
  floor.reportFloor(state);
  floor.report(state, "logic", millisecondsPerRun(50, logicStep));
  reportPaints(state, floor, "paint", measurePaints(paintRuns, logicStep, painter, s, frame, renderer));
  floor.report(state, "render", millisecondsPerRun(20, [&] { renderer.renderFrame(s.host.stage(), frame); }));
  state.counters["marks_kept_MiB"] = double(renderer.marks().bytesKept()) / (1 << 20);
  floor.report(state, "clear", millisecondsPerRun(50, [&] { frame.fillRect(frame.rect(), 0); }));
}

void measureDragFrames(benchmark::State& state, Screen& s) {
  double dx = 12;
  measureFrames(
      state, s,
      [&] {
        s.finger.x += dx;
        if (s.finger.x > 1300 || s.finger.x < 600) dx = -dx;
        s.host.touchMove(1, s.finger.x, s.finger.y);
        s.host.step();
      },
      50);
  // The hall's records without the one being dragged (a drag takes its object off the hall's list).
  state.counters["records"] = static_cast<double>(s.app->curStore()->sceneItems().size());
  state.counters["dragging"] = static_cast<double>(s.app->dragList().size());
}

void BM_BusiestHallFrameWithADrag(benchmark::State& state) {
  Screen s;
  if (!s.app->curStore() || !s.startDrag()) {
    state.SkipWithError("no drag could be started in the industrial hall");
    return;
  }
  measureDragFrames(state, s);
}
BENCHMARK(BM_BusiestHallFrameWithADrag)->Unit(benchmark::kMillisecond);

void BM_BusiestHallTwentyCharactersOneDragged(benchmark::State& state) {
  Screen s;
  if (s.app->curStore()) s.standAllCharacters();
  if (!s.startDrag(true)) {
    state.SkipWithError("no character could be dragged in the industrial hall");
    return;
  }
  measureDragFrames(state, s);
  int shown = 0;
  for (int n = 1; n <= ui::PersonPanel::PERSON_COUNT; ++n)
    if (auto p = ui::PersonPanel::getInstance()->getPerson(n); p && p->stage()) ++shown;
  state.counters["characters_on_screen"] = shown;
  if (const char* out = std::getenv("BENCH_FRAME_PNG")) {
    rt::BitmapData frame(WIDTH, HEIGHT);
    rt::Renderer().renderFrame(s.host.stage(), frame);
    frame.writePng(out);
  }
}
BENCHMARK(BM_BusiestHallTwentyCharactersOneDragged)->Unit(benchmark::kMillisecond);

// The busiest hall left alone once its entrance has ended: the frames go on, nothing that draws changes.
void BM_BusiestHallIdle(benchmark::State& state) {
  Screen s;
  for (int i = 0; i < 120; ++i) s.host.step();
  measureFrames(
      state, s, [&] { s.host.step(); }, 200);
}
BENCHMARK(BM_BusiestHallIdle)->Unit(benchmark::kMillisecond);

// The busiest hall scrolled sideways by a step every frame, to and fro: the whole frame changes.
void BM_BusiestHallScrolling(benchmark::State& state) {
  Screen s;
  for (int i = 0; i < 30; ++i) s.host.step();
  double dx = -24;
  int steps = 0;
  measureFrames(
      state, s,
      [&] {
        if (++steps % 20 == 0) dx = -dx;
        s.app->scroller()->hardStep(dx);
        s.host.step();
      },
      200);
}
BENCHMARK(BM_BusiestHallScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
