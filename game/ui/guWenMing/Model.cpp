/*
 * Swaps wearables between loose objects and clip frames, where the current frame number is itself
 * the id worn. A touch goes through takeOff, which makes a loose object from the frame and bares
 * the view; a drop goes through putOn, which first releases what the view showed, then moves it to
 * the new id and removes the dropped object. Model adds the two views, their starting ids and the
 * choice of view for a drop.
 */
#include "game/ui/guWenMing/Model.h"

#include <utility>

#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/hats/Hat.h"
#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.Model1", Model1);
RT_REGISTER_CLASS("ui.guWenMing.Model2", Model2);
RT_REGISTER_CLASS("ui.guWenMing.Model3", Model3);
RT_REGISTER_CLASS("ui.guWenMing.Model4", Model4);

using base::InteractiveObj;

// ---- the shared wardrobe behaviour ------------------------------------------------------------------------------

int Wardrobe::wearableId(InteractiveObj& obj, Kind kind) {
  // The object's class must match the kind; otherwise the id is 0, which shows() refuses.
  if (kind == Kind::OUTFIT) {
    auto* cloth = dynamic_cast<clothesstore::Cloth*>(&obj);
    return cloth ? cloth->clothId() : 0;
  }
  auto* hat = dynamic_cast<hats::Hat*>(&obj);
  return hat ? hat->hatId() : 0;
}

std::shared_ptr<base::IDropHandler> Wardrobe::asHandler() {
  return std::dynamic_pointer_cast<IDropHandler>(shared());
}

std::shared_ptr<rt::MovieClip> Wardrobe::view(const std::string& name) const {
  return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

void Wardrobe::listenForTakeOff(const std::shared_ptr<rt::MovieClip>& view, Kind kind) {
  if (!view) return;
  view->stop();
  // With its children out of the way, the view takes the press as a whole.
  view->setMouseChildren(false);
  std::weak_ptr<Wardrobe> weak = std::static_pointer_cast<Wardrobe>(shared());
  std::weak_ptr<rt::MovieClip> weakView = view;
  presses_.push_back(MouseTouch::addEventListener(*view, rt::events::MOUSE_DOWN, [weak, weakView, kind](rt::Event& e) {
    auto self = weak.lock();
    auto v = weakView.lock();
    if (self && v) self->takeOff(e, *v, kind);
  }));
}

std::shared_ptr<InteractiveObj> Wardrobe::makeShown(rt::MovieClip& view, Kind kind) {
  if (isBare(view)) return nullptr;
  // A view on frame 31 thus yields outfit 31.
  const int id = view.currentFrame();
  std::shared_ptr<InteractiveObj> made;
  if (kind == Kind::OUTFIT)
    made = clothesstore::Cloth::make(id);
  else
    made = hats::Hat::make(id);  // null for a frame that no hat class shows (there is no hat 20)
  if (!made) return nullptr;
  // The view may sit deeper in the display tree, while the new object becomes a direct child, so
  // its place is converted to the exhibit's space.
  const rt::Point at = view.parent() ? view.parent()->localTo(*this, {view.x(), view.y()}) : rt::Point{};
  made->setX(at.x);
  made->setY(at.y);
  addChild(made);
  return made;
}

void Wardrobe::takeOff(rt::Event& e, rt::MovieClip& view, Kind kind) {
  // Made before the view goes bare, because makeShown reads the id from the current frame.
  auto made = makeShown(view, kind);
  if (!made) return;  // bare, or nothing to hand out: the touch goes on as if the view were not there
  view.gotoAndStop(view.totalFrames());
  made->prepare4Drag(e);
}

void Wardrobe::putOn(rt::MovieClip& view, Kind kind, InteractiveObj& dropped) {
  const int id = wearableId(dropped, kind);
  // In a view of 40 frames, ids 1 to 39 can be worn, and 40 is the bare frame.
  if (!shows(view, id)) return;
  // The old wearable must be made before the frame changes, or its id would be lost.
  if (auto old = makeShown(view, kind)) old->releaseSelf(asHandler());
  view.gotoAndStop(id);
  swallow(dropped);
}

void Wardrobe::swallow(InteractiveObj& dropped) {
  dropped.destroy();
  if (auto p = dropped.parent()) p->removeChild(dropped.shared());
}

// ---- the mannequin ----------------------------------------------------------------------------------------------

Model::Model() : Model("cloth", "hat", std::nullopt) {}

Model::Model(std::string clothName, std::string hatName, std::optional<rt::Rectangle> placeArea)
    : clothName_(std::move(clothName)), hatName_(std::move(hatName)), placeArea_(placeArea) {
  acceptableList = {vo::ItemType::CLOTHE, vo::ItemType::HAT};
}

void Model::onCreated() {
  stop();
  // Called here rather than in the constructor, where a derived class's override would not run
  // yet. It must come before the views are set, since they start on these ids.
  initData();
  clothView_ = view(clothName_);
  hatView_ = view(hatName_);
  if (clothView_) clothView_->gotoAndStop(clothId);
  if (hatView_) hatView_->gotoAndStop(hatId);
  listenForTakeOff(clothView_, Kind::OUTFIT);
  listenForTakeOff(hatView_, Kind::HAT);
}

std::shared_ptr<rt::MovieClip> Model::targetOf(InteractiveObj& obj, Kind& kind) {
  // Whatever is not a hat counts as an outfit, which suits the two types in acceptableList. The
  // caller's kind is set even when the result is null.
  kind = obj.type == vo::ItemType::HAT ? Kind::HAT : Kind::OUTFIT;
  const auto& v = kind == Kind::HAT ? hatView_ : clothView_;
  if (!v || !shows(*v, wearableId(obj, kind))) return nullptr;  // an id the view has no dressed frame for
  const rt::Point p = getLocalPt(obj);
  // The distance runs from the dropped object to the view's own origin, both in the mannequin's
  // space, and must be under 80.
  return rt::Point::distance(p, {v->x(), v->y()}) < WEAR_REACH ? v : nullptr;
}

bool Model::canAcceptItem(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  Kind kind{};
  return obj && targetOf(*obj, kind);
}

void Model::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  Kind kind{};
  // The target is worked out again, so a drop that matches no view changes nothing.
  auto v = obj ? targetOf(*obj, kind) : nullptr;
  if (v) putOn(*v, kind, *obj);
}

// The four mannequins start with outfits 31 to 34 and hats 23 to 26, in step with their class
// numbers, so no two begin alike.
void Model1::initData() {
  clothId = 31;
  hatId = 23;
}
void Model2::initData() {
  clothId = 32;
  hatId = 24;
}
void Model3::initData() {
  clothId = 33;
  hatId = 25;
}
void Model4::initData() {
  clothId = 34;
  hatId = 26;
}

}  // namespace ui::guWenMing
