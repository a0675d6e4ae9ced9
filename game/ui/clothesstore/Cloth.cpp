/*
 * Keeps an outfit and its two library views on one frame and shows one view at a time. doAction()
 * switches views as a finger takes or releases the outfit, while getValidRect() answers with the
 * folded size. The views are null until onCreated() has run, and the methods that use them later
 * check for that.
 */
#include "game/ui/clothesstore/Cloth.h"

#include <utility>

#include "runtime/Library.h"

namespace ui::clothesstore {

RT_REGISTER_CLASS("ui.clothesstore.Cloth", Cloth);

namespace {

std::shared_ptr<rt::MovieClip> makeView(const char* name, double scale) {
  auto view = rt::Library::instance().createAs<rt::MovieClip>(name);
  if (!view) view = rt::makeObject<rt::MovieClip>();  // the pack lacks the view: the outfit stays invisible, not broken
  // The frame is the outfit's id, so a view must not play on by itself.
  view->stop();
  view->setScaleX(scale);
  view->setScaleY(scale);
  return view;
}

}  // namespace

std::shared_ptr<Cloth> Cloth::make(int id) {
  auto cloth = rt::Library::instance().createAs<Cloth>("ui.clothesstore.Cloth");
  if (!cloth) {
    cloth = rt::makeObject<Cloth>();
    // On this path the views are built here, before gotoAndStop() below, so that they move to
    // frame id as well.
    cloth->onCreated();
  }
  cloth->gotoAndStop(id);
  return cloth;
}

Cloth::Cloth() {
  type = vo::ItemType::CLOTHE;
}

void Cloth::onCreated() {
  InteractiveObj::onCreated();
  stop();
  expanded_ = makeView("Cloth_Expanded", EXPANDED_SCALE);
  folded_ = makeView("Cloth_Folded", FOLDED_SCALE);
  addChild(expanded_);
  addChild(folded_);
  setExpand();
}

void Cloth::gotoAndStop(int frame) {
  rt::MovieClip::gotoAndStop(frame);
  if (expanded_) expanded_->gotoAndStop(frame);
  if (folded_) folded_->gotoAndStop(frame);
}

int Cloth::clothId() const {
  return expanded_ ? expanded_->currentFrame() : currentFrame();
}

void Cloth::doAction(const ui::base::ActionObj& actionObj) {
  InteractiveObj::doAction(actionObj);
  using ui::base::Action;
  // A release and the end of a drag both fold the outfit; other actions leave the view as it was.
  if (actionObj.type == Action::SELECTED)
    setExpand();
  else if (actionObj.type == Action::RELEASED || actionObj.type == Action::DragStop)
    setFolded();
}

rt::Rectangle Cloth::getValidRect(rt::DisplayObject& relativeC) {
  if (!folded_) return InteractiveObj::getValidRect(relativeC);
  // The base converts the footprint it is given; the footprint is the folded view's, for the drop tests only.
  auto own = std::exchange(areaRect, folded_->getBounds(this));
  const rt::Rectangle r = InteractiveObj::getValidRect(relativeC);
  // Puts the outfit's own footprint back, so the folded one serves for this one conversion.
  areaRect = std::move(own);
  return r;
}

void Cloth::setExpand() {
  if (expanded_) expanded_->setVisible(true);
  if (folded_) folded_->setVisible(false);
}

void Cloth::setFolded() {
  if (expanded_) expanded_->setVisible(false);
  if (folded_) folded_->setVisible(true);
}

bool Cloth::isExpanded() const {
  return expanded_ && expanded_->visible();
}

}  // namespace ui::clothesstore
