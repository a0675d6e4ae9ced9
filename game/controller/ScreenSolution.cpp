/*
 * Derives the screen's scales and offsets from the stage size in update, which the banner methods
 * run again after changing the top band, and maps screen corners into a container's space.
 */
#include "game/controller/ScreenSolution.h"

#include <algorithm>

#include "game/core/Env.h"
#include "game/core/Singletons.h"

namespace controller {

std::shared_ptr<ScreenSolution> ScreenSolution::getInstance() {
  return core::Singletons::get<ScreenSolution>();
}

// The derived fields keep their values until the next update.
void ScreenSolution::init(double designW, double designH) {
  sw = designW;
  sh = designH;
  dragOffsetY = 0;
  yPlaceHolder = 0;
}

void ScreenSolution::update(double w, double h) {
  curW = w;
  curH = h;
  ratio_ = curH / curW;
  // The smaller ratio makes the whole design fit. On 2048 x 1536 it is min(1.067, 1.422) = 1.067,
  // which leaves yOffset = (1536 - 1152) / 2 = 192 without a band.
  scale = std::min(curW / DESIGN_W, curH / DESIGN_H);
  xOffset = (curW - sw * scale) / 2;
  yOffset = yPlaceHolder + (curH - yPlaceHolder - sh * scale) / 2;
  scaleX = curW / sw;
  scaleY = curH / sh;
  maxScale = std::max(scaleX, scaleY);
  minScale = std::min(scaleX, scaleY);
  isPad = ratio_ > 0.7;
  // Set before the broadcast, so that the first listeners already see the lift of this screen.
  dragOffsetY = -std::max(core::env().device.dpi / 72 - 1, 0.0) * 20;
  listener.broadcast(events::msg::RESIZE);
}

rt::Point ScreenSolution::getTopLeft(const rt::DisplayObject& c, bool calcAds) const {
  return toSpace(c, 0, calcAds ? yPlaceHolder : 0);
}

rt::Point ScreenSolution::getTopRight(const rt::DisplayObject& c) const {
  return toSpace(c, curW, 0);
}

rt::Point ScreenSolution::getBottomLeft(const rt::DisplayObject& c) const {
  return toSpace(c, 0, curH);
}

rt::Point ScreenSolution::getBottomRight(const rt::DisplayObject& c) const {
  return toSpace(c, curW, curH);
}

rt::Rectangle ScreenSolution::getViewport(const rt::DisplayObject& c) const {
  // Two opposite corners suffice as long as the container is not rotated against the stage.
  const rt::Point tl = getTopLeft(c), br = getBottomRight(c);
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

void ScreenSolution::onBannerReceived(double w, double h) {
  // The banner keeps its proportions: 320 x 50 on a 1920 wide screen reserves 300, so `w` must not
  // be zero.
  yPlaceHolder = curW / w * h;
  update(curW, curH);
}

void ScreenSolution::onBannerRemoved() {
  yPlaceHolder = 0;
  update(curW, curH);
}

}  // namespace controller
