// The tap-or-drag decision of a press on a draggable object. Judging starts at the press and listens for the
// finger's moves and release on the display root and for the frame ticker. Held for more than 120 ms of ticker time
// (the ticks' dt added up) or moved more than 20 design units, the press is a drag; released before that, it is a
// tap. Moves and releases of other fingers are ignored; a new press while judging replaces the pending one. Both
// ends stop judging before they call back.
#pragma once

#include <functional>
#include <memory>

#include "game/MouseTouch.h"
#include "game/TapRule.h"
#include "game/core/Record.h"
#include "runtime/DisplayObject.h"

namespace ui::base {

class PressJudge : public std::enable_shared_from_this<PressJudge> {
 public:
  static constexpr double CLICK_MAX_MS = 120;
  static constexpr double CLICK_MAX_DISTANCE = 20;

  // `owner` is kept alive while a decision is called back; once it has gone, nothing is called.
  PressJudge(std::weak_ptr<const void> owner, std::function<void()> onTap, std::function<void()> onDrag);
  ~PressJudge();

  // Judges the press `down`, which landed on an object under `root`.
  void start(const rt::Event& down, const std::shared_ptr<rt::DisplayObject>& root);
  void stop();
  bool judging() const { return rule_.pressed(); }

 private:
  void onRootMove(rt::Event& e);
  void onRootRelease(rt::Event& e);
  void onTick(core::Record& r);
  void decide(const std::function<void()>& end);
  void unlistenRoot();

  std::weak_ptr<const void> owner_;
  std::function<void()> onTap_;
  std::function<void()> onDrag_;
  TapRule rule_{
      {.maxMs = CLICK_MAX_MS, .maxDistance = CLICK_MAX_DISTANCE, .designUnits = true, .limitsIncluded = true}};
  double held_ = 0;
  std::weak_ptr<rt::DisplayObject> root_;
  MouseTouch::Registration rootMove_;
  MouseTouch::Registration rootUp_;
  bool tickerListening_ = false;
};

}  // namespace ui::base
