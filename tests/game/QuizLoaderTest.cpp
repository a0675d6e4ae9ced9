// The game screen and the quiz module: loaded once, on the frame after the first start, from the library folder;
// its single instances are the game's; a missing, broken or mismatched library leaves "QA" without effect for
// the whole run, said once.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "game/GameScreenFixture.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/QuizLoader.h"
#include "game/controller/RateController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/CrossPromo.h"
#include "game/vo/RewardData.h"
#include "runtime/Library.h"

namespace {

using screentest::ScreenHost;

// A board's tap as it reaches the game screen: "QA" {idx} rising from the hall.
void sendQA(ScreenHost& s, int idx) {
  // The caller must have entered a hall, because curStore() is used without a check. The last
  // argument makes the event bubble, which is how it gets from the hall to the game screen.
  events::ExEvent e(events::msg::QA, core::Record().set("idx", idx), true);
  s.app->curStore()->dispatchEvent(e);
}

bool pageOpen(ScreenHost& s) {
  const QuizLoader* q = s.app->quiz();
  // A loaded module is not enough: the page counts as open only while its root is a child of the
  // game screen.
  return q && q->root() && q->root()->parent() == s.app;
}

TEST(QuizLoader, TheModuleLoadsFromBesideTheCoreLibrary) {
  ScreenHost s;
  s.enter(1);
  const QuizLoader* quiz = s.app->quiz();
  ASSERT_NE(quiz, nullptr);
  // enter() stepped frames: the load asked for at the start has completed by now.
  ASSERT_EQ(quiz->state(), QuizLoader::State::Ready);
  // The path only says where the library is expected; the next check makes sure a file is really
  // there.
  EXPECT_EQ(QuizLoader::installedLibrary().parent_path(), platform::installLibraryFolder());
  EXPECT_TRUE(std::filesystem::exists(QuizLoader::installedLibrary())) << "built beside the core library";
}

TEST(QuizLoader, QAIsIgnoredUntilTheLoadCompletes) {
  ScreenHost s;
  // The first start asked for the load; no frame has run yet.
  ASSERT_EQ(s.app->quiz()->state(), QuizLoader::State::Loading);
  events::ExEvent early(events::msg::QA, core::Record().set("idx", 3), true);
  // No hall is entered yet, so the event rises from the selection page instead. It is dropped and
  // not queued: the page is still closed here, and a new request is sent once the module is ready.
  s.app->selectPage()->dispatchEvent(early);
  EXPECT_FALSE(pageOpen(s));
  s.enter(1);
  ASSERT_EQ(s.app->quiz()->state(), QuizLoader::State::Ready);
  sendQA(s, 3);
  EXPECT_TRUE(pageOpen(s));
  EXPECT_FALSE(ui::CrossPromo::getInstance()->visible()) << "the button bar hides under the quiz";
}

TEST(QuizLoader, TheModuleAddsItsClassesAndReplacesNoNameTheGameHas) {
  ScreenHost s;  // the load is asked for, not yet done
  struct GameStar : rt::MovieClip {};
  // Registered before any frame runs, so the name is already taken when the module adds its
  // classes. The type is local to this test, so the cast below succeeds only if the game's own
  // factory made the object.
  rt::Library::instance().registerClass("RightStarAni", [] { return rt::makeObject<GameStar>(); });
  s.enter(1);
  ASSERT_EQ(s.app->quiz()->state(), QuizLoader::State::Ready);
  EXPECT_NE(std::dynamic_pointer_cast<GameStar>(rt::Library::instance().create("RightStarAni")), nullptr);
  for (const char* name : {"QA", "QuizLangClip", "quiz.CountText"}) EXPECT_TRUE(rt::Library::instance().hasClass(name));
}

TEST(QuizLoader, TheModuleReachesTheGamesOwnSingleInstances) {
  ScreenHost s;
  s.enter(1);
  void* handle = s.app->quiz()->handle();
  ASSERT_NE(handle, nullptr);
  // dlsym returns an untyped pointer, so this signature has to match the module's function by
  // hand. It fills the array with addresses and returns how many there are.
  auto instances = reinterpret_cast<int (*)(const void**, int)>(dlsym(handle, QUIZ_INSTANCES_SYMBOL));
  ASSERT_NE(instances, nullptr);
  const void* inModule[static_cast<int>(QuizInstance::Count)] = {};
  // An equal count shows that the game and the module agree on the length of the list before the
  // entries are compared.
  ASSERT_EQ(instances(inModule, static_cast<int>(QuizInstance::Count)), static_cast<int>(QuizInstance::Count));
  // The entries follow the order of QuizInstance, since the two lists are compared by index. A new
  // enumerator needs an entry here and in names, because the loop runs up to Count.
  const void* inGame[] = {
      controller::sound::SoundCtrller::getInstance().get(),
      controller::ScreenSolution::getInstance().get(),
      vo::RewardData::getInstance().get(),
      LogApp::getInstance().get(),
      controller::RateController::getInstance().get(),
      &MouseTouch::reflectObj(),
      &rt::Library::instance(),
  };
  const char* names[] = {"sound controller", "screen model", "medal record",  "analytics",
                         "rating prompt",    "touch input",  "class registry"};
  for (int i = 0; i < static_cast<int>(QuizInstance::Count); ++i) {
    SCOPED_TRACE(names[i]);
    // Equal addresses mean one shared object; a module with its own copy of a singleton would give
    // another address.
    EXPECT_EQ(inModule[i], inGame[i]);
  }
}

TEST(QuizLoader, AModuleThatCannotRunLeavesQAWithoutEffectForTheRunSaidOnce) {
  const std::filesystem::path notLibrary = gametest::freshDir("quiz-bad") / "libmuseum_quiz.so";
  gametest::writeFile(notLibrary, "this is no shared library");
  struct Case {
    const char* what;
    std::filesystem::path library;
    // Text that the single failure line must contain, so that each case fails for its own reason
    // and not for another.
    const char* why;
  } cases[] = {
      {"a missing library", gametest::freshDir("quiz-none") / "libmuseum_quiz.so", "could not open"},
      {"a file that is no library", notLibrary, "could not open"},
      {"a library whose start fails", MUSEUM_BROKEN_MODULE, "no museum_quiz_abi"},
      {"a module of the other build", MUSEUM_QUIZ_OTHER_FLAGS, "build, the game is"},
      {"a module of an older interface", MUSEUM_QUIZ_OLD_VERSION, "interface 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set up before the host, so that nothing the loader says is missed.
    gametest::TraceCapture trace;
    gametest::GameOptions o;
    o.quizLibrary = c.library;
    ScreenHost s(true, o);
    s.enter(1);
    EXPECT_EQ(s.app->quiz()->state(), QuizLoader::State::Failed);
    ASSERT_EQ(trace.countContaining("[QuizLoader]"), 1u);
    for (const auto& line : trace.lines) {
      if (line.find("[QuizLoader]") != std::string::npos) {
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
      }
    }
    // Requests, a frame, and a change of hall are all chances to try the load again or to repeat
    // the message; the state of the page and the count of 1 below rule out both.
    for (int idx : {1, 12, 27}) sendQA(s, idx);
    s.g.host.step();
    s.leave();
    s.enter(2);
    sendQA(s, 5);
    EXPECT_FALSE(pageOpen(s));
    EXPECT_EQ(trace.countContaining("[QuizLoader]"), 1u) << "one line for the whole run";
    // An open page would hide the button bar, so a visible bar shows that the failed module left
    // the screen alone.
    EXPECT_TRUE(ui::CrossPromo::getInstance()->visible());
  }
  // The refused modules were never started.
  for (const char* path : {MUSEUM_QUIZ_OTHER_FLAGS, MUSEUM_QUIZ_OLD_VERSION}) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the test cannot
    // load it by itself. The handle adds a reference, which dlclose gives back.
    void* h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr) << path;
    auto started = reinterpret_cast<int (*)()>(dlsym(h, "abi_module_started"));
    // Zero means the loader opened the library and refused it without calling its start.
    EXPECT_EQ(started(), 0) << path;
    dlclose(h);
  }
}

TEST(QuizLoader, QAWhileThePageIsOpenOrForNoExhibitIsIgnored) {
  ScreenHost s;
  s.enter(1);
  // 0 and 28 lie just outside the exhibit numbers, and -1 is a negative one.
  for (int idx : {0, 28, -1}) {
    sendQA(s, idx);
    EXPECT_FALSE(pageOpen(s)) << idx;
  }
  sendQA(s, 4);
  ASSERT_TRUE(pageOpen(s));
  // Counted with the page open, so a second page or a second adding of the root would change it.
  const int children = s.app->numChildren();
  sendQA(s, 9);
  EXPECT_EQ(s.app->numChildren(), children);
  // The last child is drawn above the others, so the root has to stay there.
  EXPECT_EQ(s.app->getChildAt(s.app->numChildren() - 1), s.app->quiz()->root()) << "the page stays on top";
}

TEST(QuizLoader, NothingUnderTheOpenPageTakesATouch) {
  // The design's own shape, a wider one and a narrower one: width to height is about 1.78, 2.37
  // and 1.33.
  for (auto size : {std::pair{1920, 1080}, std::pair{2560, 1080}, std::pair{1440, 1080}}) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    gametest::GameOptions o;
    o.width = size.first;
    o.height = size.second;
    ScreenHost s(true, o);
    s.enter(1);
    sendQA(s, 2);
    const double w = size.first, h = size.second;
    // A point just inside each corner and one near the middle of the bottom edge, (960, 1040) at
    // 1920 x 1080, since a page that does not fill the screen would leave gaps at the edges first.
    for (rt::Point p : {rt::Point{1, 1}, rt::Point{w - 2, 1}, rt::Point{1, h - 2}, rt::Point{w - 2, h - 2},
                        rt::Point{w / 2, h - 40}}) {
      // The object a touch at this point would go to. It has to exist and belong to the page; a
      // target elsewhere would mean that the touch falls through to the hall or the buttons.
      rt::DisplayObject* target = s.stage.findTarget(p, p);
      ASSERT_NE(target, nullptr);
      EXPECT_TRUE(s.app->quiz()->root()->asContainer()->contains(target)) << p.x << ", " << p.y;
    }
  }
}

}  // namespace
