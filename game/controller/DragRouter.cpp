/*
 * Carries objects under fingers from pick-up to drop. onDragStart moves the view to the drag layer
 * and adds a record to drags_; the first record also turns on the stage listeners and the
 * auto-scroll tick, and the last one to go turns them off. Moves find their record by touch id,
 * and a lift passes through endDrag, which chooses between tray and hall. The hall and tray are
 * held weakly and looked up at each use, so either may be absent.
 */
#include "game/controller/DragRouter.h"

#include <algorithm>

#include "game/controller/HallScroller.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Env.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/events/Messages.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/IDropHandler.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/Store.h"
#include "runtime/Stage.h"

namespace controller {

DragRouter::DragRouter(std::shared_ptr<rt::Sprite> dragLayer, std::shared_ptr<HallScroller> scroller)
    : dragLayer_(std::move(dragLayer)), scroller_(std::move(scroller)) {}

DragRouter::~DragRouter() = default;

void DragRouter::listen(rt::EventDispatcher& screen) {
  auto me = shared_from_this();
  screen.addEventListener<DragRouter>(events::msg::DRAG_START, me,
                                      [](DragRouter& r, rt::Event& e) { r.onDragStart(e); });
  screen.addEventListener<DragRouter>(events::msg::DRAG_DROP, me,
                                      [](DragRouter& r, rt::Event& e) { r.onDragDrop(e); });
}

void DragRouter::onDragStart(rt::Event& e) {
  auto* d = e.as<events::DragEvent>();
  if (!d || !d->touchedPointItem || !d->touchedPointItem->view) return;
  auto item = d->touchedPointItem;
  auto view = item->view;
  for (const auto& r : drags_)
    if (r->view == view) return;  // already carried by a finger
  auto parent = view->parent();
  // Measured while the view still sits in its old parent; after the move to the drag layer its
  // coordinates would mean something else.
  rt::Point at = parent ? dragLayer_->globalToLocal(parent->localToGlobal({view->x(), view->y()}))
                        : rt::Point{view->x(), view->y()};
  auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(view);
  if (auto hall = ui::base::IHall::holding(*view); hall && obj) hall->removeItem(obj);
  double lifted = at.y + ScreenSolution::getInstance()->dragOffsetY;
  dragLayer_->addChild(view);
  view->setX(at.x);
  view->setY(lifted);
  drags_.push_back(item);
  item->touchedPoint = at;
  rt::Point finger = dragLayer_->globalToLocal(item->curPoint);
  // From here on curPoint is no longer the finger's global position but its offset from the view.
  // With the view at (300, 400), a drag offset of -50 and the finger at (320, 410), the view goes
  // to (300, 350) and curPoint becomes (20, 60); a move to (330, 420) then puts the view at (310,
  // 360).
  item->curPoint = {finger.x - at.x, finger.y - lifted};
  if (obj) obj->doAction(ui::base::Action::DragStart);
  // Later fingers share the listeners of the first, so they are added only when the list goes from
  // empty to one.
  if (drags_.size() == 1) {
    auto stage = core::env().stage;
    auto me = shared_from_this();
    if (stage) {
      dragMove_ = MouseTouch::addEventListener<DragRouter>(*stage, rt::events::MOUSE_MOVE, me,
                                                           [](DragRouter& r, rt::Event& ev) { r.onDragMove(ev); });
      dragEnd_ = MouseTouch::addEventListener<DragRouter>(*stage, rt::events::MOUSE_UP, me,
                                                          [](DragRouter& r, rt::Event& ev) { r.onDragEnd(ev); });
    }
    autoSpeed_ = 0;
    if (!autoScroll_.active()) autoScroll_ = core::Ticker::getInstance()->subscribe(&DragRouter::onAutoScroll, me);
  }
}

// Leaves drags_ alone: this handles a drop announced by an event, with the event's last handler
// passed on to the hall, or null when it is no drop handler.
void DragRouter::onDragDrop(rt::Event& e) {
  auto* d = e.as<events::DragEvent>();
  if (!d || !d->touchedPointItem || !d->touchedPointItem->view) return;
  if (auto obj = d->touchedPointItem->viewAs<ui::base::InteractiveObj>()) obj->doAction(ui::base::Action::DragStop);
  if (auto hall = hall_.lock())
    hall->handleDrop(*d->touchedPointItem, std::dynamic_pointer_cast<ui::base::IDropHandler>(d->lastHandler).get());
}

void DragRouter::onDragMove(rt::Event& e) {
  rt::Point pt = MouseTouch::getLocalPt(e, *dragLayer_);
  int id = MouseTouch::getTouchID(e);
  double zone = EDGE_ZONE * screenW_;
  // On a 1920 px screen the zone is 384 px: a finger at x 96 gives (1 - 0.25) * 2 = 1.5 px per ms,
  // and one at 1824 gives -1.5. The speed is set before the record is looked up, so it follows
  // whichever finger moved last.
  if (pt.x < zone)
    autoSpeed_ = (1 - pt.x / zone) * EDGE_SPEED;
  else if (pt.x > screenW_ - zone)
    autoSpeed_ = (1 + (pt.x - screenW_) / zone) * -EDGE_SPEED;
  else
    autoSpeed_ = 0;

  auto it = std::find_if(drags_.begin(), drags_.end(), [id](const auto& r) { return r->touchedId == id; });
  if (it == drags_.end()) return;
  auto item = *it;
  auto view = item->view;
  view->setX(pt.x - item->curPoint.x);
  view->setY(pt.y - item->curPoint.y);
  if (auto hall = hall_.lock()) hall->handleEnter(*item);
  auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(view);
  if (obj) obj->doAction(ui::base::Action::DragMove);
  auto food = std::dynamic_pointer_cast<ui::base::FoodItem>(view);
  bool eaten = food && food->isEated();
  // Such a drag ends without DragStop and without a drop into hall or tray; eaten food gets
  // doEatAndReborn instead.
  if ((obj && obj->isFrozed()) || eaten || !view->parent()) {
    drags_.erase(std::find(drags_.begin(), drags_.end(), item));
    if (eaten) food->doEatAndReborn();
    if (drags_.empty()) stopListening();
  }
}

void DragRouter::onDragEnd(rt::Event& e) {
  int id = MouseTouch::getTouchID(e);
  // Gathered first because endDrag erases from drags_, which would break a loop running over it.
  std::vector<std::shared_ptr<vo::TouchedPointItem>> ending;
  for (const auto& r : drags_)
    if (r->touchedId == id) ending.push_back(r);
  for (const auto& r : ending) endDrag(r);
  if (drags_.empty()) stopListening();
}

void DragRouter::endDrag(const std::shared_ptr<vo::TouchedPointItem>& item) {
  auto it = std::find(drags_.begin(), drags_.end(), item);
  if (it == drags_.end()) return;
  // Erased before any callback runs, so a nested call for the same record returns early, and
  // releaseAll's loop gets shorter with every pass.
  drags_.erase(it);
  auto obj = item->viewAs<ui::base::InteractiveObj>();
  if (!obj) return;
  obj->doAction(ui::base::Action::DragStop);
  auto person = item->viewAs<ui::base::Person>();
  auto tray = tray_.lock();
  auto hall = hall_.lock();
  // The tray has first refusal on a character, then the hall takes the drop. With no hall on show,
  // a character goes to the tray even if handlePerson declined it.
  if (person && tray && tray->handlePerson(person)) {
    // back in the tray
  } else if (hall) {
    hall->handleDrop(*item);
  } else if (person && tray) {
    tray->addPerson(person);
  }
  obj->doAction(ui::base::Action::Handled);
}

void DragRouter::releaseAll() {
  while (!drags_.empty()) {
    auto item = drags_.front();  // a copy: ending it erases the list entry
    endDrag(item);
  }
  stopListening();
}

void DragRouter::stopListening() {
  if (auto stage = core::env().stage) {
    MouseTouch::removeEventListener(*stage, dragMove_);
    MouseTouch::removeEventListener(*stage, dragEnd_);
  }
  dragMove_ = {};
  dragEnd_ = {};
  autoScroll_.reset();
}

// Runs on the tick rather than on moves, so the hall keeps scrolling while a finger rests near the
// edge: 1.5 px per ms over 16 ms is a 24 px step.
void DragRouter::onAutoScroll(core::Record& r) {
  if (autoSpeed_ != 0 && scroller_->hasHall()) scroller_->hardStep(autoSpeed_ * r.number("dt"));
}

}  // namespace controller
