/*
 * Runs a locked room: one key opens its gate, and after that objects dropped inside come to rest
 * on shelves. onCreated() collects the parts of the art and buildShelves() reads the shelf lines
 * and layers from it. For a drop, canAcceptItem() decides and handleDrop() acts, through useKey()
 * while the gate is shut and shelve() once it is open. keyUsed_ covers the time between the key's
 * drop and the open gate, and gateOpening_ lets the opening start only once.
 */
#include "game/ui/wyfx/Jail.h"

#include <algorithm>
#include <string>

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/wyfx/LockedDoor1.h"
#include "platform/Sound.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.Jail", Jail);

namespace {

constexpr const char* TRACE = "ui.wyfx.Jail";

// With the gate open: anything whose rectangle lies inside the room's walls and above its sill.
const base::DropBox ROOM{.left = -320, .right = 310, .lowBelow = 310};

std::shared_ptr<rt::MovieClip> clipOf(const rt::DisplayObjectContainer& c, const std::string& name) {
  return std::dynamic_pointer_cast<rt::MovieClip>(c.getChildByName(name));
}

}  // namespace

Jail::Jail() {
  disacceptableList.push_back(vo::ItemType::PERSON);
}

void Jail::onCreated() {
  stop();
  door1_ = std::dynamic_pointer_cast<LockedDoor1>(getChildByName("door1"));
  door2_ = clipOf(*this, "door2");
  container_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("container"));
  // Leaving here sets up no listener and no shelf, and canAcceptItem() refuses everything while
  // one of these three is null.
  if (!door1_ || !door2_ || !container_) {
    rt::trace(TRACE, "the vault's art lacks its door, gate or room; it stays shut");
    return;
  }
  door1_->gotoAndStop(LockedDoor1::SHUT_FRAME);
  door2_->gotoAndStop(1);
  // The frame scripts below are held by clips this object itself holds; a strong pointer in them
  // would keep it alive for good.
  std::weak_ptr<Jail> weak = std::static_pointer_cast<Jail>(shared());
  // Once open the gate stays open: its timeline rests on its last frame.
  door2_->addFrameScript(door2_->totalFrames(), [weak] {
    if (auto self = weak.lock()) self->door2_->stop();
  });
  bubble_ = clipOf(*door2_, "bubble");
  if (bubble_) {
    // Rests on its last frame; onGateDown() plays it from frame 1 and the script below stops it
    // there again.
    bubble_->gotoAndStop(bubble_->totalFrames());
    bubble_->setMouseEnabled(false);
    bubble_->setMouseChildren(false);
    bubble_->addFrameScript(bubble_->totalFrames(), [weak] {
      if (auto self = weak.lock(); self && self->bubble_) self->bubble_->stop();
    });
  }
  gateDown_ =
      MouseTouch::addEventListener<Jail>(*door2_, rt::events::MOUSE_DOWN, std::static_pointer_cast<Jail>(shared()),
                                         [](Jail& j, rt::Event& e) { j.onGateDown(e); });
  buildShelves();
}

void Jail::buildShelves() {
  for (int k = 1; k <= SHELVES; ++k) {
    auto marker =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(container_->getChildByName("line" + std::to_string(k)));
    if (!marker) {
      rt::trace(TRACE, "no shelf marker line" + std::to_string(k) + ", that shelf holds nothing");
      continue;
    }
    std::vector<rt::Point> points;
    for (int i = 0; i < marker->numChildren(); ++i) {
      auto p = marker->getChildAt(i);
      // A child's position is relative to its marker; adding the marker's own position brings it
      // into container_ space, where shelve() compares.
      points.push_back({p->x() + marker->x(), p->y() + marker->y()});
    }
    // The segments are built from points running left to right, whatever order the art has them
    // in; points with equal x keep their child order.
    std::stable_sort(points.begin(), points.end(), [](const rt::Point& a, const rt::Point& b) { return a.x < b.x; });
    lines_[static_cast<std::size_t>(k - 1)] = vo::LineVo::parseLines(points);
    marker->setVisible(false);
  }
  // Layers from back to front: slot 0 behind all the room's art, slots 1 to 4 for "c1" to "c4",
  // and slot SHELVES in front. Shelf k puts its objects into slot k - 1, so shelf 1 uses this
  // bottom layer and shelf 2 uses "c1".
  auto bottom = rt::makeObject<rt::Sprite>();
  container_->addChildAt(bottom, 0);
  containers_[0] = bottom;
  for (int i = 1; i <= 4; ++i) {
    auto layer =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(container_->getChildByName("c" + std::to_string(i)));
    if (!layer) {
      rt::trace(TRACE, "no layer c" + std::to_string(i) + " in the room, its shelf's objects go on top");
      auto made = rt::makeObject<rt::Sprite>();
      container_->addChild(made);
      layer = made;
    }
    containers_[static_cast<std::size_t>(i)] = layer;
  }
  auto top = rt::makeObject<rt::Sprite>();
  container_->addChild(top);
  containers_[SHELVES] = top;
}

std::shared_ptr<rt::DisplayObjectContainer> Jail::holder(int i) const {
  // Answers null for an index out of range and for a layer that no longer exists, so callers must
  // check.
  return i >= 0 && i <= SHELVES ? containers_[static_cast<std::size_t>(i)].lock() : nullptr;
}

void Jail::onGateDown(rt::Event& e) {
  // With the gate open the press is left to whatever else listens.
  if (isGateOpen()) return;
  e.stopPropagation();
  if (bubble_) bubble_->gotoAndPlay(1);
}

bool Jail::canAcceptItem(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  if (!view || !door1_ || !door2_ || !container_ || !door1_->isOpen()) return false;
  if (!isGateOpen()) {
    // One key opens the gate; while it turns in the lock no other is taken.
    if (keyUsed_ || view->type != vo::ItemType::KEY) return false;
    // The key must be dropped strictly nearer to the lock than LOCK_DISTANCE, measured in this
    // object's space.
    return rt::Point::distance(getLocalPt(*view), {LOCK_X, LOCK_Y}) < LOCK_DISTANCE;
  }
  return ROOM.holds(view->getValidRect(*this), getLocalPt(*view));
}

void Jail::handleDrop(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  if (!view || !container_) return;
  // The distance to the lock is not measured again, so canAcceptItem() has to be asked first.
  // While the gate is still unlocking a drop does nothing; once it is open, a key is shelved like
  // any other object.
  if (isGateOpen()) {
    shelve(view);
  } else if (!keyUsed_ && view->type == vo::ItemType::KEY) {
    useKey(view);
  }
}

void Jail::useKey(const std::shared_ptr<base::InteractiveObj>& key) {
  // Set before anything else, so no second key is taken while the sound plays.
  keyUsed_ = true;
  key->destroy();
  LogApp::getInstance()->logEvent(EVENT_UNLOCK);
  MouseTouch::removeEventListener(*door2_, gateDown_);
  gateDown_ = {};
  if (auto hall = base::IHall::holding(*key)) hall->removeItem(key);
  // The parent is looked up after removeItem(), so the key is detached here only if it still has
  // one.
  if (auto p = key->parent()) p->removeChild(key);
  // The gate opens when the unlock sound ends. The sound is the vault's own, so another exhibit's unlock never
  // cuts it off; should it be stopped (leaving for the title stops every effect) or never play, the gate still
  // opens once the sound's length has gone by.
  std::weak_ptr<Jail> weak = std::static_pointer_cast<Jail>(shared());
  auto open = [weak] {
    if (auto self = weak.lock()) self->openGate();
  };
  // The sound's end and the timer below both call open; whichever comes second finds gateOpening_
  // set and does nothing.
  controller::sound::SoundCtrller::getInstance()->showOwnedFx(shared(), UNLOCK_FX, open);
  auto backend = core::env().sound;
  // A length of 1500 ms gives a delay of 1.5 s. Without a sound backend or a known length it is 0,
  // so the gate does not wait.
  const double ms = backend ? backend->lengthMs(UNLOCK_FX).value_or(0) : 0;
  rt::TweenEngine::getInstance().delayedCall(ms / 1000, open, shared());
}

void Jail::openGate() {
  if (gateOpening_ || !door2_) return;
  gateOpening_ = true;
  // Plays on to the last frame, where the script from onCreated() stops it.
  door2_->play();
  controller::sound::SoundCtrller::getInstance()->showFx(GATE_FX);
}

void Jail::shelve(const std::shared_ptr<base::InteractiveObj>& view) {
  const rt::Point p = localTo(*container_, getLocalPt(*view));
  // Takes the first shelf, in number order, that spans the drop's x and lies below it (y grows
  // downward). With shelves at 100 and 200, a drop at y 150 passes the first and lands on the
  // second.
  for (int k = 1; k <= SHELVES; ++k) {
    const auto& line = lines_[static_cast<std::size_t>(k - 1)];
    auto segment = std::find_if(line.begin(), line.end(), [&](const vo::LineVo& l) { return l.containX(p.x); });
    if (segment == line.end()) continue;
    const double h = segment->getY(p.x);
    if (h <= p.y) continue;
    auto layer = holder(k - 1);
    if (!layer) return;
    // Converted into the layer's space, so the object stays where it was dropped when its parent
    // changes.
    const rt::Point at = container_->localTo(*layer, p);
    view->setX(at.x);
    view->setY(at.y);
    layer->addChild(view);
    // Measured after the object joined its layer. With its foot at 180 and the shelf at 200 it
    // moves down 20; a foot already at or below the shelf is left alone.
    const double ty = view->getValidRect(*container_).bottom() + view->bottomOffset;
    if (ty < h) view->moveBy(0, h - ty);
    return;
  }
  // No shelf lies below the drop point, so the object stays where it was let go, in the front
  // layer.
  auto top = holder(SHELVES);
  if (!top) return;
  const rt::Point at = container_->localTo(*top, p);
  view->setX(at.x);
  view->setY(at.y);
  top->addChild(view);
}

}  // namespace ui::wyfx
