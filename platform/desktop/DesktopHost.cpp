#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/Trace.h"

namespace platform {

namespace {
constexpr const char* TRACE_NAME = "platform.desktop.DesktopHost";
// Behind by more than this many frames (a stall, a breakpoint), the loop starts counting afresh instead of racing.
constexpr double MAX_FRAMES_BEHIND = 3;
}  // namespace

DesktopHost::DesktopHost(WindowOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() {
  frame_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// SDL's drivers that show nothing. SDL falls back to them when no display can be reached, and the game would then
// run unseen for ever; they count only when SDL_VIDEODRIVER asks for them by name (as the host's tests do).
bool showsNothing(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy";
}

bool askedFor(const std::string& driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!asked) return false;
  std::string list = asked;
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = std::min(list.find(',', start), list.size());
    if (list.compare(start, end - start, driver) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string displayNamed() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = SDL_getenv(name);
    if (v && *v) named += std::string(named.empty() ? "" : ", ") + name + "=" + v;
  }
  return named.empty() ? "no display named" : named;
}
}  // namespace

bool DesktopHost::open() {
  // Fingers arrive as fingers only: no mouse made up from touches, no touches made up from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Unless asked for a driver, SDL tries only the window systems the environment names, in the order a desktop
  // prefers them.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* x11 = SDL_getenv("DISPLAY");
    std::string drivers = wayland && *wayland ? "wayland" : "";
    if (x11 && *x11) drivers += drivers.empty() ? "x11" : ",x11";
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = "the display cannot be reached (" + displayNamed() + ": " + SDL_GetError() + ")";
    return false;
  }
  sdlStarted_ = true;
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  if (showsNothing(driver) && !askedFor(driver)) {
    error_ = "the display cannot be reached (" + displayNamed() + ")";
    return false;
  }
  // The frame is painted on the processor and only copied to the screen, so on X11 SDL's software renderer,
  // writing straight into the window's shared-memory picture, shows it as well as a GL context does, opens in a
  // millisecond instead of the tenth of a second a GL driver takes to load, and costs less per frame where GL is
  // itself drawn in software. SDL_RENDER_DRIVER still picks another. Other window systems keep SDL's choice
  // (Wayland's high-density drawable needs it).
  if (driver == "x11" && !SDL_getenv("SDL_RENDER_DRIVER")) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error_ = std::string("the window cannot be made (") + SDL_GetError() + ")";
    return false;
  }
  return true;
}

void DesktopHost::refreshDrawableSize(WindowClient& client) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  w = std::max(1, w);
  h = std::max(1, h);
  if (frame_ && w == drawableWidth_ && h == drawableHeight_) return;
  drawableWidth_ = w;
  drawableHeight_ = h;
  // The picture and the texture are made again only when the size changes, never per frame.
  frame_ = std::make_unique<rt::BitmapData>(w, h, 0xFF000000);
  if (texture_) SDL_DestroyTexture(texture_);
  // Premultiplied ARGB32 is Cairo's layout in memory; it is copied as it is onto an opaque screen.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  client.resize(w, h);
}

void DesktopHost::setActive(bool active, WindowClient& client) {
  if (active == active_) return;
  active_ = active;
  if (active)
    client.activate();
  else
    client.deactivate();
}

int DesktopHost::fingerId(std::int64_t sdlFinger, bool pressing) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!pressing) return -1;
  int id = 1;  // the lowest id no finger holds now
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void DesktopHost::handle(const SDL_Event& e, WindowClient& client) {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // Mouse points come in window units; the stage counts drawable pixels (they differ on high-density screens).
  double sx = double(drawableWidth_) / std::max(1, windowW), sy = double(drawableHeight_) / std::max(1, windowH);
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          refreshDrawableSize(client);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          exposed_ = true;  // the texture holds the whole frame: show it again
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false, client);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setActive(true, client);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        client.pointerDown(WindowClient::MOUSE_ID, e.button.x * sx, e.button.y * sy);
      else
        client.pointerUp(WindowClient::MOUSE_ID, e.button.x * sx, e.button.y * sy);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      client.pointerMove(WindowClient::MOUSE_ID, e.motion.x * sx, e.motion.y * sy);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      double x = e.tfinger.x * drawableWidth_, y = e.tfinger.y * drawableHeight_;
      if (e.type == SDL_FINGERDOWN) {
        client.pointerDown(id, x, y);
      } else if (e.type == SDL_FINGERMOTION) {
        client.pointerMove(id, x, y);
      } else {
        fingers_.erase(e.tfinger.fingerId);
        client.pointerUp(id, x, y);
      }
      break;
    }
    default:
      break;
  }
}

void DesktopHost::present(const std::vector<rt::Rectangle>* parts) {
  const std::uint32_t* pixels = frame_->pixels();
  if (!parts) {
    SDL_UpdateTexture(texture_, nullptr, pixels, frame_->stride());
  } else {
    for (const rt::Rectangle& r : *parts) {
      SDL_Rect rect{int(r.x), int(r.y), int(r.width), int(r.height)};
      SDL_UpdateTexture(texture_, &rect, pixels + std::size_t(rect.y) * (frame_->stride() / 4) + rect.x,
                        frame_->stride());
    }
  }
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

int DesktopHost::run(WindowClient& client) {
  if (!renderer_) return 1;
  refreshDrawableSize(client);
  const double periodMs = 1000.0 / std::max(1.0, options_.frameRate);
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
  auto nowMs = [ticksPerMs] { return double(SDL_GetPerformanceCounter()) / ticksPerMs; };
  const double startMs = nowMs();
  double nextFrameMs = startMs;
  bool screenshotDue = !options_.screenshotPath.empty();
  running_ = true;
  while (running_) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, client);
    if (!running_) break;
    double now = nowMs();
    if (now < nextFrameMs) {
      SDL_Delay(Uint32(std::max(1.0, nextFrameMs - now)));
      continue;
    }
    nextFrameMs = now - nextFrameMs > MAX_FRAMES_BEHIND * periodMs ? now + periodMs : nextFrameMs + periodMs;
    client.frame(*frame_);
    // A frame in which nothing changed is neither uploaded nor presented.
    const std::vector<rt::Rectangle>* parts = client.repainted();
    if (!parts || !parts->empty() || exposed_) present(parts);
    exposed_ = false;
    if (screenshotDue && now - startMs >= options_.screenshotAfterSeconds * 1000) {
      screenshotDue = false;
      bool saved = frame_->writePng(options_.screenshotPath);
      if (saved) rt::trace(TRACE_NAME, "window frame saved to " + options_.screenshotPath);
      return saved ? 0 : 1;
    }
  }
  return 0;
}

}  // namespace platform
