// One moving lane of an escalator: it carries characters along its path at ESCALATOR_SPEED (0.5 px per ms) of
// frame ticker time, one straight segment after another, each character put exactly on a segment's end before it
// turns onto the next. Its own container (its second child, so that the lane's front art stays in front of the
// riders) holds the characters under way.
//
// handle(person) takes a character dropped on the lane: it walks from where it stands to the lane's start, then
// rides `lines`; at the end the ride is announced as "Escalator" {_data: the ride} on
// GameData::escalatorPersonListener (for the floor change of a building with floors) and the character stays at
// the top. antiHandle(person) takes a character arriving from another floor at the start of `antiLines`; at their
// end it steps 200 px right and 100 px up off the lane into the hall, in depth order. A character picked off the
// lane on the way is let go from its ride. Segments of no length are skipped.
//
// The paths (in the lane's space) and the floor step `dir` belong to the hall that places the escalator.
#pragma once

#include <memory>
#include <vector>

#include "game/core/Listener.h"
#include "game/vo/LineVo.h"
#include "runtime/MovieClip.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::f1 {

class AutoEscalator : public rt::MovieClip {
 public:
  static constexpr double AUTO_STEP_X = 200;
  static constexpr double AUTO_STEP_Y = -100;

  // One character under way.
  struct Ride {
    std::shared_ptr<base::InteractiveObj> person;
    std::vector<vo::LineVo> lines;  // the segments still to go, the current one first
    double xspeed = 0, yspeed = 0;  // the current segment's unit direction
    double length = 0;              // of the current segment
    bool autoEnd = false;           // arrived from another floor: steps off into the hall at the end
    int targetFloor = 0;
    int dir = 0;
  };

  void onCreated() override;
  void handle(const std::shared_ptr<base::InteractiveObj>& person);
  void antiHandle(const std::shared_ptr<base::InteractiveObj>& person);

  const std::shared_ptr<rt::Sprite>& container() const { return container_; }
  const std::vector<std::shared_ptr<Ride>>& rides() const { return items_; }

  std::vector<vo::LineVo> lines;
  std::vector<vo::LineVo> antiLines;
  int dir = 0;

 private:
  void board(const std::shared_ptr<base::InteractiveObj>& person, const rt::Point& at);
  void start(const std::shared_ptr<Ride>& ride);
  // Sets the ride on its first segment that has a length; false when none is left.
  static bool nextSegment(Ride& ride);
  void onTick(core::Record& r);
  void finish(const std::shared_ptr<Ride>& ride);

  std::shared_ptr<rt::Sprite> container_;
  std::vector<std::shared_ptr<Ride>> items_;
  core::Subscription ticks_;
};

}  // namespace ui::f1
