/*
 * Dresses, poses and animates one character built from named child clips. Set-up waits until the
 * character is first put on stage: init picks skin and outfit, builds the hand and head holders
 * and subscribes to the food and movement messages; a skin or outfit written earlier is only
 * stored until then. From there setStatus decides which face shows and times the passing moods.
 * onFood takes the character from watching to eating by distance, while onMoveCheck and the drag
 * ticks turn the limbs through the same rotation setters.
 */
#include "game/ui/base/Person.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/Messages.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/IEatable.h"
#include "game/ui/base/PersonSkins.h"
#include "game/ui/clothesstore/WearableId.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/Timer.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.Person", Person);

namespace {

constexpr const char* LIMBS[] = {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"};
// These sit under "clothes" and the skin parts under "body", with the same arm and leg names, so a
// rotation setter can turn both with one loop.
constexpr const char* CLOTH_PARTS[] = {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"};
constexpr const char* FACES[] = {"happy", "sleep", "normal", "talk", "eat", "sad"};
constexpr double FOOD_GIVE_UP_MS = 500;

// The face each mood shows; none for the one without a face.
const char* faceOf(int status) {
  switch (status) {
    case Person::HAPPY:
      return "happy";
    case Person::NORMAL:
      return "normal";
    case Person::TALK:
      return "talk";
    case Person::EAT:
    case Person::WAIT_EAT:
      return "eat";
    case Person::SLEEP:
      return "sleep";
    case Person::SAD:
      return "sad";
    // SHUI_DAI ends up here: the empty name equals no entry of FACES, so setStatus hides every
    // face.
    default:
      return "";
  }
}

// On the hat and glasses clips the last frame stands for nothing worn, which hatId and glassesId
// report as 0.
void lastFrame(rt::MovieClip* clip) {
  if (clip) clip->gotoAndStop(clip->totalFrames());
}

// Screen y grows downwards, so 0 points right, 90 straight down and -90 straight up.
double degrees(double dy, double dx) {
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

}  // namespace

Person::Person() {
  type = vo::ItemType::PERSON;
  // Carts (refused by every target) and these are never taken: characters never hold other characters.
  for (auto t :
       {vo::ItemType::LUN_YI, vo::ItemType::PERSON, vo::ItemType::NAN_GUA_CHE, vo::ItemType::PING_FENG,
        vo::ItemType::YI_DONG_LA_JI_TONG, vo::ItemType::DAN_JIA, vo::ItemType::BABY, vo::ItemType::PACKAGE_CAR})
    disacceptableList.push_back(t);
  attached_ = addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.targetObject().get() != this) return;
    removeEventListener(rt::events::ADDED_TO_STAGE, attached_);
    attached_ = 0;
    init();
  });
}

Person::~Person() = default;

// Reads the digits after "person": "person12" gives 12 if that lies within FIRST to LAST, while
// "person", "person3a" and any number out of range give 0. Testing v against LAST before each new
// digit keeps a long digit string from overflowing.
int Person::number() const {
  const std::string& n = name();
  if (n.size() <= 6 || n.compare(0, 6, "person") != 0) return 0;
  int v = 0;
  for (std::size_t i = 6; i < n.size(); ++i) {
    if (n[i] < '0' || n[i] > '9' || v > LAST) return 0;
    v = v * 10 + (n[i] - '0');
  }
  return v >= FIRST && v <= LAST ? v : 0;
}

// The name is the only place the number is kept. init reads it once, so a call after that leaves
// skin, hat and glasses as they are.
void Person::setNumber(int n) {
  setName("person" + std::to_string(n));
}

std::shared_ptr<rt::MovieClip> Person::part(const std::string& name) const {
  return getChildByNameAs<rt::MovieClip>(name);
}

std::shared_ptr<rt::MovieClip> Person::limb(const std::string& partName, const std::string& name) const {
  auto p = part(partName);
  return p ? p->getChildByNameAs<rt::MovieClip>(name) : nullptr;
}

std::shared_ptr<rt::MovieClip> Person::eyeClip() const {
  auto eat = part("eat");
  return eat ? eat->getChildByNameAs<rt::MovieClip>("eye" + std::to_string(skin_) + "_1") : nullptr;
}

void Person::init() {
  if (ready_) return;
  ready_ = true;
  if (auto effect = part("clothEffect")) {
    rt::MovieClip* clip = effect.get();
    // The script captures a plain pointer, since a shared one stored in the clip's own script
    // would keep the clip alive.
    clip->addFrameScript(clip->totalFrames(), [clip] { clip->stop(); });
    lastFrame(clip);
  }
  lastFrame(part("glasses").get());
  lastFrame(part("hat").get());
  if (auto marker = part("eatAni")) {
    marker->stop();
    marker->setVisible(false);
  }

  leftHand_ = rt::makeObject<rt::Sprite>();
  rightHand_ = rt::makeObject<rt::Sprite>();
  top_ = rt::makeObject<rt::Sprite>();
  leftHand_->setName("leftHand");
  rightHand_->setName("rightHand");
  top_->setName("top");
  addChild(leftHand_);
  addChild(rightHand_);
  addChild(top_);
  if (auto body = part("body")) {
    // Each holder is put on its arm's pivot, converted from the body's space by adding the body's
    // position. The arm setters give arm and holder the same angle, so what is held swings with
    // the arm.
    for (auto [arm, hand] : {std::pair{"leftArm", leftHand_}, std::pair{"rightArm", rightHand_}}) {
      if (auto a = body->getChildByName(arm)) {
        hand->setX(a->x() + body->x());
        hand->setY(a->y() + body->y());
      }
    }
  }

  listenForPullOff("glasses");
  listenForPullOff("hat");

  // A skin written early names only a character without a number; an outfit written early is kept.
  const int n = number();
  const int written = skin_;
  skin_ = n ? n : (skinWritten_ ? written : DEFAULT_SKIN);
  if (!clothWritten_) clothId_ = n ? PersonSkins::skin(n).cloth : DEFAULT_CLOTH;
  if (n) {
    const PersonSkin& row = PersonSkins::skin(n);
    if (row.glasses) {
      if (auto g = part("glasses")) g->gotoAndStop(*row.glasses);
      lastGlass = clothesstore::makeWearable("ui.glasses.Glass", *row.glasses);
    }
    if (row.hat) {
      if (auto h = part("hat")) h->gotoAndStop(*row.hat);
      lastHat = clothesstore::makeWearable("ui.hats.Hat", *row.hat);
    }
    if (auto g = part("glasses")) {
      g->setX(row.glassesAt.x);
      g->setY(row.glassesAt.y);
    }
    if (auto h = part("hat")) {
      h->setX(row.hatAt.x);
      h->setY(row.hatAt.y);
      h->setRotation(row.hatRotation);
      h->setScaleX(row.hatScale);
      h->setScaleY(row.hatScale);
    }
    // mouthPoint is derived from this marker, so moving it also moves the spot that food distances
    // are measured from.
    if (n == 8)
      if (auto marker = part("eatAni")) marker->setY(-380);
    top_->setX(row.headTop.x);
    top_->setY(row.headTop.y);
  }
  // ready_ is already true, so these calls reach the clips. A status written before set-up is
  // replaced by NORMAL here.
  showSkin();
  showCloth();
  setStatus(NORMAL);

  auto me = std::static_pointer_cast<Person>(shared());
  food_ = vo::GameData::foodListener()->listener.subscribe(events::msg::FOOD_MOVE, &Person::onFood, me);
  moves_ = vo::Constant::moveListener()->subscribe(events::msg::MOVE_CHECK, &Person::onMoveCheck, me);
}

void Person::setSkin(int v) {
  skin_ = v;
  if (!ready_) {
    // Lets init tell a skin written early from the field's initial value.
    skinWritten_ = true;
    return;
  }
  showSkin();
}

void Person::showSkin() {
  for (const char* l : LIMBS)
    if (auto c = limb("body", l)) c->gotoAndStop(skin_);
  for (const char* f : FACES)
    if (auto c = part(f)) c->gotoAndStop(skin_);
}

void Person::setCloth(int v) {
  clothId_ = v;
  if (!ready_) {
    clothWritten_ = true;
    return;
  }
  showCloth();
}

void Person::showCloth() {
  for (const char* c : CLOTH_PARTS)
    if (auto clip = limb("clothes", c)) clip->gotoAndStop(clothId_);
}

// With 12 frames, frame 5 gives 5 and frame 12, the bare one, gives 0; a missing clip gives 0 too.
int Person::hatId() const {
  auto h = part("hat");
  return h && h->currentFrame() < h->totalFrames() ? h->currentFrame() : 0;
}

int Person::glassesId() const {
  auto g = part("glasses");
  return g && g->currentFrame() < g->totalFrames() ? g->currentFrame() : 0;
}

void Person::setStatus(int v) {
  status_ = v;
  if (ready_) {
    const std::string shown = faceOf(v);
    for (const char* f : FACES)
      if (auto c = part(f)) c->setVisible(shown == f);
    if (auto marker = part("eatAni")) marker->setVisible(false);
    if (auto body = part("body")) body->setVisible(v != SHUI_DAI);
    if (auto m = mouth()) {
      if (v == WAIT_EAT) m->wait();
      if (v == EAT) m->eat();
    }
  }
  // The old timer is dropped before a new one starts, so each timed mood gets its full MOOD_MS
  // even when it follows another. HAPPY, TALK and SAD fall back to NORMAL through onTick; the
  // other statuses stay until something sets a new one.
  moodTicks_.reset();
  moodMs_ = 0;
  if (v == HAPPY || v == TALK || v == SAD)
    moodTicks_ = core::Ticker::getInstance()->subscribe(&Person::onTick, std::static_pointer_cast<Person>(shared()));
}

void Person::onTick(core::Record& r) {
  moodMs_ += r.number("dt");
  if (moodMs_ < MOOD_MS) return;
  moodTicks_.reset();
  setStatus(NORMAL);
}

// The sound follows the skin, so skin 3 plays "FX_ANIMAL_3". The talking face ends after MOOD_MS,
// however long the sound lasts.
void Person::introSelf() {
  setStatus(TALK);
  controller::sound::SoundCtrller::getInstance()->showFx("FX_ANIMAL_" + std::to_string(skin_));
}

void Person::setToNormal() {
  if (!ready_) return;
  setRotation(0);
  setLeftArmRotation(0);
  setRightArmRotation(0);
  setLeftLegRotation(0);
  setRightLegRotation(0);
  setStatus(NORMAL);
  isOnRope = false;
  isSit = false;
}

void Person::registerMouth(const std::shared_ptr<EatMouth>& m) {
  mouth_ = m;
}

// Arm, sleeve and hand holder take one angle so that they stay together. The holder is null until
// init has run.
void Person::setLeftArmRotation(double a) {
  leftArm_ = a;
  for (const char* p : {"body", "clothes"})
    if (auto c = limb(p, "leftArm")) c->setRotation(a);
  if (leftHand_) leftHand_->setRotation(a);
  reseat(true);
}

void Person::setRightArmRotation(double a) {
  rightArm_ = a;
  for (const char* p : {"body", "clothes"})
    if (auto c = limb(p, "rightArm")) c->setRotation(a);
  if (rightHand_) rightHand_->setRotation(a);
  reseat(false);
}

void Person::setLeftLegRotation(double a) {
  leftLeg_ = a;
  for (const char* p : {"body", "clothes"})
    if (auto c = limb(p, "leftLeg")) c->setRotation(a);
}

void Person::setRightLegRotation(double a) {
  rightLeg_ = a;
  for (const char* p : {"body", "clothes"})
    if (auto c = limb(p, "rightLeg")) c->setRotation(a);
}

rt::Point Person::mouthPoint() const {
  auto marker = part("eatAni");
  return marker ? rt::Point{marker->x(), marker->y() + MOUTH_DROP} : rt::Point{0, MOUTH_DROP};
}

// Takes a screen point for the pupils to follow. Null puts them back at rest, lets the eye clip
// play again and sets the status to NORMAL, so a caller that wants another status must set it
// afterwards.
void Person::eyePointTo(const rt::Point* pt) {
  const PersonEyes& row = PersonSkins::eyes(skin_);
  auto eye = eyeClip();
  auto left = eye ? eye->getChildByName("leftBall") : nullptr;
  auto right = eye ? eye->getChildByName("rightBall") : nullptr;
  if (!pt) {
    if (left) {
      left->setX(row.leftRest.x);
      left->setY(row.leftRest.y);
    }
    if (right) {
      right->setX(row.rightRest.x);
      right->setY(row.rightRest.y);
    }
    if (eye) eye->play();
    setStatus(NORMAL);
    return;
  }
  if (!eye) return;
  // The clip is held on frame 1 so that its playback does not run on while the pupils are placed
  // by hand.
  eye->gotoAndStop(1);
  const rt::Point at = eye->globalToLocal(*pt);
  for (auto [ball, centre] : {std::pair{left, row.leftCentre}, std::pair{right, row.rightCentre}}) {
    if (!ball) continue;
    const double dx = at.x - centre.x, dy = at.y - centre.y;
    const double d = std::hypot(dx, dy);
    // Inside the radius the pupil sits on the point itself. Farther out it shifts by a share of
    // the radius that grows up to 500 units: with a radius of 10, a distance of 8 gives 8, 250
    // gives 5 and 600 gives 10.
    const double r = d <= row.radius ? d : std::min(1.0, d / 500) * row.radius;
    const double angle = std::atan2(dy, dx);
    ball->setX(centre.x + r * std::cos(angle));
    ball->setY(centre.y + r * std::sin(angle));
  }
}

// Sorts the moving food by its distance from the mouth: beyond WATCH_DISTANCE the character loses
// interest, under EAT_DISTANCE it tries to eat, and in between it waits with its eyes on the food.
// A message without an object ends the waiting. A character already in EAT ignores them all,
// including the give-up notice it started itself.
void Person::onFood(core::Record& r) {
  if (!stage() || !shownUpwards(*this) || status_ == EAT || status_ == SHUI_DAI) return;
  auto obj = r.objectAs<InteractiveObj>("obj");
  if (!obj) {
    if (status_ == WAIT_EAT) {
      eyePointTo(nullptr);
      setStatus(NORMAL);
    }
    return;
  }
  // Asking for the footprint in this character's own space makes its centre directly comparable
  // with mouthPoint.
  const rt::Rectangle rect = obj->getValidRect(*this);
  const rt::Point centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const rt::Point mouthAt = mouthPoint();
  const double d = std::hypot(centre.x - mouthAt.x, centre.y - mouthAt.y);
  if (d > WATCH_DISTANCE) {
    if (status_ == WAIT_EAT) {
      if (auto m = mouth()) m->reset();
      setStatus(NORMAL);
      eyePointTo(nullptr);
    }
    return;
  }
  if (d < EAT_DISTANCE) {
    // This must come before setStatus(EAT), because it sets NORMAL. Food that refuses canEat
    // therefore leaves the character at NORMAL.
    eyePointTo(nullptr);
    // Every other character still watching this food gives up a moment later.
    auto giveUp = rt::Timer::create(FOOD_GIVE_UP_MS, 1);
    giveUp->onTimerComplete([] {
      core::Record none;
      none.set("obj", nullptr);
      vo::GameData::foodListener()->notify(none);
    });
    giveUp->start();
    // Drinks are tested first, so an object that is both is drunk and canEat is not asked.
    if (auto* drink = dynamic_cast<IDrinkable*>(obj.get())) {
      drink->doDrink();
      setStatus(EAT);
    } else if (auto* food = dynamic_cast<IEatable*>(obj.get()); food && food->canEat()) {
      food->doEat();
      controller::sound::SoundCtrller::getInstance()->showFx("FX_EAT");
      setStatus(EAT);
    }
  } else if (status_ != WAIT_EAT) {
    setStatus(WAIT_EAT);
  }
  // The status is read again because the eating branch has left it at NORMAL or EAT, and then the
  // eyes must stay at rest.
  if (status_ == WAIT_EAT) {
    const rt::Point screen = localToGlobal(centre);
    eyePointTo(&screen);
  }
}

// Lifts the arm on the side of a moving object that comes within reach, and lowers both arms once
// it no longer meets the widened bounds. The character ignores itself, and everything while it is
// in the tray.
void Person::onMoveCheck(core::Record& r) {
  if (!root() || !stage() || inTray_) return;
  auto view = r.object("view");
  if (!view || view.get() == this) return;
  rt::Rectangle own = getBounds(this);
  own.x -= REACH_WIDENING;
  own.width += 2 * REACH_WIDENING;
  const rt::Rectangle item = view->getBounds(this);
  const bool meet = own.intersects(item);
  if (!meet) {
    setLeftArmRotation(0);
    setRightArmRotation(0);
    return;
  }
  const rt::Point p{item.x + item.width / 2, item.y + item.height};
  const bool leftSide = p.x < 0;
  auto body = part("body");
  auto arm = body ? body->getChildByName(leftSide ? "leftArm" : "rightArm") : nullptr;
  const rt::Point pivot = arm ? rt::Point{arm->x() + body->x(), arm->y() + body->y()} : rt::Point{};
  // The angle runs from the shoulder to the item's bottom centre. On the right, 30 gives -28, 0 is
  // capped at -55 and straight down (90) gives 0. On the left, 135 gives 10, while -170 wraps to
  // 190 and is capped at 50; unwrapped it would leave the arm down.
  const double a = degrees(p.y - pivot.y, p.x - pivot.x);
  // The left arm measures on [0, 360), so that an item above-left lifts it as the mirror case lifts the right one.
  if (leftSide)
    setLeftArmRotation(std::clamp(std::fmod(a + 360, 360) - 125, 0.0, 50.0));
  else
    setRightArmRotation(std::clamp(a - 58, -55.0, 0.0));
}

void Person::onSwingTick(core::Record& r) {
  const double dt = r.number("dt");
  // A tick without elapsed time would divide by zero below.
  if (dt == 0) return;
  const rt::Point now{x(), y()};
  swingSpeed_ = {(now.x - lastPosition_.x) / dt, (now.y - lastPosition_.y) / dt};
  lastPosition_ = now;
  // Speeds are in pixels per millisecond, so the threshold is 50 pixels per second. Sideways
  // movement is tested first and wins over vertical: 0.4 to the right turns the left arm and both
  // legs by 20 degrees, if MAX_LIMB_ROTATION allows it. Below both thresholds the last pose stays.
  if (std::abs(swingSpeed_.x) * 1000 > 50) {
    const double s = std::clamp(swingSpeed_.x * 50, -MAX_LIMB_ROTATION, MAX_LIMB_ROTATION);
    setLeftArmRotation(swingSpeed_.x > 0 ? s : 0);
    setRightArmRotation(swingSpeed_.x > 0 ? 0 : s);
    setLeftLegRotation(s);
    setRightLegRotation(s);
  } else if (std::abs(swingSpeed_.y) * 1000 > 50) {
    const double s = std::clamp(swingSpeed_.y * 50, -MAX_LIMB_ROTATION, MAX_LIMB_ROTATION);
    // Moving down spreads both arms; moving up leaves them as they are and only straightens the
    // legs.
    if (swingSpeed_.y > 0) {
      setLeftArmRotation(s);
      setRightArmRotation(-s);
    }
    setLeftLegRotation(0);
    setRightLegRotation(0);
  }
}

void Person::doAction(const ActionObj& actionObj) {
  InteractiveContainer::doAction(actionObj);
  const Action kind = actionObj.type;
  if (kind == Action::SELECTED || kind == Action::DragStart) {
    isSit = false;
    isOnRope = false;
    setLeftArmRotation(0);
    setRightArmRotation(0);
    setLeftLegRotation(0);
    setRightLegRotation(0);
    setStatus(HAPPY);
    setRotation(0);
    if (kind == Action::DragStart) {
      inTray_ = false;
      swingSpeed_ = {};
      // Starting from the current place keeps the first tick from measuring a jump from where an
      // earlier drag ended.
      lastPosition_ = {x(), y()};
      swingTicks_ =
          core::Ticker::getInstance()->subscribe(&Person::onSwingTick, std::static_pointer_cast<Person>(shared()));
    }
  } else if (kind == Action::RELEASED || kind == Action::DragStop) {
    setStatus(NORMAL);
    if (kind == Action::DragStop) {
      swingTicks_.reset();
      setLeftArmRotation(0);
      setRightArmRotation(0);
      setLeftLegRotation(0);
      setRightLegRotation(0);
    }
  } else if (kind == Action::InPanel) {
    // The flag makes onMoveCheck ignore passing objects, so the arms keep the neutral pose set
    // here until NotInPanel or the next DragStart.
    inTray_ = true;
    setToNormal();
  } else if (kind == Action::NotInPanel) {
    inTray_ = false;
  } else if (kind == Action::SIT) {
    isSit = true;
    setLeftLegRotation(20);
    setRightLegRotation(-20);
  } else if (kind == Action::OnRope) {
    isOnRope = true;
    setX(actionObj.pt.x);
    setY(actionObj.pt.y);
    // Holding on with one hand, the character lets go of what the other one holds.
    auto other = actionObj.left ? inRightHand() : inLeftHand();
    if (auto obj = std::dynamic_pointer_cast<InteractiveObj>(other)) handBackHeld(obj, {0, 0});
    setRotation(actionObj.left ? -23 : 23);
    setLeftArmRotation(actionObj.left ? 0 : 70);
    setRightArmRotation(actionObj.left ? -81 : 0);
  }
}

}  // namespace ui::base
