/*
 * Stores the finger and landing point of a press and measures later events against them.
 */
#include "game/TapRule.h"

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"

void TapRule::press(const rt::Event& down) {
  pressed_ = true;
  id_ = MouseTouch::getTouchID(down);
  pt_ = MouseTouch::getStagePt(down);
}

bool TapRule::sameFinger(const rt::Event& e) const {
  return pressed_ && MouseTouch::getTouchID(e) == id_;
}

bool TapRule::tooFar(const rt::Event& e) const {
  // Measured straight from the landing point, so a finger that wanders off and returns counts as
  // near.
  double distance = rt::Point::distance(MouseTouch::getStagePt(e), pt_);
  if (limits_.designUnits) {
    const double scale = controller::ScreenSolution::getInstance()->scale;
    // At scale 2, 30 screen pixels count as 15 design units.
    distance /= scale > 0 ? scale : 1;
  }
  return beyond(distance, limits_.maxDistance);
}
