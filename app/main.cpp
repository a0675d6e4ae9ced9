// The game's entry point. With a display it opens the window; without one (or with MUSEUM_HEADLESS set, or
// --headless, or a --script) it runs headless and writes a screenshot. Either way the game starts as on a
// device: network gate, loading screen, title.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameStart.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameWindow.h"
#include "runtime/Runtime.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/Player.h"

namespace {

constexpr rt::Argb BACKGROUND = 0xFF000000;

const char* USAGE =
    "usage: museum [options]\n"
    "  --headless               run without a window even when a display is present\n"
    "  --screenshot FILE        headless: the PNG written at the end (default: $TMPDIR/museum-screenshot.png)\n"
    "                           window: save the frame shown after --screenshot-after seconds, then quit\n"
    "  --screenshot-after SECS  window: when to take the screenshot (default 2)\n"
    "  --frames N               headless: frames run before the screenshot (default 240, ten seconds)\n"
    "  --script FILE            headless: replay a player script (see app/README.md) instead\n"
    "  --size WxH               window or stage size (default 1280x720)\n"
    "  --fullscreen             window: cover the screen\n"
    "  --fps N                  frame rate (default: the settings' app.frameRate, 24)\n"
    "  --set KEY=VALUE          overrides one setting (for instance --set device.language=zh-CN)\n";

struct Options {
  bool headless = false;
  std::string screenshot;
  double screenshotAfter = 2;
  int frames = 240;
  std::string script;
  int width = 1280, height = 720;
  bool fullscreen = false;
  double fps = 0;
  std::vector<std::string> args;
};

bool parseOptions(int argc, char** argv, Options& o) {
  o.args.assign(argv, argv + argc);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot" && value(o.screenshot)) {
    } else if (a == "--script" && value(o.script)) {
    } else if (a == "--set" && value(v)) {
    } else if (a.rfind("--set=", 0) == 0) {
    } else if (a == "--screenshot-after" && value(v)) {
      o.screenshotAfter = std::atof(v.c_str());
    } else if (a == "--frames" && value(v)) {
      o.frames = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--fps" && value(v)) {
      o.fps = std::atof(v.c_str());
      if (o.fps <= 0) return false;
    } else if (a == "--size" && value(v)) {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 1 || o.height < 1) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool displayPresent() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return (set("DISPLAY") || set("WAYLAND_DISPLAY")) && !std::getenv("MUSEUM_HEADLESS");
}

double frameRate(const Options& o, const app::GameStart& game) {
  return o.fps > 0 ? o.fps : std::max(1.0, game.settings().getNumber("app.frameRate", 24));
}

int runWindow(const Options& o) {
  auto clock = std::make_shared<platform::ForegroundClock>();
  auto stage = rt::makeObject<rt::Stage>(o.width, o.height);
  // The window's own runtime, made before the game so that what the game schedules as it starts lands in it.
  stage->setRuntime(std::make_shared<rt::Runtime>(clock));
  app::GameStart game(stage, clock, {.window = true, .dpi = 96, .multitouch = true, .args = o.args});
  platform::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.frameRate = frameRate(o, game);
  w.title = game.settings().getString("app.name", "Museum");
  w.screenshotPath = o.screenshot;
  w.screenshotAfterSeconds = o.screenshotAfter;
  platform::DesktopHost host(w);
  if (!host.open()) return -1;
  stage->setFrameRate(w.frameRate);
  game.addRoot();
  platform::GameWindow client(
      *stage, clock, [&game](bool active) { game.setActive(active); }, BACKGROUND);
  return host.run(client);
}

// Headless frames run as fast as they can, on the manual clock; the game's replies from the stand-in service
// travel in real time, so each frame leaves them a moment to arrive.
class ReplyPause : public rt::FrameScheduler {
 public:
  void advance(double) override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

int runHeadless(const Options& o) {
  // The frame rate comes from the settings, which the game's start reads; a first look decides the host.
  double fps = o.fps;
  if (fps <= 0) {
    auto settings = platform::Settings::load({MUSEUM_CONTENT_DIR, {}, o.args});
    fps = std::max(1.0, settings.getNumber("app.frameRate", 24));
  }
  rt::HeadlessHost host(o.width, o.height, fps);
  ReplyPause pause;
  rt::FrameSubscription pausing = host.stage().addFrameScheduler(pause);
  int code = 0;
  {
    app::GameStart game(host.stagePtr(), host.sharedClock(),
                        {.window = false, .dpi = 72, .multitouch = false, .args = o.args});
    game.addRoot();
    rt::Renderer renderer;
    rt::Player player(host, renderer, BACKGROUND);
    std::string path = o.screenshot;
    bool shoot = true;
    if (!o.script.empty()) {
      std::ifstream in(o.script);
      std::stringstream text;
      text << in.rdbuf();
      std::vector<rt::PlayerStep> steps;
      std::string error;
      if (!in || !rt::parsePlayerScript(text.str(), steps, error) || !player.run(steps, error)) {
        std::fprintf(stderr, "[museum] %s: %s\n", o.script.c_str(), in ? error.c_str() : "cannot read");
        code = 1;
      }
      shoot = code == 0 && !o.screenshot.empty();
    } else {
      host.step(o.frames);
    }
    if (shoot) {
      if (path.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        path = std::string(tmp && *tmp ? tmp : "/tmp") + "/museum-screenshot.png";
      }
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
  Options o;
  if (!parseOptions(argc, argv, o)) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  if (!o.headless && o.script.empty() && displayPresent()) {
    int code = runWindow(o);
    if (code >= 0) return code;
    std::fprintf(stderr, "[museum] no window could be opened; running headless\n");
  }
  return runHeadless(o);
}
