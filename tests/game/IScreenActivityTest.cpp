#include <gtest/gtest.h>

#include <functional>

#include "game/GameApp.h"
#include "game/GameFixture.h"
#include "game/IScreenActivity.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "game/ui/StartScene.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"

namespace {

// The states as the shell and the screens count them: 0 never started, 1 started, 2 paused, 3 stopped.
constexpr unsigned UNSET = 0, STARTED = 1, PAUSED = 2, STOPPED = 3;

enum class Op { Pause, Resume, Stop, Start, Restart, Created, Tick };

void apply(IScreenActivity& screen, Op op) {
  switch (op) {
    case Op::Pause:
      screen.onPause();
      break;
    case Op::Resume:
      screen.onResume();
      break;
    case Op::Stop:
      screen.onStop();
      break;
    case Op::Start:
      screen.onStart();
      break;
    case Op::Restart:
      screen.onRestart();
      break;
    case Op::Created:
      screen.onCreated();
      break;
    case Op::Tick:
      screen.onTick(core::Record().set("dt", 42).set("factor", 1.0));
      break;
  }
}

// Every screen keeps the same life cycle: a pause only from started, a resume only from paused, a stop from any
// state, a start or a restart from any state, and nothing else moves it. The title and the game screen keep it
// with their own work added.
TEST(IScreenActivity, EveryScreenKeepsTheLifeCycleTable) {
  struct Row {
    std::vector<Op> reach;  // from a new screen to the state under test
    Op op;
    unsigned expected;
  };
  const std::vector<Op> started{Op::Start}, paused{Op::Start, Op::Pause}, stopped{Op::Start, Op::Stop};
  const Row rows[] = {
      {{}, Op::Pause, UNSET},          {{}, Op::Resume, UNSET},         {{}, Op::Stop, STOPPED},
      {{}, Op::Start, STARTED},        {{}, Op::Restart, STARTED},      {{}, Op::Tick, UNSET},
      {started, Op::Pause, PAUSED},    {started, Op::Resume, STARTED},  {started, Op::Stop, STOPPED},
      {started, Op::Start, STARTED},   {started, Op::Restart, STARTED}, {started, Op::Tick, STARTED},
      {started, Op::Created, STARTED}, {paused, Op::Pause, PAUSED},     {paused, Op::Resume, STARTED},
      {paused, Op::Stop, STOPPED},     {paused, Op::Start, STARTED},    {paused, Op::Restart, STARTED},
      {paused, Op::Tick, PAUSED},      {stopped, Op::Pause, STOPPED},   {stopped, Op::Resume, STOPPED},
      {stopped, Op::Stop, STOPPED},    {stopped, Op::Start, STARTED},   {stopped, Op::Restart, STARTED},
      {stopped, Op::Tick, STOPPED},
  };
  struct Screen {
    const char* name;
    std::function<std::shared_ptr<IScreenActivity>()> make;
  };
  const Screen screens[] = {
      {"the base", [] { return rt::makeObject<IScreenActivity>("test.Screen"); }},
      {"the title", [] { return rt::Library::instance().createAs<ui::StartScene>("ui.StartScene"); }},
      {"the game screen", [] { return GameApp::getInstance(); }},
  };
  for (const Screen& kind : screens) {
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const Row& row = rows[i];
      SCOPED_TRACE(std::string(kind.name) + ", row " + std::to_string(i));
      gametest::GameHost g({}, "activity");
      MouseTouch::init();
      vo::GameData::stage() = g.host.stagePtr();
      core::Ticker::getInstance()->init(g.host.stagePtr());
      controller::ScreenSolution::getInstance()->update(1920, 1080);
      auto screen = kind.make();
      ASSERT_TRUE(screen);
      g.host.stage().addChild(screen);
      EXPECT_EQ(screen->getState(), UNSET);
      for (Op op : row.reach) apply(*screen, op);
      apply(*screen, row.op);
      EXPECT_EQ(screen->getState(), row.expected);
      g.host.stage().removeChildren();
      vo::GameData::stage() = nullptr;
    }
  }
}

}  // namespace
