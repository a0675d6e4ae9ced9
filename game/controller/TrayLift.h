// The character tray's lift: opening the tray raises the hall by 113 px and closing it lowers it back, gliding at
// 1.32 px per ms. While the tray stands open the lift watches it, and once the tray has been idle for its idle
// time the lift closes it. Only the hall moves: `place` puts the hall (and the empty floor) at a lift.
#pragma once

#include <functional>
#include <memory>

#include "game/core/Listener.h"

namespace ui {
class PersonPanel;
}

namespace controller {

class TrayLift : public std::enable_shared_from_this<TrayLift> {
 public:
  static constexpr double PANEL_LIFT = -113;
  static constexpr double LIFT_SPEED = 1.32;     // px per ms
  static constexpr double LIFT_IDLE_ABOVE = 50;  // px of lift from which the tray counts as open

  using Place = std::function<void(double)>;

  explicit TrayLift(Place place);
  ~TrayLift();

  void setTray(const std::shared_ptr<ui::PersonPanel>& tray) { tray_ = tray; }
  // The tray's own move: a negative direction opens it (the hall rises), any other closes it.
  void move(double direction);
  // Stops the glide and the idle watch and puts the hall back down at once (a hall swap).
  void reset();

  double lift() const { return lift_; }
  bool isLifting() const { return lifting_; }
  bool isIdleWatching() const { return idleWatch_; }

 private:
  void onTick(core::Record& r);
  void stop();
  void setLift(double v);

  Place place_;
  std::weak_ptr<ui::PersonPanel> tray_;
  double lift_ = 0;
  double liftLeft_ = 0;
  double liftDir_ = 0;
  bool lifting_ = false;
  bool idleWatch_ = false;
  core::Subscription tick_;
};

}  // namespace controller
