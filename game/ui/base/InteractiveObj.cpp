/*
 * Carries a scene object from press to rest. onPress hands the touch to judge_, which ends it as a
 * click or as a drag announced by DRAG_START; releaseSelf later offers the object to a new place
 * with DRAG_DROP. doAction applies the scale, speed and drag flag that go with each state, while
 * motion_ runs the glides. reborn relies on the birth record that createBornInfo makes before the
 * object first leaves its place. The flags destroyed_, reborning_ and dragged_ decide whether a
 * new press counts.
 */
#include "game/ui/base/InteractiveObj.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "game/EffectClips.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/SortChildren.h"
#include "game/ui/common/GiftBox.h"
#include "game/vo/Constant.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

namespace ui::base {

namespace {
constexpr const char* TRACE = "ui.base.InteractiveObj";
constexpr double SELECT_SECONDS = 0.2;

std::string drawClickSound() {
  // Both ends are included, so the result is FX_CLICK1 to FX_CLICK4. It is drawn once in the
  // constructor, and the object keeps its sound.
  return "FX_CLICK" + std::to_string(std::uniform_int_distribution<int>(1, 4)(core::random()));
}

bool sameTree(rt::DisplayObject& a, rt::DisplayObject& b) {
  return a.root() == b.root();
}

}  // namespace

InteractiveObj::InteractiveObj()
    : clickSoundId_(drawClickSound()), motion_(*this, [this] {
        if (!canBreakup()) return false;
        breakup();
        return true;
      }) {
  stop();
  // Listeners on the object itself die with it, so they may hold `this`.
  press_ = MouseTouch::addEventListener(*this, rt::events::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); });
  // The shape waits for the stage because drawShape is virtual: called from the constructor it
  // would not reach a subclass's override. The listener removes itself, so the shape is drawn
  // once.
  addedListener_ = addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.targetObject().get() != this) return;
    removeEventListener(rt::events::ADDED_TO_STAGE, addedListener_);
    addedListener_ = 0;
    drawShape();
  });
}

InteractiveObj::~InteractiveObj() = default;

void InteractiveObj::drawShape() {
  // areaRect, when set, replaces the measured bounds both here and in getValidRect, so the touch
  // area and the footprint agree.
  const rt::Rectangle r = areaRect ? *areaRect : getBounds(this);
  auto art = std::make_shared<std::vector<rt::ArtPrimitive>>(1);
  rt::ArtPrimitive& box = art->front();
  box.kind = rt::ArtPrimitive::Kind::Rect;
  box.x = r.x;
  box.y = r.y;
  box.width = r.width;
  box.height = r.height;
  // Fully transparent: the rectangle adds a touch area without changing the look.
  box.fill = 0x00000000;
  auto shape = std::make_shared<rt::Sprite>();
  shape->setArt(std::move(art));
  addChild(shape);
}

void InteractiveObj::playClickSound() {
  controller::sound::SoundCtrller::getInstance()->showFx(clickSoundId_);
}

// ---- touch ------------------------------------------------------------------------------------------------------

void InteractiveObj::onPress(rt::Event& e) {
  // A destroyed or respawning object lets the press travel on, while one already being dragged
  // swallows it below.
  if (destroyed_ || reborning_) return;
  e.stopPropagation();
  if (dragged_) return;  // one finger drags an object; another finger's press is refused
  playClickSound();
  // Must come before the selection and any movement, so that the recorded place is the untouched
  // one.
  createBornInfo();
  // Every target goes, but a completion still pending fires at the next frame: an object caught while it glides
  // out of a holder is still handed to the hall, and the touch goes on from there. Only a drag drops it.
  motion_.dropTargets();
  motion_.resetSpeed();

  auto item = std::make_shared<vo::TouchedPointItem>();
  item->view = shared();
  item->touchedId = MouseTouch::getTouchID(e);
  const rt::Point stagePt = MouseTouch::getStagePt(e);
  auto parentObj = parent();
  // Kept in the parent's space, where the object's x and y live; without a parent the stage point
  // stands in.
  item->touchedPoint = parentObj ? parentObj->globalToLocal(stagePt) : stagePt;
  item->curPoint = stagePt;

  doAction(Action::SELECTED);
  // doAction is virtual and an override may destroy the object, in which case no judging may
  // start.
  if (destroyed_) return;
  pending_ = item;
  // Made at the first press because weak_from_this yields nothing during construction; later
  // presses reuse it.
  if (!judge_)
    judge_ = std::make_shared<PressJudge>(
        weak_from_this(), [this] { handleAsClick(); }, [this] { handleAsDrag(); });
  judge_->start(e, root());
}

void InteractiveObj::stopJudging() {
  if (judge_) judge_->stop();
}

void InteractiveObj::onTick(core::Record& r) {
  if (!reborning_ || !bornInfo_) return;
  // Sums the elapsed time since reborn set it to zero; the object reappears once the sum reaches
  // the limit.
  bornInfo_->times += r.number("dt");
  if (bornInfo_->times >= REBORN_WAIT_MS) endReborn();
}

void InteractiveObj::handleAsClick() {
  pending_.reset();
  doAction(Action::RELEASED);
}

void InteractiveObj::handleAsDrag() {
  if (!pending_) return;
  // Moved into a local first, so the record lives through the dispatch and a nested call finds
  // nothing pending.
  auto item = std::move(pending_);
  pending_.reset();
  startDrag();
  events::DragEvent evt(events::msg::DRAG_START, item);
  dispatchEvent(evt);
}

void InteractiveObj::startDrag() {
  dragged_ = true;
  // Dragged away, the object no longer goes where a glide's completion would have sent it.
  motion_.dropCompletion();
}

// Starts a drag at once from an event that another object received, without the judge. lastHandler
// travels in the event as a display object and arrives as null if it is not one. No birth record
// is made here.
void InteractiveObj::prepare4Drag(rt::Event& evt, const std::shared_ptr<IDropHandler>& lastHandler) {
  evt.stopPropagation();
  auto item = std::make_shared<vo::TouchedPointItem>();
  item->view = shared();
  item->touchedId = MouseTouch::getTouchID(evt);
  item->curPoint = MouseTouch::getStagePt(evt);
  startDrag();
  events::DragEvent drag(events::msg::DRAG_START, item, std::dynamic_pointer_cast<rt::DisplayObject>(lastHandler));
  dispatchEvent(drag);
  playClickSound();
}

// ---- actions ----------------------------------------------------------------------------------------------------

void InteractiveObj::scaleTo(double s, bool resetRotation) {
  auto& tweens = rt::TweenEngine::getInstance();
  // Rotation is listed only on request, so the tween back to scale 1 after a release leaves the
  // angle alone.
  if (resetRotation)
    scaleTween_ =
        tweens.to(self(), SELECT_SECONDS, {{rt::prop::SCALE_X, s}, {rt::prop::SCALE_Y, s}, {rt::prop::ROTATION, 0}});
  else
    scaleTween_ = tweens.to(self(), SELECT_SECONDS, {{rt::prop::SCALE_X, s}, {rt::prop::SCALE_Y, s}});
}

void InteractiveObj::finishScaleTween() {
  // The member is emptied before the kill, so code run by the kill finds no old handle and may
  // start a new tween.
  auto running = std::exchange(scaleTween_, {});
  running.kill(true);
}

void InteractiveObj::doAction(const ActionObj& actionObj) {
  const Action kind = actionObj.type;
  if (kind == Action::SELECTED) {
    // The running move and scale tween are ended first, so they do not compete with the new tween
    // to selectedScale.
    motion_.stopMove();
    finishScaleTween();
    scaleTo(selectedScale, true);
  } else if (kind == Action::RELEASED || kind == Action::DragStop) {
    dragged_ = false;
    motion_.dropTargets();
    motion_.resetSpeed();
    finishScaleTween();
    scaleTo(1, false);
  } else if (kind == Action::DragStart) {
    startDrag();
  } else if (kind == Action::Handled) {
    // Clears only the flag: unlike DragStop, it starts no tween to scale 1 and leaves the motion
    // as it is.
    dragged_ = false;
  } else if (kind == Action::inHand) {
    // The tween must end first, or it would go on to overwrite the scale set below.
    finishScaleTween();
    const rt::Rectangle r = getValidRect(*this);
    if (r.width > inHandLimit) {
      // One ratio serves both axes and keeps the proportions: a limit of 60 and a width of 120
      // give 0.5. Narrower objects are not enlarged.
      setScaleX(inHandLimit / r.width);
      setScaleY(inHandLimit / r.width);
    }
  }
}

// Gives the footprint in relativeC's space. The object's own scale and rotation are left out on
// purpose of the sum: bounds from -20 to 20 at x = 100 give 80 to 120 in the parent's space, even
// while the selection tween enlarges the object. Only two opposite corners are converted.
rt::Rectangle InteractiveObj::getValidRect(rt::DisplayObject& relativeC) {
  const rt::Rectangle own = areaRect ? *areaRect : getBounds(this);
  rt::Point a{own.left() + x(), own.top() + y()};
  rt::Point b{own.right() + x(), own.bottom() + y()};
  auto from = parent();
  if (!from) {
    // Off the display: the corners are in the space this object's transform maps into.
    if (&relativeC == this) {
      const rt::Matrix inv = matrix().inverted();
      a = inv.transformPoint(a);
      b = inv.transformPoint(b);
    }
  } else if (from.get() != &relativeC) {
    std::shared_ptr<vo::SceneItemInfo> info;
    if (auto* item = dynamic_cast<ISceneItem*>(&relativeC)) info = item->getSceneInfo();
    auto layer = info ? info->containerPtr() : nullptr;
    if (!sameTree(*from, relativeC) && layer && sameTree(*from, *layer)) {
      // A target off the display (culled) tests in its own space through its hall's items layer, where it sits
      // without scale or rotation.
      const rt::Point shift{relativeC.x(), relativeC.y()};
      a = from->localTo(*layer, a) - shift;
      b = from->localTo(*layer, b) - shift;
    } else {
      // Through the common ancestor (objects in different trees meet at their roots' origins).
      a = from->localTo(relativeC, a);
      b = from->localTo(relativeC, b);
    }
  }
  // A mirrored or turned space can swap the corners: 50 and 10 still give a left edge of 10 and a
  // width of 40.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void InteractiveObj::releaseSelf(const std::shared_ptr<IDropHandler>& lastHandler) {
  rt::trace(TRACE, "release self");
  // This record carries the view alone; no finger is involved, so the touch id and the points keep
  // their defaults.
  auto item = std::make_shared<vo::TouchedPointItem>();
  item->view = shared();
  events::DragEvent evt(events::msg::DRAG_DROP, item, std::dynamic_pointer_cast<rt::DisplayObject>(lastHandler));
  dispatchEvent(evt);
}

void InteractiveObj::destroy() {
  if (destroyed_) return;
  // Set before the cleanup, so a repeated call returns at once. The object stays on the display;
  // callers such as reborn remove it themselves.
  destroyed_ = true;
  MouseTouch::removeEventListener(*this, press_);
  press_ = {};
  if (addedListener_) removeEventListener(rt::events::ADDED_TO_STAGE, addedListener_);
  addedListener_ = 0;
  pending_.reset();
  stopJudging();
  reborning_ = false;
  rebornTicks_.reset();
  motion_.halt();
  rt::TweenEngine::getInstance().killTweensOf(shared(), false);
}

bool InteractiveObj::isInView() {
  rt::Stage* s = stage();
  if (!s) return false;
  // Measured in stage coordinates, so the scroll and scale of the ancestors are included.
  const rt::Rectangle b = getBounds(s);
  return b.intersects(rt::Rectangle(0, 0, s->stageWidth(), s->stageHeight()));
}

// ---- motion -----------------------------------------------------------------------------------------------------

void InteractiveObj::moveTo(double tx, double ty, MoveCallback completeCall) {
  motion_.moveTo(tx, ty, std::move(completeCall));
}

void InteractiveObj::moveBy(double dx, double dy, MoveCallback completeCall) {
  moveTo(x() + dx, y() + dy, std::move(completeCall));
}

void InteractiveObj::moveToAndRelease(const rt::Point& pt, const std::shared_ptr<IDropHandler>& lastHandler) {
  motion_.stopMove();
  // The callback is handed to the object's own motion_, so a strong reference to the object could
  // keep it alive through itself.
  std::weak_ptr<InteractiveObj> weak = self();
  std::weak_ptr<IDropHandler> handler = lastHandler;
  // Remembered separately because an expired handler and one that was never given both lock to
  // null, yet only the first cancels the release.
  const bool hadHandler = lastHandler != nullptr;
  moveTo(pt.x, pt.y, [weak, handler, hadHandler] {
    auto me = weak.lock();
    if (!me) return;
    auto h = handler.lock();
    if (hadHandler && !h) return;  // the target that let it go has gone with the whole scene
    me->releaseSelf(h);
  });
}

void InteractiveObj::moveByAndRelease(const rt::Point& pt, const std::shared_ptr<IDropHandler>& lastHandler) {
  moveToAndRelease({x() + pt.x, y() + pt.y}, lastHandler);
}

void InteractiveObj::rotateBy(double delta) {
  rotateTo(rotation() + delta);
}

void InteractiveObj::breakup() {
  controller::sound::SoundCtrller::getInstance()->showFx("FX_ITEM_BROKEN");
}

// ---- birth and respawn ------------------------------------------------------------------------------------------

void InteractiveObj::createBornInfo() {
  // The first record stands: later presses and wraps do not move the birth place.
  if (!canReborn || bornInfo_) return;
  BornInfo born;
  born.x = x();
  born.y = y();
  born.rotation = rotation();
  auto p = parent();
  born.parent = p;
  if (p) {
    if (auto hall = IHall::above(*this)) {
      born.hall = hall;
      // hallPt stays empty when the parent and the layer share no tree; reborn then has no floor
      // position to fall back on.
      if (auto layer = hall->itemsLayer(); layer && sameTree(*p, *layer)) born.hallPt = p->localTo(*layer, {x(), y()});
    }
  }
  bornInfo_ = born;
}

void InteractiveObj::takeAway() {
  // The hall is found through the parent, so its record must go before the object leaves the
  // display.
  if (auto hall = IHall::holding(*this)) hall->removeItem(self());
  if (auto p = parent()) p->removeChild(shared());
}

void InteractiveObj::reborn() {
  // Leaving the parent or the hall's record may drop the last other reference, so this one keeps
  // the object alive to the end of the call.
  auto keep = self();
  if (!canReborn) {
    bornInfo_.reset();
    destroy();
    takeAway();
    return;
  }
  if (!bornInfo_) {
    destroy();
    if (auto p = parent()) p->removeChild(keep);
    rt::trace(TRACE, "Error 没有初始信息");
    return;
  }
  // Virtual, so a subclass can clear its own state, as FoodItem does with its eaten mark.
  reset();
  pending_.reset();
  stopJudging();
  dragged_ = false;
  motion_.dropTargets();
  motion_.dropCompletion();
  // The object waits out the delay hidden at its birth place; endReborn shows it again.
  setVisible(false);
  setX(bornInfo_->x);
  setY(bornInfo_->y);
  setScaleX(1);
  setScaleY(1);
  setRotation(bornInfo_->rotation);
  std::shared_ptr<rt::DisplayObjectContainer> home = bornInfo_->parent.lock();
  if (!home) {
    // The container it was born in has gone: it comes back on its hall's floor at the same place.
    auto hall = bornInfo_->hall.lock();
    home = hall ? hall->itemsLayer() : nullptr;
    if (!home || !bornInfo_->hallPt) {
      destroy();
      if (auto p = parent()) p->removeChild(keep);
      rt::trace(TRACE, "Error birth place gone");
      return;
    }
    // The record now points to the floor, so the next respawn goes there directly.
    bornInfo_->parent = home;
    bornInfo_->x = bornInfo_->hallPt->x;
    bornInfo_->y = bornInfo_->hallPt->y;
    setX(bornInfo_->x);
    setY(bornInfo_->y);
  }
  home->addChild(keep);
  bornInfo_->times = 0;
  reborning_ = true;
  // A second reborn during the wait restarts the count but keeps the existing subscription.
  if (!rebornTicks_.active()) rebornTicks_ = core::Ticker::getInstance()->subscribe(&InteractiveObj::onTick, self());
}

void InteractiveObj::endReborn() {
  reborning_ = false;
  rebornTicks_.reset();
  // Read before the lift, so the hall registers the resting point. If the drop were 40 and the
  // birth y 300, the object would appear at 260 and glide to 300.
  const rt::Point birth{x(), y()};
  setY(y() - REBORN_DROP);
  setVisible(true);
  moveBy(0, REBORN_DROP);
  if (auto hall = IHall::holding(*this)) {
    hall->putItem(self(), birth);
  } else if (auto p = parent()) {
    // Outside a hall the depth is sorted with the drop as offset, because the object still stands
    // that much above its resting place.
    SortChildren::sort(p, shared(), rt::Point(0, REBORN_DROP));
  }
}

// ---- wrapping and copies ----------------------------------------------------------------------------------------

void InteractiveObj::doPack(int paper) {
  if (!canPack) return;
  controller::sound::SoundCtrller::getInstance()->showFx("FX_DO_PACK");
  // Recorded while the object still has its parent, so an object wrapped before it was ever
  // touched also knows its birth place.
  createBornInfo();
  auto box = rt::Library::instance().createAs<common::GiftBox>("ui.common.GiftBox");
  if (!box) box = rt::makeObject<common::GiftBox>();
  box->gotoAndStop(paper);
  auto* asBox = dynamic_cast<common::GiftBox*>(this);
  // Wrapping a box again passes its gift on to the new box, so boxes do not nest.
  box->gift = asBox ? asBox->gift : self();
  auto p = parent();
  if (p) {
    const rt::Rectangle r = getValidRect(*p);
    // The box is placed at the centre of the footprint: a left edge of 100 and a width of 40 give
    // 120.
    box->setX(r.x + r.width / 2);
    box->setY(r.y + r.height / 2);
  } else {
    box->setX(x());
    box->setY(y());
  }
  // An old box being rewrapped is not held by the new one, so it needs this reference once its
  // parent lets it go.
  auto keep = self();
  if (p) {
    p->removeChild(keep);
    p->addChild(box);
  }
  if (asBox) {
    // The new box already holds the gift; the old one gives up its share before it is destroyed.
    asBox->gift = nullptr;
    asBox->destroy();
  }
  box->showTransformAni();
}

void InteractiveObj::giftIn() {
  playOnce(*this, common::GiftBox::PACK_ANI);
}

std::shared_ptr<rt::MovieClip> InteractiveObj::playOnce(rt::DisplayObjectContainer& host, const std::string& name) {
  auto clip = rt::Library::instance().createAs<rt::MovieClip>(name);
  if (!clip) return nullptr;
  // The effect lies over its host and must not catch the touches meant for it.
  clip->setMouseEnabled(false);
  leaveAtEnd(*clip);
  host.addChild(clip);
  clip->gotoAndPlay(1);
  return clip;
}

// Makes a fresh object of the same library class and copies the placement only, not the state. An
// object made by code has no class name and gives null.
std::shared_ptr<InteractiveObj> InteractiveObj::clone() {
  const std::string name = qualifiedName(*this);
  auto copy = name.empty() ? nullptr : rt::Library::instance().createAs<InteractiveObj>(name);
  if (!copy) {
    rt::trace(TRACE, "clone: no class name");
    return nullptr;
  }
  if (bornInfo_) {
    copy->setX(bornInfo_->x);
    copy->setY(bornInfo_->y);
    copy->setScaleX(1);
    copy->setScaleY(1);
    copy->setRotation(bornInfo_->rotation);
  }
  // The present position and scale replace those of the birth record, while the rotation still
  // comes from that record when there is one. The copy is not added to any parent.
  copy->setX(x());
  copy->setY(y());
  copy->setScaleX(scaleX());
  copy->setScaleY(scaleY());
  return copy;
}

}  // namespace ui::base
