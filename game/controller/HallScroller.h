// Sideways scrolling of the hall on show: a finger slides it, stretchy past its ends; the lift either springs it
// back inside in 0.2 s or lets it glide on with the release speed, losing a fifth per frame. The drag router
// scrolls it too, with hard edges.
//
// Positions are the hall view's x in game-layer units. The hall's art starts 400 px inside its view, so the hard
// range is [minX - 400, -400] and the stretched range [minX - 800, 0], with minX = screen width - hall width.
// A hall narrower than the screen (minX > 0, an ultra-wide screen) has no hard range to scroll in: it stands
// centred, and a finger stretches it at most 400 px either way from there.
// The owner feeds presses, moves and lifts (points already in game-layer units) and says where a position goes
// (`place`: the hall view and its night layer are moved and updated together).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/core/Listener.h"

namespace controller {

class HallScroller : public std::enable_shared_from_this<HallScroller> {
 public:
  static constexpr double ART_SHIFT = 400;
  static constexpr double MAX_SPEED = 4;     // px per ms
  static constexpr double MOVE_KEEP = 0.95;  // of the last movement, per tick while the finger is down
  static constexpr double GLIDE_KEEP = 0.8;  // of the speed, per tick of a glide
  static constexpr double STOP_SPEED = 0.1;  // px per ms
  static constexpr double SPRING_SECONDS = 0.2;

  using Place = std::function<void(double)>;

  ~HallScroller();

  // The hall to scroll: where it is now, where a new position goes, and its minX. A glide or spring-back of the
  // hall before is stopped first.
  void setHall(double position, Place place, double minX);
  // The screen changed width: the new minX, and the hall is put back inside the new hard range.
  void setMinX(double minX);
  // Stops any glide or spring-back and forgets the hall: nothing moves a hall that has gone.
  void clearHall();
  bool hasHall() const { return static_cast<bool>(place_); }
  void setFactor(double f) { factor_ = f; }
  double factor() const { return factor_; }

  // touchId: the finger's id, or nullopt for the mouse (which is never filtered by id).
  void press(std::optional<int> touchId, double x);
  void move(std::optional<int> touchId, double x);
  void release(std::optional<int> touchId);

  // The finger's step: stretched past an end, the hall moves by `factor` of m.
  void stretchStep(double m);
  // The glide's and the drag router's step: never past the hard range.
  void hardStep(double m);
  // Stops the glide and the spring-back where they stand.
  void stop();

  double position() const { return position_; }
  double minX() const { return minX_; }
  // The hard range's ends for a hall's minX, lowest first (one point, the centred position, for a hall narrower
  // than the screen), and `x` moved into that range.
  static double lowest(double minX);
  static double highest(double minX);
  static double inRange(double x, double minX);
  bool isSliding() const { return sliding_; }
  bool isSpringing() const { return springing_; }
  bool isTicking() const { return tick_.active(); }
  double speed() const { return speed_; }
  std::optional<int> touchedId() const { return touchedId_; }

  // The value the spring-back tween drives.
  struct Spring {
    double value = 0;
  };

 private:
  void onTick(core::Record& r);
  void setPosition(double x);
  void listenTicker();

  Place place_;
  double position_ = 0;
  double minX_ = 0;
  double factor_ = 0.2;
  bool sliding_ = false;
  bool springing_ = false;
  std::optional<int> touchedId_;
  double lastX_ = 0;
  double curVal_ = 0;
  double speed_ = 0;
  std::shared_ptr<Spring> spring_ = std::make_shared<Spring>();
  core::Subscription tick_;
};

}  // namespace controller
