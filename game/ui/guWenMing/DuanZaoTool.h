// The forge's carving tools (a chisel, a spade, a hammer and a punch). Dragged near the anvil while a rough stone
// lies on it, a tool swings by itself: every end of a swing shows the forging flash at the tool's striking point
// and asks the forge whether that point met the stone. Tools and forges talk through one shared hub (moveListener),
// "MOVE" {obj} on every drag move and "CHECK" {obj, pt} at every end of a swing, pt on the stage.
#pragma once

#include <memory>

#include "game/core/Listener.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/Tween.h"

namespace ui::guWenMing {

class DuanZaoTool : public base::InteractiveObj {
 public:
  static constexpr double SWING_SECONDS = 0.2;
  static constexpr const char* MOVE = "MOVE";
  static constexpr const char* CHECK = "CHECK";

  DuanZaoTool(double startAngle, double endAngle, rt::Point hitPoint);
  static std::shared_ptr<core::Listener> moveListener();

  void onCreated() override;
  void doAction(const base::ActionObj& actionObj) override;
  void startAction();
  void stopAction();
  bool isStarted() const { return isStarted_; }
  const std::shared_ptr<rt::DisplayObject>& view() const { return view_; }
  const rt::Point& hitPoint() const { return hitPoint_; }

 private:
  void swingEnded();

  bool isStarted_ = false;
  double startAngle_, endAngle_;
  rt::Point hitPoint_;
  std::shared_ptr<rt::DisplayObject> view_;
  rt::TweenRef swing_;
};

// The four tools, each with its swing and striking point.
class ChanZi : public DuanZaoTool {
 public:
  ChanZi() : DuanZaoTool(82, 43, {-64, 46}) {}
};
class DuanZaoTool2 : public DuanZaoTool {
 public:
  DuanZaoTool2() : DuanZaoTool(-67, -88, {-116, 56}) {}
};
class Hammer : public DuanZaoTool {
 public:
  Hammer() : DuanZaoTool(27, 0, {-53, 25}) {}
};
class ZaoZi : public DuanZaoTool {
 public:
  ZaoZi() : DuanZaoTool(-67, -88, {-147, 80}) {}
};

}  // namespace ui::guWenMing
