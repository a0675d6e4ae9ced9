// The one model of the current screen. Every screen is drawn for a design size of 1920 x 1080; this turns the stage
// size into the fit factor, the offsets of the centred design and the per-axis stretch, tells its listeners on
// "RESIZE" when the size changes, gives the lift of a dragged object above the finger, and converts the screen's
// corners into the space of any container. Every field holds a value from creation on (the design size's), and
// all of them, the drag lift included, are current when the "RESIZE" listeners run.
#pragma once

#include <memory>

#include "game/core/Channel.h"
#include "game/events/Messages.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace controller {

class ScreenSolution : public core::Channel {
 public:
  static constexpr double DESIGN_W = 1920;
  static constexpr double DESIGN_H = 1080;

  ScreenSolution() : core::Channel(events::msg::RESIZE) {}
  static std::shared_ptr<ScreenSolution> getInstance();

  // Stores the design size; clears the drag lift and the top band.
  void init(double designW, double designH);
  // Recomputes every field from the stage size, then broadcasts "RESIZE".
  void update(double w, double h);

  // The screen's corners in `c`'s space; getTopLeft with calcAds gives the point below the top band.
  rt::Point getTopLeft(const rt::DisplayObject& c, bool calcAds = false) const;
  rt::Point getTopRight(const rt::DisplayObject& c) const;
  rt::Point getBottomLeft(const rt::DisplayObject& c) const;
  rt::Point getBottomRight(const rt::DisplayObject& c) const;
  // The whole visible screen (the band included) in `c`'s space.
  rt::Rectangle getViewport(const rt::DisplayObject& c) const;

  // A banner of w x h stretched to the screen's width reserves a band at the top.
  void onBannerReceived(double w, double h);
  void onBannerRemoved();

  double sw = DESIGN_W, sh = DESIGN_H;
  double curW = DESIGN_W, curH = DESIGN_H;
  double scale = 1;
  double xOffset = 0, yOffset = 0;
  double scaleX = 1, scaleY = 1;
  double maxScale = 1, minScale = 1;
  bool isPad = false;
  double dragOffsetY = 0;
  double yPlaceHolder = 0;

 private:
  static rt::Point toSpace(const rt::DisplayObject& c, double x, double y) { return c.globalToLocal({x, y}); }
  double ratio_ = DESIGN_H / DESIGN_W;
};

}  // namespace controller
