// The quiz on its own, for trying it without the museum: the quiz module loaded as the game loads it, its page
// straight under the display root, showing the knights (exhibit 12) unless told another. It runs headless and
// can replay a player script and take a screenshot, like the game. It carries no analytics keys.
//
//   museum-quiz [--exhibit N] [--size WxH] [--script FILE] [--screenshot FILE] [--set key=value]...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/QuizLoader.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/RunEnv.h"
#include "game/core/Singletons.h"
#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/Player.h"
#include "runtime/host/PlayerScript.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int STANDALONE_EXHIBIT = 12;
constexpr int LOAD_FRAMES = 5;

int usage() {
  std::fprintf(stderr,
               "usage: museum-quiz [--exhibit 1..27] [--size WxH] [--script FILE] [--screenshot FILE] "
               "[--set key=value]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int exhibit = STANDALONE_EXHIBIT, width = 1280, height = 720;
  std::string script, screenshot;
  std::vector<std::string> settings;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    std::string v = argv[++i];
    if (a == "--exhibit") {
      exhibit = std::atoi(v.c_str());
      if (exhibit < 1 || exhibit > 27) return usage();
    } else if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return usage();
    } else if (a == "--script") {
      script = v;
    } else if (a == "--screenshot") {
      screenshot = v;
    } else if (a == "--set") {
      settings.insert(settings.end(), {"--set", v});
    } else {
      return usage();
    }
  }
  std::vector<rt::PlayerStep> steps;
  std::string error;
  if (!script.empty() && !rt::loadPlayerScript(script, steps, error)) {
    std::fprintf(stderr, "[museum-quiz] %s\n", error.c_str());
    return 1;
  }

  rt::setTraceLevel(rt::TraceLevel::Info);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "museum-quiz-alone";
  std::filesystem::create_directories(folder);
  rt::HeadlessHost host(width, height, 24);
  int code = 0;
  {
    auto& lib = rt::Library::instance();
    lib.setContentRoot(MUSEUM_CONTENT_DIR);
    lib.loadSymbolFolder("symbols");
    core::EnvOptions options = core::EnvOptions::isolated(MUSEUM_CONTENT_DIR, folder);
    options.args = settings;
    options.multitouch = true;  // the headless host is a touch screen
    core::RunEnv env(host.stagePtr(), host.sharedClock(), options);
    MouseTouch::init();
    core::Ticker::getInstance()->init(host.stagePtr(), 24);
    auto screen = controller::ScreenSolution::getInstance();
    screen->init(controller::ScreenSolution::DESIGN_W, controller::ScreenSolution::DESIGN_H);
    screen->update(width, height);

    env.env().modules->loadContent("sound", [](const platform::ModuleResult& r) {
      if (r.ok()) core::env().sound->addLibrary(platform::SoundLibrary::fromModule(*r.module));
    });
    QuizLoader quiz;
    quiz.begin();
    host.step(LOAD_FRAMES);
    if (quiz.state() != QuizLoader::State::Ready) {
      std::fprintf(stderr, "[museum-quiz] the quiz module did not load\n");
      code = 1;
    } else {
      host.stage().addChild(quiz.root());
      // Alone, a closed page opens its exhibit again, so that it can be played once more.
      IQuizPage* page = quiz.page();
      quiz.root()->addEventListener(events::msg::QA_QUIT, [page, exhibit](rt::Event&) { page->show(exhibit); });
      page->show(exhibit);
      rt::Renderer renderer;
      rt::Player player(host, renderer, 0xFF000000);
      if (!steps.empty() && !player.run(steps, error)) {
        std::fprintf(stderr, "[museum-quiz] %s: %s\n", script.c_str(), error.c_str());
        code = 1;
      }
      if (steps.empty()) host.step(48);
      if (!screenshot.empty() && !player.screenshot(screenshot)) code = 1;
      host.stage().removeChildren();
    }
    core::Singletons::resetAll();
  }
  rt::Library::instance().reset();
  return code;
}
