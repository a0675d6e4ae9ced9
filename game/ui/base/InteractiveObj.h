// The base of every object the child can pick up: hall items, food, tools, keys, photos, wearables, gift boxes and
// (through InteractiveContainer) the characters.
//
// Touch: a press on the object stops there (the hall does not scroll), plays the object's click sound, takes the
// birth record on the first press, drops every motion target and scales the object up ("SELECTED"). A completion
// still pending fires at the next frame (a glide out of a holder still ends in the hall); a drag drops it. The
// press is then judged (PressJudge): a drag makes the object dispatch a bubbling "drag_start"; a tap sends it
// "RELEASED". While the object is dragged (from "drag_start" or "DragStart" until "DragStop", "Handled" or
// "RELEASED") it refuses further presses. The touch actions finish only the object's own scale tween.
//
// Motion is the object's Motion (falls, glides, turns). Respawn hides the object at its birth place and shows it
// again 1000 ms later, 100 px higher, falling onto that place. doPack wraps the object into a gift box.
//
// destroy() ends every listener the object registered (press, root, ticker, frame step) and its tweens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/core/Listener.h"
#include "game/core/Record.h"
#include "game/ui/base/Action.h"
#include "game/ui/base/IDropHandler.h"
#include "game/ui/base/Motion.h"
#include "game/ui/base/PressJudge.h"
#include "game/ui/base/SceneClip.h"
#include "game/vo/Constant.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/Tween.h"

namespace ui::base {

class IHall;

class InteractiveObj : public SceneClip {
 public:
  using MoveCallback = Motion::Callback;

  static constexpr double REBORN_WAIT_MS = 1000;
  static constexpr double REBORN_DROP = 100;

  InteractiveObj();
  ~InteractiveObj() override;

  // Starts a drag at once from a press that landed on something else (an exhibit handing out a fresh object under
  // the finger): no "SELECTED", no birth record.
  void prepare4Drag(rt::Event& evt, const std::shared_ptr<IDropHandler>& lastHandler = nullptr);
  // The action protocol; subclasses call the base first.
  virtual void doAction(const ActionObj& actionObj);
  // The object's unscaled footprint at its place, in the space of `relativeC`; see the .cpp for how it converts.
  virtual rt::Rectangle getValidRect(rt::DisplayObject& relativeC);
  // Hands the object back to the hall: a bubbling "drag_drop" with the object alone, skipping `lastHandler`.
  virtual void releaseSelf(const std::shared_ptr<IDropHandler>& lastHandler);
  virtual void destroy();

  bool isFrozed() const { return false; }
  // No x or y target pending.
  bool isStatic() const { return motion_.isStatic(); }
  // The object's bounds meet the screen.
  bool isInView();
  // Whether the object can be shared as a picture, or cooked; no object of this game can.
  virtual bool canWeiBo() const { return false; }
  virtual bool canCooking() const { return false; }
  bool isDragged() const { return dragged_; }

  // Motion. A completion callback replaces the one pending.
  void moveTo(double tx, double ty, MoveCallback completeCall = {});
  void moveBy(double dx, double dy, MoveCallback completeCall = {});
  void stopMove() { motion_.stopMove(); }
  void moveToAndRelease(const rt::Point& pt, const std::shared_ptr<IDropHandler>& lastHandler);
  void moveByAndRelease(const rt::Point& pt, const std::shared_ptr<IDropHandler>& lastHandler);
  void rotateTo(double angle) { motion_.rotateTo(angle); }
  void rotateBy(double delta);
  Motion& motion() { return motion_; }
  const Motion& motion() const { return motion_; }

  void createBornInfo();
  bool hasBornInfo() const { return bornInfo_.has_value(); }
  virtual void reborn();
  virtual void reset() {}
  bool isReborning() const { return reborning_; }
  void breakup();

  void doPack(int type);
  void giftIn();
  // A new object of this object's class (made by the library under its qualified name), given the birth
  // record's fields, then this object's x, y and scales. Null for an object the library did not make.
  std::shared_ptr<InteractiveObj> clone();

  const std::string& clickSoundId() const { return clickSoundId_; }

  vo::ItemType type = vo::ItemType::NONE;
  double bottomOffset = 0;
  double inHandRotation = 0;
  bool canReborn = true;

 protected:
  // The transparent hit rectangle over the object's bounds (or areaRect), added as its topmost child.
  virtual void drawShape();
  virtual void handleAsClick();
  virtual void handleAsDrag();
  virtual bool canBreakup() { return false; }

  std::shared_ptr<InteractiveObj> self() { return std::static_pointer_cast<InteractiveObj>(shared()); }
  void playClickSound();
  // Adds a one-shot library clip on top of `host`, played from frame 1 and removed at its last frame.
  static std::shared_ptr<rt::MovieClip> playOnce(rt::DisplayObjectContainer& host, const std::string& name);

  double inHandLimit = 50;
  double selectedScale = 1.2;
  bool canPack = true;
  std::optional<rt::Rectangle> areaRect;

 private:
  struct BornInfo {
    double x = 0, y = 0, rotation = 0;
    std::weak_ptr<rt::DisplayObjectContainer> parent;
    // The hall above the birth parent and the birth point in its items layer, for a birth parent that has gone.
    std::weak_ptr<IHall> hall;
    std::optional<rt::Point> hallPt;
    double times = 0;
  };

  void onPress(rt::Event& e);
  void onTick(core::Record& r);
  void stopJudging();
  void endReborn();
  // The touch scale (with the selected rotation) goes through one tween at a time; a new touch action finishes the
  // running one at once, and leaves every other tween of the object (a fade, a slide) alone.
  void scaleTo(double s, bool resetRotation);
  void finishScaleTween();
  void startDrag();
  void takeAway();

  std::string clickSoundId_;
  MouseTouch::Registration press_;
  std::shared_ptr<PressJudge> judge_;
  rt::TweenRef scaleTween_;
  rt::ListenerId addedListener_ = 0;
  core::Subscription rebornTicks_;  // the ticker's steps while respawning
  // The press being judged.
  std::shared_ptr<vo::TouchedPointItem> pending_;
  bool dragged_ = false;
  bool reborning_ = false;
  bool destroyed_ = false;

  Motion motion_;
  std::optional<BornInfo> bornInfo_;
};

}  // namespace ui::base
