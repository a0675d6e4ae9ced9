// A character of the museum: one of the twenty animals that live in the tray and can be carried into any hall.
//
// The character's art (the library symbol of "ui.base.Person") places twelve parts by name: "body" (the animal's
// limb clips "body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail", one frame per skin), "clothes" (the
// outfit's "clothes", "leftArm", "rightArm", "leftLeg", "rightLeg", one frame per outfit), the faces "normal",
// "happy", "talk", "sleep", "sad" and "eat" (one frame per skin; the eating face holds the eye clip
// "eye<skin>_1" and the mouth), the mouth marker "eatAni", "hat" and "glasses" (one frame per id, the last one
// empty) and the dressing glitter "clothEffect".
//
// The parts are taken on the first attachment to the display. A "person<N>" character then has skin N and wears
// the outfit, hat and glasses of its skin's row; an unnamed one keeps skin 1 and outfit 25 and wears nothing. A
// skin written before that only names an unnamed character; an outfit written before that is kept.
//
// Moods: writing a status shows its face. HAPPY, TALK and SAD fall back to NORMAL after 2000 ms of frame ticker
// time; writing the same status again starts the count afresh, writing another one drops it.
//
// Reactions: the eyes follow food dragged near the mouth and the character eats what reaches it ("FOOD_MOVE"), an
// arm reaches for an item dragged beside it ("MOVE_CHECK"), and arms and legs swing while it is carried.
//
// Drops (PersonHolding.cpp): an item let go over the character is worn (an outfit, glasses, a hat), eaten, put into
// a hand or put on the head; whatever it replaces goes back to the hall with this character as the last handler,
// so the same release never offers it straight back. A touch on the worn glasses or hat lifts them off into the
// finger. Other characters, carts and the rest of the refused types are never taken.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Listener.h"
#include "game/ui/base/InteractiveContainer.h"
#include "runtime/MovieClip.h"

namespace ui::base {

class EatMouth;

class Person : public InteractiveContainer {
 public:
  static constexpr int FIRST = 1;
  static constexpr int LAST = 20;

  static constexpr int NORMAL = 1;
  static constexpr int HAPPY = 2;
  static constexpr int EAT = 3;
  static constexpr int SLEEP = 4;
  static constexpr int TALK = 5;
  static constexpr int SAD = 6;
  static constexpr int WAIT_EAT = 7;
  static constexpr int SHUI_DAI = 8;

  static constexpr int DEFAULT_SKIN = 1;
  static constexpr int DEFAULT_CLOTH = 25;
  static constexpr double MOOD_MS = 2000;
  static constexpr double MAX_LIMB_ROTATION = 45;
  // The food check: under EAT_DISTANCE px from the mouth the food is eaten, up to WATCH_DISTANCE it is watched.
  static constexpr double EAT_DISTANCE = 50;
  static constexpr double WATCH_DISTANCE = 250;
  static constexpr double MOUTH_DROP = 133;
  static constexpr double REACH_WIDENING = 90;

  Person();
  ~Person() override;

  // The character's number, 1 to 20, from its instance name "person<N>" (0 while unnamed).
  int number() const;
  // Names the character "person<n>"; the number is its skin once the parts are taken.
  void setNumber(int n);

  int skin() const { return skin_; }
  void setSkin(int v);
  int cloth() const { return clothId_; }
  void setCloth(int v);
  int status() const { return status_; }
  void setStatus(int v);

  // Frames the "hat" and "glasses" parts show; 0 for nothing worn.
  int hatId() const;
  int glassesId() const;

  void introSelf();
  void setToNormal();

  std::shared_ptr<rt::Sprite> getLeftHand() const { return leftHand_; }
  std::shared_ptr<rt::Sprite> getRightHand() const { return rightHand_; }
  std::shared_ptr<rt::Sprite> getTopContainer() const { return top_; }

  // The objects that stand for the glasses and hat worn, made fresh from the shown frame (null while nothing is
  // worn, or when no class has that id). Each keeps the place it is handed back at: the character's origin for
  // what it wore from the start, the part's place for what a drop put on.
  std::shared_ptr<rt::DisplayObject> lastGlass, lastHat;
  // The outfit object worn, null while the character wears its start outfit.
  std::shared_ptr<InteractiveObj> lastCloth;

  void registerMouth(const std::shared_ptr<EatMouth>& m);
  std::shared_ptr<EatMouth> mouth() const { return mouth_.lock(); }
  bool isEyeRed() const { return false; }

  void setLeftArmRotation(double a);
  void setRightArmRotation(double a);
  void setLeftLegRotation(double a);
  void setRightLegRotation(double a);
  double leftArmRotation() const { return leftArm_; }
  double rightArmRotation() const { return rightArm_; }
  double leftLegRotation() const { return leftLeg_; }
  double rightLegRotation() const { return rightLeg_; }

  // Points both eyeballs at the screen point, or puts them back to rest (and the mood to NORMAL) without one.
  void eyePointTo(const rt::Point* pt);
  // Where the food check measures from, in the character's space.
  rt::Point mouthPoint() const;

  void doAction(const ActionObj& actionObj) override;
  bool isReady() const { return ready_; }

  void handleDrop(const vo::TouchedPointItem& item) override;
  // Hands the character back to the hall (skipping `lastHandler`) and puts it in its normal pose and mood.
  void releaseSelf(const std::shared_ptr<IDropHandler>& lastHandler) override;
  // Hands back everything worn or held; the character is left in the bare outfit.
  void releaseAllItems();
  // What each hand and the head hold (null for nothing).
  std::shared_ptr<rt::DisplayObject> inLeftHand() const;
  std::shared_ptr<rt::DisplayObject> inRightHand() const;
  std::shared_ptr<rt::DisplayObject> onHead() const;

  // Where an item is eaten when it is let go over the character, in its space.
  rt::Point dropMouthPoint() const;
  // The grip point of each hand in the character's space.
  rt::Point leftHandPoint() const;
  rt::Point rightHandPoint() const;

  static constexpr int BARE_CLOTH = 36;
  static constexpr double CLOTH_HAND_BACK = -150;
  static constexpr double WEAR_REACH = 100;  // glasses and hats let go lower than this below their part go on
  static constexpr double GRIP_REACH = 100;  // a grip this close to a hand goes into it
  static constexpr double HEAD_LINE = -60;   // items whose bottom is at or above it go on the head
  static constexpr double HOLD_WIDTH = 150;  // the grip's reach across the character ...
  static constexpr double HOLD_TOP = -250;   // ... and up and down its height
  static constexpr double HOLD_BOTTOM = 30;

  bool isOnRope = false;
  bool isSit = false;

 protected:
  void drawShape() override {}
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void init();
  void showSkin();
  void showCloth();
  void onTick(core::Record& r);
  void onSwingTick(core::Record& r);
  void onFood(core::Record& r);
  void onMoveCheck(core::Record& r);
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  std::shared_ptr<rt::MovieClip> limb(const std::string& part, const std::string& name) const;
  std::shared_ptr<rt::MovieClip> eyeClip() const;
  // Drops and holding (PersonHolding.cpp).
  std::shared_ptr<IDropHandler> me();
  void handBackCloth();
  void wearCloth(const std::shared_ptr<InteractiveObj>& cloth);
  void wearGlasses(const std::shared_ptr<InteractiveObj>& glass);
  void wearHat(const std::shared_ptr<InteractiveObj>& hat);
  // Gives a held item back to the hall: it glides by `by` from where it is and is released.
  void handBackHeld(const std::shared_ptr<InteractiveObj>& obj, const rt::Point& by);
  void holdByGrip(const std::shared_ptr<InteractiveObj>& item, bool left);
  void holdInHand(std::shared_ptr<InteractiveObj> item);
  void putOnHead(const std::shared_ptr<InteractiveObj>& item);
  // The worn glasses or hat back into the character at their kept place; `part` goes to its empty frame.
  std::shared_ptr<InteractiveObj> takeOffWorn(std::shared_ptr<rt::DisplayObject>& worn, const char* part);
  void reseat(bool left);
  void listenForPullOff(const char* partName);
  void pullOff(rt::Event& e, const char* partName);

  int skin_ = DEFAULT_SKIN;
  int clothId_ = DEFAULT_CLOTH;
  int status_ = NORMAL;
  bool ready_ = false;
  bool skinWritten_ = false;
  bool clothWritten_ = false;
  bool inTray_ = false;  // standing in the tray's row, where nothing dragged makes it reach
  double leftArm_ = 0, rightArm_ = 0, leftLeg_ = 0, rightLeg_ = 0;

  std::shared_ptr<rt::Sprite> leftHand_, rightHand_, top_;
  std::weak_ptr<EatMouth> mouth_;
  rt::ListenerId attached_ = 0;

  double moodMs_ = 0;
  core::Subscription moodTicks_;
  core::Subscription swingTicks_;
  rt::Point swingSpeed_;
  rt::Point lastPosition_;
  core::Subscription food_, moves_;
  MouseTouch::Registration glassesPress_, hatPress_;
};

}  // namespace ui::base
