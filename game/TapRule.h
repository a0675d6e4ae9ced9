// The rule the game's tap recognisers share: a press is one finger (its touch id) and the screen point where it went
// down; a later event of the same finger still counts as part of a tap while the press has not been held too long
// and the finger is not too far from where it went down. Each recogniser gives its own limits: the draggable
// object's tap-or-drag decision, MouseClick's short still tap and PressTap's tap of lamps and props.
#pragma once

#include <limits>

#include "runtime/Event.h"
#include "runtime/Geometry.h"

class TapRule {
 public:
  static constexpr double NO_TIME_LIMIT = std::numeric_limits<double>::infinity();

  struct Limits {
    double maxMs = NO_TIME_LIMIT;
    double maxDistance = 0;
    // The distance in design units (screen pixels divided by the screen model's scale), else in screen pixels.
    bool designUnits = true;
    // Whether a press held exactly maxMs or moved exactly maxDistance is still a tap.
    bool limitsIncluded = false;
  };

  explicit TapRule(Limits limits) : limits_(limits) {}

  // Takes `down` as the press, replacing any earlier one.
  void press(const rt::Event& down);
  void forget() { pressed_ = false; }
  bool pressed() const { return pressed_; }
  // A press is pending and `e` is of its finger.
  bool sameFinger(const rt::Event& e) const;
  bool tooLong(double heldMs) const { return beyond(heldMs, limits_.maxMs); }
  bool tooFar(const rt::Event& e) const;
  // A release of the pressed finger after `heldMs` that is a tap.
  bool isTap(const rt::Event& up, double heldMs) const { return sameFinger(up) && !tooLong(heldMs) && !tooFar(up); }

 private:
  bool beyond(double v, double limit) const { return limits_.limitsIncluded ? v > limit : v >= limit; }

  Limits limits_;
  bool pressed_ = false;
  int id_ = 0;
  rt::Point pt_;
};
