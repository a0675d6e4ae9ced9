// The character as a drop target: what it takes, where it puts it, what it hands back, and the worn glasses and
// hat lifted off by a touch.
#include <cmath>
#include <utility>

#include "game/controller/sound/SoundCtrller.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/IBook.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/IHeldItem.h"
#include "game/ui/base/Person.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/glasses/Glass.h"
#include "game/ui/hats/Hat.h"
#include "game/vo/Constant.h"
#include "runtime/MovieClip.h"

namespace ui::base {

namespace {

const rt::Point MOUTH{1, -98};
const rt::Point TALL_MOUTH{0, -251};  // skin 8 is twice as tall
constexpr int TALL_SKIN = 8;
const rt::Point LEFT_GRIP{-24, 37};  // in the space of the left arm and of the left hand
const rt::Point RIGHT_GRIP{24, 37};

// These types are held by their "holder" grip rather than by their centre: canAcceptItem,
// handleDrop and reseat all measure that point for them.
bool isHandHeld(vo::ItemType t) {
  using T = vo::ItemType;
  return t == T::OBJ_IN_HAND || t == T::BUBBLE || t == T::BING_FANG_BALLOON || t == T::SHI_LI_GUN ||
         t == T::SHI_LI_ZHE_YAN;
}

double distance(const rt::Point& a, const rt::Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

rt::Point centre(const rt::Rectangle& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The last frame of the "hat" and "glasses" parts is the empty one, so stopping there shows
// nothing worn, and pullOff reads that same frame as nothing to lift.
void lastFrame(rt::MovieClip& clip) {
  clip.gotoAndStop(clip.totalFrames());
}

// The item's grip ("holder") in `space`; the item's own origin when it has none.
rt::Point gripIn(const rt::DisplayObjectContainer& item, const rt::DisplayObject& space) {
  auto holder = item.getChildByName("holder");
  const rt::Point own = holder ? rt::Point{holder->x(), holder->y()} : rt::Point{};
  return item.localTo(space, own);
}

// Moves `obj` into the holder `into` as its first child without moving it on screen; what the holder held before
// stays behind it until its glide back to the hall ends.
void adopt(rt::DisplayObjectContainer& into, const std::shared_ptr<InteractiveObj>& obj) {
  // The place has to be converted while the old parent is still known, since removing and
  // re-adding the object changes what its x and y are measured from. Index 0 matters too:
  // firstChild and the inLeftHand family read that slot, so the newcomer counts as the held item
  // even while its predecessor is still in the holder.
  rt::Point at{obj->x(), obj->y()};
  if (auto p = obj->parent()) at = p->localTo(into, at);
  if (auto hall = IHall::holding(*obj)) hall->removeItem(obj);
  into.addChildAt(obj, 0);
  obj->setX(at.x);
  obj->setY(at.y);
}

// Takes `obj` off the display for good as something worn.
void putAway(const std::shared_ptr<InteractiveObj>& obj) {
  if (auto hall = IHall::holding(*obj)) hall->removeItem(obj);
  if (auto p = obj->parent()) p->removeChild(obj);
}

// Answers null for a missing or empty holder, and also when the child at index 0 is not an
// InteractiveObj, so callers test the result before handing anything back.
std::shared_ptr<InteractiveObj> firstChild(const std::shared_ptr<rt::Sprite>& c) {
  return c && c->numChildren() > 0 ? std::dynamic_pointer_cast<InteractiveObj>(c->getChildAt(0)) : nullptr;
}

}  // namespace

std::shared_ptr<IDropHandler> Person::me() {
  return std::dynamic_pointer_cast<IDropHandler>(shared());
}

std::shared_ptr<rt::DisplayObject> Person::inLeftHand() const {
  return leftHand_ && leftHand_->numChildren() > 0 ? leftHand_->getChildAt(0) : nullptr;
}
std::shared_ptr<rt::DisplayObject> Person::inRightHand() const {
  return rightHand_ && rightHand_->numChildren() > 0 ? rightHand_->getChildAt(0) : nullptr;
}
std::shared_ptr<rt::DisplayObject> Person::onHead() const {
  return top_ && top_->numChildren() > 0 ? top_->getChildAt(0) : nullptr;
}

rt::Point Person::dropMouthPoint() const {
  return skin_ == TALL_SKIN ? TALL_MOUTH : MOUTH;
}

rt::Point Person::leftHandPoint() const {
  // The drawn arm is preferred because its transform carries the current swing into the result.
  // Without that limb the hand holder is used, and before the holders exist the bare grip offset
  // is returned unconverted.
  if (auto arm = limb("body", "leftArm")) return arm->localTo(*this, LEFT_GRIP);
  return leftHand_ ? leftHand_->localTo(*this, LEFT_GRIP) : LEFT_GRIP;
}

rt::Point Person::rightHandPoint() const {
  if (auto arm = limb("body", "rightArm")) return arm->localTo(*this, RIGHT_GRIP);
  return rightHand_ ? rightHand_->localTo(*this, RIGHT_GRIP) : RIGHT_GRIP;
}

// ---- accepting --------------------------------------------------------------------------------------------------

bool Person::canAcceptItem(const vo::TouchedPointItem& item) {
  if (!ready_) return false;
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj) return false;
  const rt::Rectangle r = obj->getValidRect(*this);
  // Overlap is enough for a hat, so one let go above the head is taken even though its centre lies
  // outside the character's bounds.
  if (obj->type == vo::ItemType::HAT) return r.intersects(getBounds(this));
  if (isHandHeld(obj->type)) {
    const rt::Point grip = gripIn(*obj, *this);
    // The limits are strict: a grip at (120, -40) is accepted, one at (150, -40) or (0, 30) is
    // not.
    return std::abs(grip.x) < HOLD_WIDTH && grip.y > HOLD_TOP && grip.y < HOLD_BOTTOM;
  }
  return getBounds(this).containsPoint(centre(r));
}

// ---- taking a drop ----------------------------------------------------------------------------------------------

void Person::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj || !ready_) return;
  const rt::Rectangle r = obj->getValidRect(*this);
  const rt::Point c = centre(r);
  const vo::ItemType t = obj->type;

  // The order of the tests decides the outcome. An outfit is worn wherever it lands, while glasses
  // or a hat let go too low fail their test and fall through to the hand and head rules below.
  if (t == vo::ItemType::CLOTHE) return wearCloth(obj);
  if (auto g = part("glasses"); t == vo::ItemType::GLASS && g && c.y < g->y() + WEAR_REACH) return wearGlasses(obj);
  if (auto h = part("hat"); t == vo::ItemType::HAT && h && c.y < h->y() + WEAR_REACH) return wearHat(obj);
  if (isHandHeld(t)) {
    const rt::Point grip = gripIn(*obj, *this);
    // The left hand is tried first, so a grip within reach of both goes left. When neither is near
    // enough the item is not refused; it carries on to the tests below.
    if (distance(grip, leftHandPoint()) < GRIP_REACH) return holdByGrip(obj, true);
    if (distance(grip, rightHandPoint()) < GRIP_REACH) return holdByGrip(obj, false);
  }
  // Measured from the item's centre. For an ordinary skin the mouth is (1, -98), so a centre at
  // (21, -98) is 20 px away and is eaten, while one at (31, -58) is exactly 50 px away and is held
  // instead.
  if (vo::Constant::isEatable(t) && distance(c, dropMouthPoint()) < EAT_DISTANCE) {
    controller::sound::SoundCtrller::getInstance()->showFx("FX_EAT");
    setStatus(EAT);
    obj->reborn();
    return;
  }
  if (r.bottom() > HEAD_LINE) return holdInHand(obj);
  putOnHead(obj);
}

// The outfit worn goes back spread out from the clothes, gliding to the left before it lands; the start outfit,
// which has no object, is handed back as a fresh one (the bare outfit as none).
void Person::handBackCloth() {
  // clothId_ still has to name the old outfit here, so this must run before setCloth. With the
  // bare outfit and no object there is nothing to make, and the function returns without handing
  // anything back.
  if (!lastCloth && clothId_ != BARE_CLOTH) lastCloth = clothesstore::Cloth::make(clothId_);
  auto old = std::exchange(lastCloth, nullptr);
  if (!old) return;
  if (auto clothes = part("clothes")) {
    old->setX(clothes->x());
    old->setY(clothes->y());
  }
  // The worn object was off the display, so it needs a parent again before it can glide; its x and
  // y were just set in this character's space.
  addChild(old);
  old->moveByAndRelease({CLOTH_HAND_BACK, 0}, me());
}

void Person::wearCloth(const std::shared_ptr<InteractiveObj>& cloth) {
  // The old outfit goes first because handBackCloth reads lastCloth and clothId_, both of which
  // are overwritten below.
  handBackCloth();
  putAway(cloth);
  lastCloth = cloth;
  auto* asCloth = dynamic_cast<clothesstore::Cloth*>(cloth.get());
  setCloth(asCloth ? asCloth->clothId() : cloth->currentFrame());
  controller::sound::SoundCtrller::getInstance()->showFx("FX_DRESS");
  if (auto effect = part("clothEffect")) effect->gotoAndPlay(1);
  setStatus(NORMAL);
}

std::shared_ptr<InteractiveObj> Person::takeOffWorn(std::shared_ptr<rt::DisplayObject>& worn, const char* partName) {
  // The reference is to lastHat or lastGlass itself, so the exchange clears the member before the
  // caller releases the object. The part is emptied even when the result is null, which means
  // there is no object to hand back.
  auto old = std::dynamic_pointer_cast<InteractiveObj>(std::exchange(worn, nullptr));
  if (auto p = part(partName)) lastFrame(*p);
  if (old) addChild(old);  // at the place it keeps
  return old;
}

void Person::wearGlasses(const std::shared_ptr<InteractiveObj>& glass) {
  if (auto old = takeOffWorn(lastGlass, "glasses")) old->moveByAndRelease({0, 0}, me());
  putAway(glass);
  // Used without a null check: handleDrop calls this only after finding the part, and any new
  // caller must do the same.
  auto g = part("glasses");
  // While worn, the object is off the display and its x and y merely store a place in the
  // character's space. takeOffWorn adds it back without moving it, so this is where it will
  // reappear.
  glass->setX(g->x());
  glass->setY(g->y());
  lastGlass = glass;
  auto* asGlass = dynamic_cast<glasses::Glass*>(glass.get());
  g->gotoAndStop(asGlass ? asGlass->glassId() : glass->currentFrame());
}

void Person::wearHat(const std::shared_ptr<InteractiveObj>& hat) {
  if (auto old = takeOffWorn(lastHat, "hat")) old->releaseSelf(me());
  // A worn hat and an item standing on the head exclude each other: this clears the holder, and
  // putOnHead takes off the hat in turn.
  if (auto onTop = firstChild(top_)) onTop->releaseSelf(me());
  putAway(hat);
  auto h = part("hat");
  hat->setX(h->x());
  hat->setY(h->y());
  lastHat = hat;
  auto* asHat = dynamic_cast<hats::Hat*>(hat.get());
  h->gotoAndStop(asHat ? asHat->hatId() : hat->currentFrame());
}

void Person::handBackHeld(const std::shared_ptr<InteractiveObj>& obj, const rt::Point& by) {
  // An object implementing IHeldItem carries out its own return; anything else glides and is
  // released directly.
  if (auto* standIn = dynamic_cast<IHeldItem*>(obj.get()))
    standIn->handBack(by, me());
  else
    obj->moveByAndRelease(by, me());
}

void Person::holdByGrip(const std::shared_ptr<InteractiveObj>& item, bool left) {
  auto& hand = left ? leftHand_ : rightHand_;
  if (auto old = firstChild(hand)) {
    // reseat turned the old item against the arm, so that turn is undone before it leaves the
    // hand.
    old->setRotation(0);
    old->releaseSelf(me());
  }
  adopt(*hand, item);
  // Must follow adopt, because reseat works on the hand's first child and would otherwise find the
  // old item or none.
  reseat(left);
  item->doAction(left ? Action::inLeftHand : Action::inRightHand);
}

void Person::holdInHand(std::shared_ptr<InteractiveObj> item) {
  const rt::Point c = centre(item->getValidRect(*this));
  // Compares the item's centre with the origins of the two holders, not with the grips; on equal
  // distances the right hand gets it.
  const bool left = distance(c, {leftHand_->x(), leftHand_->y()}) < distance(c, {rightHand_->x(), rightHand_->y()});
  auto& hand = left ? leftHand_ : rightHand_;
  if (auto old = firstChild(hand)) handBackHeld(old, {0, 0});
  // A book is replaced by its BookInHand before being adopted. If none can be made, the book
  // itself is held, which is why the parameter is a reassignable copy.
  if (dynamic_cast<IBook*>(item.get()))
    if (auto held = BookInHand::make(item)) item = held;
  adopt(*hand, item);
  // Measured again after adopt, in the hand's space. With the centre at (10, 20) and the left grip
  // at (-24, 37), the item shifts by (-34, 17) and its centre lands on the grip.
  const rt::Point at = centre(item->getValidRect(*hand));
  const rt::Point grip = left ? LEFT_GRIP : RIGHT_GRIP;
  item->setX(item->x() + grip.x - at.x);
  item->setY(item->y() + grip.y - at.y);
  item->doAction(Action::inHand);
}

void Person::putOnHead(const std::shared_ptr<InteractiveObj>& item) {
  if (auto old = takeOffWorn(lastHat, "hat")) old->moveByAndRelease({0, 0}, me());
  if (auto onTop = firstChild(top_)) onTop->moveByAndRelease({0, 0}, me());
  adopt(*top_, item);
  // Stands the item on the holder's origin by the middle of its bottom edge. A rectangle with x
  // -20, width 60 and bottom 15 shifts the item by (-10, -15).
  const rt::Rectangle r = item->getValidRect(*top_);
  item->setX(item->x() - (r.x + r.width / 2));
  item->setY(item->y() - r.bottom());
}

// Keeps what a hand holds upright whatever the arm does, its grip on the hand.
void Person::reseat(bool left) {
  auto& hand = left ? leftHand_ : rightHand_;
  auto item = firstChild(hand);
  if (!item) return;
  const double arm = left ? leftArm_ : rightArm_;
  // The arm's angle is cancelled and the item's own tilt added, mirrored for the right hand. With
  // the arm at 30 and inHandRotation 10, the left item gets -20 and the right one -40.
  item->setRotation(-arm + (left ? item->inHandRotation : -item->inHandRotation));
  if (!isHandHeld(item->type)) return;
  // The grip is read after the rotation, since turning the item about its origin moves the holder
  // point; measuring earlier would leave it off the hand.
  const rt::Point grip = gripIn(*item, *hand);
  const rt::Point want = left ? LEFT_GRIP : RIGHT_GRIP;
  item->setX(item->x() + want.x - grip.x);
  item->setY(item->y() + want.y - grip.y);
}

// ---- handing back -----------------------------------------------------------------------------------------------

void Person::releaseSelf(const std::shared_ptr<IDropHandler>& lastHandler) {
  InteractiveContainer::releaseSelf(lastHandler);
  setToNormal();
}

void Person::releaseAllItems() {
  if (!ready_) return;
  for (auto* hand : {&leftHand_, &rightHand_, &top_})
    if (auto held = firstChild(*hand)) handBackHeld(held, {0, 0});
  if (auto old = takeOffWorn(lastHat, "hat")) old->moveByAndRelease({0, 0}, me());
  if (auto old = takeOffWorn(lastGlass, "glasses")) old->moveByAndRelease({0, 0}, me());
  // Has to precede setCloth, as the start outfit is made from clothId_. Afterwards the bare number
  // and the null lastCloth make a second call hand back no outfit.
  handBackCloth();
  setCloth(BARE_CLOTH);
}

// ---- pulling off glasses and hats -------------------------------------------------------------------------------

void Person::listenForPullOff(const char* partName) {
  auto p = part(partName);
  if (!p) return;
  // Presses on the clips inside the part are then reported on the part itself.
  p->setMouseChildren(false);
  // The character keeps the registration, so a strong capture would form a cycle and keep it
  // alive. partName is captured as a bare pointer and must outlive the listener, as a string
  // literal does.
  std::weak_ptr<Person> weak = std::static_pointer_cast<Person>(shared());
  auto reg = MouseTouch::addEventListener(*p, rt::events::MOUSE_DOWN, [weak, partName](rt::Event& e) {
    if (auto person = weak.lock()) person->pullOff(e, partName);
  });
  (std::string(partName) == "hat" ? hatPress_ : glassesPress_) = reg;
}

void Person::pullOff(rt::Event& e, const char* partName) {
  const bool isHat = std::string(partName) == "hat";
  auto p = part(partName);
  if (!p || p->currentFrame() >= p->totalFrames()) return;
  std::shared_ptr<rt::DisplayObject>& worn = isHat ? lastHat : lastGlass;
  // Something worn from the start may have no object yet, so one is made from the frame being
  // shown.
  if (!worn)
    worn = isHat ? std::static_pointer_cast<rt::DisplayObject>(hats::Hat::make(p->currentFrame()))
                 : std::static_pointer_cast<rt::DisplayObject>(glasses::Glass::make(p->currentFrame()));
  auto obj = std::dynamic_pointer_cast<InteractiveObj>(worn);
  if (!obj) return;  // a frame that no class shows: it stays worn, and the touch goes on to the character
  // Stopped only once there is an object to lift, so the same press does not also reach the
  // character beneath.
  e.stopPropagation();
  controller::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
  auto item = std::make_shared<vo::TouchedPointItem>();
  item->touchedId = MouseTouch::getTouchID(e);
  item->curPoint = MouseTouch::getStagePt(e);
  item->view = obj;
  // The part and the member are cleared before the drag is announced, so a DRAG_START listener
  // already finds the item no longer worn. worn refers to the member, and the local obj keeps the
  // object alive.
  lastFrame(*p);
  worn = nullptr;
  const rt::Point at = globalToLocal(item->curPoint);
  // The item joins the character under the finger first, so it has a parent and a place when the
  // drag event is dispatched from it.
  addChild(obj);
  obj->setX(at.x);
  obj->setY(at.y);
  events::DragEvent drag(events::msg::DRAG_START, item);
  obj->dispatchEvent(drag);
}

}  // namespace ui::base
