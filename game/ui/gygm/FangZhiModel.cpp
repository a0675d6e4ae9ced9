/*
 * Two exhibits take loose outfits and show them as frames of one view clip. LoomWardrobe first
 * tests a dropped outfit's id and its distance from the view; then the model puts it on, while the
 * rail pushes its id onto a list whose front is the frame shown. A press on the rail turns the
 * shown frame back into a loose outfit and hands it to the drag.
 */
#include "game/ui/gygm/FangZhiModel.h"

#include <cmath>

#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.FangZhiModel", FangZhiModel);
RT_REGISTER_CLASS("ui.gygm.DiaoZheCloth", DiaoZheCloth);

using base::InteractiveObj;

LoomWardrobe::LoomWardrobe() {
  acceptableList = {vo::ItemType::CLOTHE};
}

void LoomWardrobe::onCreated() {
  stop();
  view_ = view("view");
}

bool LoomWardrobe::canAcceptItem(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj || !view_ || !shows(*view_, wearableId(*obj, Kind::OUTFIT))) return false;
  const rt::Point p = getLocalPt(*obj);
  // Both limits are strict: an outfit 49 px to the side and 149 px above passes, one exactly 50 px
  // to the side does not.
  return std::abs(p.x - view_->x()) < REACH_X && std::abs(p.y - view_->y()) < REACH_Y;
}

// ---- the loom model ---------------------------------------------------------------------------------------------

void FangZhiModel::onCreated() {
  LoomWardrobe::onCreated();
  if (view_) view_->gotoAndStop(23);
  listenForTakeOff(view_, Kind::OUTFIT);
}

void FangZhiModel::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (obj && view_) putOn(*view_, Kind::OUTFIT, *obj);
}

// ---- the rail of hanging outfits ----------------------------------------------------------------------------------

void DiaoZheCloth::onCreated() {
  LoomWardrobe::onCreated();
  if (view_) {
    view_->stop();
    view_->setMouseChildren(false);
  }
  showFront();
  press_ = MouseTouch::addEventListener<DiaoZheCloth>(*this, rt::events::MOUSE_DOWN,
                                                      std::static_pointer_cast<DiaoZheCloth>(shared()),
                                                      [](DiaoZheCloth& d, rt::Event& e) { d.onPress(e); });
}

void DiaoZheCloth::showFront() {
  // The ids double as frame numbers; with none left, the view goes to its last frame.
  if (view_) view_->gotoAndStop(ids_.empty() ? view_->totalFrames() : ids_.front());
}

void DiaoZheCloth::onPress(rt::Event& e) {
  if (!view_ || isBare(*view_)) return;
  e.stopPropagation();
  // The outfit is made from the frame on show, so this must come before showFront() moves to the
  // next id. If none can be made, the list stays as it was.
  auto cloth = makeShown(*view_, Kind::OUTFIT);
  if (!cloth) return;
  if (!ids_.empty()) ids_.pop_front();
  if (!ids_.empty()) {
    core::Record data;
    data.set("pt", view_->parent()->localToGlobal({view_->x(), view_->y()}));
    events::ExEvent smoke(events::msg::SHOW_SMOKE, data, true);
    dispatchEvent(smoke);
  }
  showFront();
  cloth->prepare4Drag(e);
}

void DiaoZheCloth::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj || !view_) return;
  const int id = wearableId(*obj, Kind::OUTFIT);
  if (!shows(*view_, id)) return;
  ids_.push_front(id);
  swallow(*obj);
  showFront();
}

}  // namespace ui::gygm
