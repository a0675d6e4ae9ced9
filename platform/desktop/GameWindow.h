// The window's game loop: the window's size and pointers go to the stage, and each window frame steps the stage
// on the foreground clock while the app is in the foreground, and paints it always.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/ForegroundClock.h"
#include "runtime/Stage.h"
#include "runtime/render/FramePainter.h"
#include "runtime/render/Renderer.h"

namespace platform {

class GameWindow : public WindowClient {
 public:
  // `onActive` hears the app come to the foreground (true) and leave it (false).
  GameWindow(rt::Stage& stage, std::shared_ptr<ForegroundClock> clock, std::function<void(bool)> onActive,
             rt::Argb background);

  void resize(int width, int height) override { stage_.setSize(width, height); }
  void pointerDown(int id, double x, double y) override { stage_.pointerDown(id, x, y, kind(id)); }
  void pointerMove(int id, double x, double y) override { stage_.pointerMove(id, x, y, kind(id)); }
  void pointerUp(int id, double x, double y) override { stage_.pointerUp(id, x, y, kind(id)); }
  void activate() override;
  void deactivate() override;
  void frame(rt::BitmapData& target) override;
  const std::vector<rt::Rectangle>* repainted() const override { return &repainted_; }

 private:
  static rt::PointerKind kind(int id) { return id == MOUSE_ID ? rt::PointerKind::Mouse : rt::PointerKind::Touch; }

  rt::Stage& stage_;
  std::shared_ptr<ForegroundClock> clock_;
  std::function<void(bool)> onActive_;
  rt::Argb background_;
  rt::Renderer renderer_;
  rt::FramePainter painter_;
  std::vector<rt::Rectangle> repainted_;
  bool active_ = true;
};

}  // namespace platform
