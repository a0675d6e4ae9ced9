// The game's entry point. With a display it opens the window; without one (or with MUSEUM_HEADLESS set, or
// --headless, or a --script) it runs headless and writes a screenshot. Either way the game starts as on a
// device: network gate, loading screen, title.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/GameStart.h"
#include "app/Options.h"
#include "game/ui/StartScene.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameWindow.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/Player.h"

namespace {

namespace fs = std::filesystem;

constexpr rt::Argb BACKGROUND = 0xFF000000;

bool displayPresent() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return (set("DISPLAY") || set("WAYLAND_DISPLAY")) && !std::getenv("MUSEUM_HEADLESS");
}

std::string tmpRoot() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// What the host must know before the game starts: the frame rate, the window's title, how much to trace.
struct FirstLook {
  double fps = 24;
  std::string title;
  bool verbose = false;
};

FirstLook firstLook(const app::Options& o) {
  // The game reads the settings again as it starts, and traces what is wrong with them then: this look is silent.
  rt::TraceSink previous = rt::setTraceSink([](const std::string&) {});
  auto settings = platform::Settings::load({app::contentRoot(), {}, o.settingsArgs});
  rt::setTraceSink(std::move(previous));
  FirstLook look;
  look.fps = o.fps > 0 ? o.fps : std::max(1.0, settings.getNumber("app.frameRate", 24));
  look.title = settings.getString("app.name", "Museum");
  look.verbose = o.verbose || settings.getBool("app.verbose", false);
  return look;
}

// Whether the title screen is on the stage: a run that times the start-up ends on the first frame that has it.
bool titleShown(const rt::DisplayObject& o) {
  if (dynamic_cast<const ui::StartScene*>(&o)) return true;
  const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o);
  if (!c) return false;
  for (const auto& child : c->children())
    if (titleShown(*child)) return true;
  return false;
}

// The window's game loop, which closes the window once the title's first frame is shown (--quit-at-title).
class TimedWindow : public platform::GameWindow {
 public:
  TimedWindow(rt::Stage& stage, std::shared_ptr<platform::ForegroundClock> clock, std::function<void(bool)> onActive,
              platform::DesktopHost& host, bool quitAtTitle)
      : GameWindow(stage, std::move(clock), std::move(onActive), BACKGROUND),
        stage_(stage),
        host_(host),
        quitAtTitle_(quitAtTitle) {}

  void frame(rt::BitmapData& target) override {
    GameWindow::frame(target);
    // The host presents this frame before it looks whether to go on.
    if (quitAtTitle_ && titleShown(stage_)) host_.quit();
  }

 private:
  rt::Stage& stage_;
  platform::DesktopHost& host_;
  bool quitAtTitle_;
};

// Returns the exit code, or -1 with `why` when no window can be opened.
int runWindow(const app::Options& o, const FirstLook& look, std::string& why) {
  platform::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.frameRate = look.fps;
  w.title = look.title;
  w.screenshotPath = o.screenshot;
  w.screenshotAfterSeconds = o.screenshotAfter;
  // A player at the window sees the warnings only, unless asked for every line.
  if (!look.verbose) rt::setTraceLevel(rt::TraceLevel::Warning);
  // The symbols are read while the window opens; the game starts once the window is open. Should no window open,
  // the headless run reads them again at its own trace level, so that it says of the content what a headless run
  // says.
  app::SymbolLoad symbols;
  platform::DesktopHost host(w);
  if (!host.open()) {
    why = host.error();
    return -1;
  }
  auto clock = std::make_shared<platform::ForegroundClock>();
  auto stage = rt::makeObject<rt::Stage>(o.width, o.height);
  // The window's own runtime, made before the game so that what the game schedules as it starts lands in it.
  stage->setRuntime(std::make_shared<rt::Runtime>(clock));
  app::GameStart game(stage, clock,
                      {.window = true,
                       .dpi = 96,
                       .multitouch = true,
                       .args = o.settingsArgs,
                       .dataFolder = o.dataFolder,
                       .symbols = &symbols});
  stage->setFrameRate(w.frameRate);
  game.addRoot();
  TimedWindow client(
      *stage, clock, [&game](bool active) { game.setActive(active); }, host, o.quitAtTitle);
  return host.run(client);
}

// Headless frames run as fast as they can, on the manual clock; the game's replies from the stand-in service
// travel in real time, so each frame leaves them a moment to arrive.
class ReplyPause : public rt::FrameScheduler {
 public:
  void advance(double) override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

// A headless run's stores, unless --data names a folder: a fresh folder of its own, gone when the run ends, so that
// screenshots and scripts never count a launch of the player's game or change its stores.
class RunFolder {
 public:
  explicit RunFolder(const fs::path& named) : path_(named) {
    if (!path_.empty()) return;
    std::string pattern = tmpRoot() + "/museum-run-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = made_ = pattern;
  }
  ~RunFolder() {
    std::error_code ec;
    if (!made_.empty()) fs::remove_all(made_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_, made_;
};

int runHeadless(const app::Options& o, const FirstLook& look, const std::vector<rt::PlayerStep>& steps) {
  rt::setTraceLevel(rt::TraceLevel::Info);
  RunFolder data(o.dataFolder);
  if (data.path().empty()) {
    std::fprintf(stderr, "[museum] no temporary folder could be made under %s for the run's stores\n",
                 tmpRoot().c_str());
    return 1;
  }
  rt::HeadlessHost host(o.width, o.height, look.fps);
  ReplyPause pause;
  rt::FrameSubscription pausing = host.stage().addFrameScheduler(pause);
  int code = 0;
  {
    // The headless host delivers fingers as well as the mouse, so finger scripts play as on a touch screen.
    app::GameStart game(
        host.stagePtr(), host.sharedClock(),
        {.window = false, .dpi = 72, .multitouch = true, .args = o.settingsArgs, .dataFolder = data.path()});
    game.addRoot();
    rt::Renderer renderer;
    rt::Player player(host, renderer, BACKGROUND);
    std::string path = o.screenshot;
    bool shoot = true;
    if (!o.script.empty()) {
      std::string error;
      if (!player.run(steps, error)) {
        std::fprintf(stderr, "[museum] %s: %s\n", o.script.c_str(), error.c_str());
        code = 1;
      }
      shoot = code == 0 && !o.screenshot.empty();
    } else if (o.quitAtTitle) {
      int frames = 0;
      while (frames < o.frames && !titleShown(host.stage())) {
        host.step();
        ++frames;
      }
      if (!titleShown(host.stage())) {
        std::fprintf(stderr, "[museum] the title was not shown within %d frames\n", o.frames);
        code = 1;
      }
    } else {
      host.step(o.frames);
    }
    if (shoot) {
      if (path.empty()) path = tmpRoot() + "/museum-screenshot.png";
      if (player.screenshot(path))
        std::printf("headless run: screenshot written to %s\n", path.c_str());
      else
        code = 1;
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  std::string error;
  switch (app::parseOptions(argc, argv, o, error)) {
    case app::Parsed::Help:
      std::fputs(app::USAGE, stdout);
      return 0;
    case app::Parsed::Version:
      std::printf("museum %s\n", MUSEUM_VERSION);
      return 0;
    case app::Parsed::Refused:
      std::fprintf(stderr, "museum: %s\nTry 'museum --help' for the options.\n", error.c_str());
      return 2;
    case app::Parsed::Run:
      break;
  }
  // A script is read whole before anything starts: a bad one costs no start-up.
  std::vector<rt::PlayerStep> steps;
  if (!o.script.empty() && !rt::loadPlayerScript(o.script, steps, error)) {
    std::fprintf(stderr, "[museum] %s: %s\n", o.script.c_str(), error.c_str());
    return 1;
  }
  const FirstLook look = firstLook(o);
  if (!o.headless && o.script.empty() && displayPresent()) {
    std::string why;
    int code = runWindow(o, look, why);
    if (code >= 0) return code;
    std::fprintf(stderr, "[museum] no window: %s; running headless\n", why.c_str());
  }
  return runHeadless(o, look, steps);
}
