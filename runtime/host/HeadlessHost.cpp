#include "runtime/host/HeadlessHost.h"

#include <cmath>

namespace rt {

HeadlessHost::HeadlessHost(int width, int height, double frameRate)
    : clock_(std::make_shared<ManualClock>()),
      runtime_(std::make_shared<Runtime>(clock_)),
      stage_(std::make_shared<Stage>(width, height)) {
  stage_->setFrameRate(frameRate);
  stage_->setRuntime(runtime_);
}

// The stage may outlive the host (the game keeps it); its frames then step nothing of this host's runtime.
HeadlessHost::~HeadlessHost() {
  stage_->setRuntime(nullptr);
}

void HeadlessHost::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->advance(frameMs());
    stage_->advanceFrame(clock_->now());
  }
}

void HeadlessHost::stepFor(double ms) {
  // The small allowance keeps a whole number of frames (3 frames for 125 ms at 24 fps) from rounding up.
  step(static_cast<int>(std::ceil(ms / frameMs() - 1e-9)));
}

void HeadlessHost::tap(int id, double x, double y) {
  touchDown(id, x, y);
  touchUp(id, x, y);
}

void HeadlessHost::click(double x, double y) {
  mouseDown(x, y);
  mouseUp(x, y);
}

}  // namespace rt
