// The game's entry point. With a display it opens the window; without one (or with MUSEUM_HEADLESS set, or
// --headless, or a --script) it runs headless and writes a screenshot. For now it shows the runtime's sample scene.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SampleScene.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/StageWindow.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Library.h"
#include "runtime/render/Player.h"

namespace {

constexpr rt::Argb BACKGROUND = 0xFFF4F1E8;

const char* USAGE =
    "usage: museum [options]\n"
    "  --headless               run without a window even when a display is present\n"
    "  --screenshot FILE        headless: the PNG written at the end (default: $TMPDIR/museum-screenshot.png)\n"
    "                           window: save the frame shown after --screenshot-after seconds, then quit\n"
    "  --screenshot-after SECS  window: when to take the screenshot (default 2)\n"
    "  --frames N               headless: frames run before the screenshot (default 24)\n"
    "  --script FILE            headless: replay a player script (see app/README.md) instead\n"
    "  --size WxH               window or stage size (default 1280x720)\n"
    "  --fullscreen             window: cover the screen\n"
    "  --fps N                  frame rate (default 24)\n";

struct Options {
  bool headless = false;
  std::string screenshot;
  double screenshotAfter = 2;
  int frames = 24;
  std::string script;
  int width = 1280, height = 720;
  bool fullscreen = false;
  double fps = 24;
};

bool parseOptions(int argc, char** argv, Options& o) {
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

// What the game shows at start; the game's own start-up will take this place.
void startScene(rt::Stage& stage) {
  rt::Library::instance().setContentRoot(MUSEUM_CONTENT_DIR);
  app::buildSampleScene(stage);
}

int runWindow(const Options& o) {
  platform::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.frameRate = o.fps;
  w.title = "Fernvale Atrium";
  w.screenshotPath = o.screenshot;
  w.screenshotAfterSeconds = o.screenshotAfter;
  platform::DesktopHost host(w);
  if (!host.open()) return -1;
  auto stage = rt::makeObject<rt::Stage>(o.width, o.height);
  stage->setFrameRate(o.fps);
  startScene(*stage);
  rt::Renderer renderer;
  platform::StageWindow client(*stage, renderer, BACKGROUND);
  return host.run(client);
}

int runHeadless(const Options& o) {
  rt::HeadlessHost host(o.width, o.height, o.fps);
  startScene(host.stage());
  rt::Renderer renderer;
  rt::Player player(host, renderer, BACKGROUND);
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<rt::PlayerStep> steps;
    std::string error;
    if (!in || !rt::parsePlayerScript(text.str(), steps, error) || !player.run(steps, error)) {
      std::fprintf(stderr, "[museum] %s: %s\n", o.script.c_str(), in ? error.c_str() : "cannot read");
      return 1;
    }
    if (o.screenshot.empty()) return 0;
  } else {
    host.step(o.frames);
  }
  std::string path = o.screenshot;
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/museum-screenshot.png";
  }
  if (!player.screenshot(path)) return 1;
  std::printf("headless run: screenshot written to %s\n", path.c_str());
  return 0;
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
