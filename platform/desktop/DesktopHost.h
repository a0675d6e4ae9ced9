// The desktop window: an SDL2 window whose drawable pixels are the stage, the device's mouse and fingers handed
// on with their ids, focus and minimising as deactivation, and a frame loop at the content's frame rate that
// presents the runtime's picture through a streaming texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/PointerEvent.h"
#include "runtime/render/BitmapData.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  double frameRate = 24;
  std::string title = "Museum";
  // When set, the frame shown after this many seconds is saved to screenshotPath and the window closes.
  std::string screenshotPath;
  double screenshotAfterSeconds = 0;
};

// What the window drives. Points are in drawable pixels, the stage's own units.
class WindowClient {
 public:
  // The mouse's pointer id; fingers get 1, 2, ... in the order they touch, an id being free again once lifted.
  static constexpr int MOUSE_ID = rt::MOUSE_POINTER_ID;

  virtual ~WindowClient() = default;
  virtual void resize(int width, int height) = 0;
  virtual void pointerDown(int id, double x, double y) = 0;
  // The mouse moves with no button held too (for roll over and out); fingers only move while down.
  virtual void pointerMove(int id, double x, double y) = 0;
  virtual void pointerUp(int id, double x, double y) = 0;
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  // Steps one frame and paints it into `target`, which has the stage's size and holds the frame painted before.
  virtual void frame(rt::BitmapData& target) = 0;
  // The parts of the target that the last frame repainted, which are all the window uploads and presents (none:
  // the window shows what it showed); null when the whole frame may have changed.
  virtual const std::vector<rt::Rectangle>* repainted() const { return nullptr; }
};

class DesktopHost {
 public:
  explicit DesktopHost(WindowOptions options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Opens the window; false when there is no display to open it on (also when SDL could only offer a driver
  // that shows nothing), with error() saying why.
  bool open();
  const std::string& error() const { return error_; }
  // Runs frames until the window is closed or quit() is called. Returns the process exit code.
  int run(WindowClient& client);
  void quit() { running_ = false; }

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }

 private:
  void handle(const SDL_Event& e, WindowClient& client);
  void refreshDrawableSize(WindowClient& client);
  void setActive(bool active, WindowClient& client);
  int fingerId(std::int64_t sdlFinger, bool pressing);
  // Uploads the parts of the frame (all of it when null) and shows the frame.
  void present(const std::vector<rt::Rectangle>* parts);

  WindowOptions options_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<rt::BitmapData> frame_;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  bool running_ = false;
  bool exposed_ = false;
  bool active_ = true;
  bool sdlStarted_ = false;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace platform
