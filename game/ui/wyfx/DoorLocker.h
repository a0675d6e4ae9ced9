// One combination dial of the vault door: a knob "btn" the child turns with a finger, and a lamp "s" (frame 1
// wrong, frame 2 right). The dial's own quarter is the last digit of its instance name: "s1" wants the knob a
// quarter clockwise from where it is drawn, "s2" half a turn, "s3" three quarters.
//
// 1. A finger on the knob takes the dial (a second finger on it does nothing) and stops any settling turn where
//    it stands; its moves turn the knob by the change of its angle around the knob.
// 2. Lifted under 30 px (dial space) from where it went down and under 150 ms later, it is a tap: a click, and
//    the knob turns on by a quarter. Otherwise the knob settles on the nearest quarter. Both take 0.3 s.
// 3. A touch cancelled, or the game sent to the background, ends the turn there and the knob settles.
// 4. At rest the lamp shows whether the knob points at the dial's quarter, and "Check" rises to the door.
#pragma once

#include <memory>
#include <optional>

#include "game/MouseTouch.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace ui::wyfx {

class DoorLocker : public rt::MovieClip {
 public:
  static constexpr const char* CHECK = "Check";
  static constexpr const char* TURN_FX = "FX_WYFX_ZHUAN";
  static constexpr double TAP_DISTANCE = 30;
  static constexpr double TAP_MS = 150;
  static constexpr double SETTLE_SECONDS = 0.3;
  static constexpr int WRONG_FRAME = 1;
  static constexpr int RIGHT_FRAME = 2;

  ~DoorLocker() override;
  void onCreated() override;

  // The lamp shows right.
  bool isComplete() const;
  // The quarter this dial wants (1 to 3 on the door), or -1 when its name ends in no digit.
  int ans() const;
  // The quarter the knob points at now: its clockwise turn from where it is drawn, to the nearest quarter (0 to 4).
  int quarter() const;
  std::shared_ptr<rt::DisplayObject> knob() const { return btnView_; }
  std::shared_ptr<rt::MovieClip> lamp() const { return signalView_; }
  // A finger is on the knob.
  bool isTurning() const { return touchInfo_.has_value(); }
  // The knob is on its way to rest.
  bool isSettling() const { return settle_.active(); }

 private:
  struct TouchInfo {
    int id = 0;
    rt::Point pt;      // where it went down, in dial space
    double stamp = 0;  // when, in ms
    double angle = 0;  // the finger's last angle around the knob, in radians
  };
  // The turn that settles the knob: the knob takes this value at every step.
  struct TweenInfo {
    double rotation = 0;
  };

  void onKnobDown(rt::Event& e);
  void onRootMove(rt::Event& e);
  void onRootUp(rt::Event& e);
  void onDeactivate(rt::Event& e);
  double angleAt(const rt::Point& p) const;
  void stopFollowing();
  void tapOn();
  void settle();
  void check();

  std::shared_ptr<rt::DisplayObject> btnView_;
  std::shared_ptr<rt::MovieClip> signalView_;
  std::optional<TouchInfo> touchInfo_;
  std::shared_ptr<TweenInfo> tweenInfo_ = std::make_shared<TweenInfo>();
  rt::TweenRef settle_;
  MouseTouch::Registration knobDown_;
  // On the display root while a finger turns the knob.
  std::weak_ptr<rt::DisplayObject> root_;
  MouseTouch::Registration rootMove_;
  MouseTouch::Registration rootUp_;
  rt::ListenerId deactivate_ = 0;
};

}  // namespace ui::wyfx
