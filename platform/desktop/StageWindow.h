// Connects the desktop window to the runtime: the window's size, pointers and activation go to the stage, and
// each window frame steps the runtime on the monotonic clock and paints the stage.
#pragma once

#include "platform/desktop/DesktopHost.h"
#include "runtime/Clock.h"
#include "runtime/Stage.h"
#include "runtime/render/Renderer.h"

namespace platform {

class StageWindow : public WindowClient {
 public:
  StageWindow(rt::Stage& stage, rt::Renderer& renderer, rt::Argb background = 0xFFFFFFFF)
      : stage_(stage), renderer_(renderer), background_(background) {}

  void resize(int width, int height) override { stage_.setSize(width, height); }
  void pointerDown(int id, double x, double y) override { stage_.pointerDown(id, x, y, kind(id)); }
  void pointerMove(int id, double x, double y) override { stage_.pointerMove(id, x, y, kind(id)); }
  void pointerUp(int id, double x, double y) override { stage_.pointerUp(id, x, y, kind(id)); }
  void activate() override { stage_.activate(); }
  void deactivate() override { stage_.deactivate(); }
  void frame(rt::BitmapData& target) override {
    stage_.advanceFrame(clock_.now());
    renderer_.renderFrame(stage_, target, background_);
  }

 private:
  static rt::PointerKind kind(int id) { return id == MOUSE_ID ? rt::PointerKind::Mouse : rt::PointerKind::Touch; }

  rt::Stage& stage_;
  rt::Renderer& renderer_;
  rt::Argb background_;
  rt::MonotonicClock clock_;
};

}  // namespace platform
