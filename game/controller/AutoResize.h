// Keeps one display object anchored to an edge of the screen and scaled with it. TYPE_AUTO keeps the object at the
// same fraction of the screen's width or height; TYPE_RELATIVE keeps its design distance to an anchor line (0 the
// left or top edge, 1920 or 1080 the right or bottom edge) at the uniform fit scale.
//
// It waits until the target is on the stage, then follows "RESIZE" until the target leaves the stage; then it is
// spent for good, even if the target comes back.
#pragma once

#include <memory>

#include "game/core/Record.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace controller {

class AutoResize : public std::enable_shared_from_this<AutoResize> {
 public:
  static constexpr int TYPE_AUTO = 1;
  static constexpr int TYPE_RELATIVE = 2;

  // Takes the design position and scale from `item`; starts at once when it is on the stage.
  static std::shared_ptr<AutoResize> create(const std::shared_ptr<rt::DisplayObject>& item);
  AutoResize(const AutoResize&) = delete;
  AutoResize& operator=(const AutoResize&) = delete;
  ~AutoResize();

  // Take effect at the next update.
  void setXPolicy(int type, double relativeX = 0);
  void setYPolicy(int type, double relativeY = 0);
  void setSPoint(double x, double y);
  void changeBaseScale(double s);
  void setAutoScale(bool b) { autoScale = b; }
  // Applies scale and position now; also the "RESIZE" callback.
  void update(core::Record& info);
  void update();
  // Stops following the screen and forgets the target.
  void destroy();

  std::shared_ptr<rt::DisplayObject> target() const { return target_.lock(); }

  double sX = 0, sY = 0;
  double baseScale = 1;
  int xType = TYPE_AUTO, yType = TYPE_AUTO;
  double rX = 0, rY = 0;
  bool autoScale = true;

 private:
  AutoResize() = default;
  void start();
  void dropTargetListeners();

  std::weak_ptr<rt::DisplayObject> target_;
  rt::ListenerId addedId_ = 0, removedId_ = 0;
  bool following_ = false;
};

}  // namespace controller
