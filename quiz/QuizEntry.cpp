// The quiz module's entry points (see game/QuizModule.h). The module registers its classes when the game starts it,
// never from static objects: a class the game already has keeps the game's definition, so the module adds names
// and replaces none. Starting it again (after the game's library was reset) registers again.
#include <memory>
#include <utility>

#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/QuizModule.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/vo/RewardData.h"
#include "quiz/QA.h"
#include "quiz/QuizClips.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace {

constexpr QuizModuleAbi MODULE_ABI{QUIZ_ABI_VERSION, compiledQuizFlags()};

template <class T>
void add(const char* name) {
  auto& lib = rt::Library::instance();
  if (lib.hasClass(name)) {
    rt::trace(QUIZ_PAGE, std::string("the game already has ") + name + ", kept");
    return;
  }
  lib.registerClass(name, [] { return std::make_shared<T>(); });
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const QuizModuleAbi* museum_quiz_abi() {
  return &MODULE_ABI;
}

extern "C" __attribute__((visibility("default"))) int museum_module_init() {
  add<quiz::QA>(QUIZ_PAGE);
  add<quiz::RightStarAni>("RightStarAni");
  add<quiz::QuizLangClip>("QuizLangClip");
  add<quiz::CountText>("quiz.CountText");
  return 0;
}

extern "C" __attribute__((visibility("default"))) int museum_quiz_single_instances(const void** out, int capacity) {
  const void* seen[] = {
      controller::sound::SoundCtrller::getInstance().get(),
      controller::ScreenSolution::getInstance().get(),
      vo::RewardData::getInstance().get(),
      LogApp::getInstance().get(),
      controller::RateController::getInstance().get(),
      &MouseTouch::reflectObj(),
      &rt::Library::instance(),
  };
  static_assert(std::size(seen) == static_cast<std::size_t>(QuizInstance::Count));
  int n = 0;
  for (; n < capacity && n < static_cast<int>(std::size(seen)); ++n) out[n] = seen[n];
  return n;
}
