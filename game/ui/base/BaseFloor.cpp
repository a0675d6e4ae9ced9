/*
 * Runs a hall: it turns the hall's content into layers, shows the background as strips near the
 * screen, and keeps one list of item records that updating, placing and drop handling share.
 * init() loads the data once, and the first arrival on the stage calls build(), before which
 * update() does nothing. A drop is first offered to the items on the stage; if none takes it,
 * placeOnFloor() works out a landing place and putItem() records the object and attaches it in
 * depth order.
 */
#include "game/ui/base/BaseFloor.h"

#include <algorithm>
#include <cmath>

#include "game/controller/ScreenSolution.h"
#include "game/events/Messages.h"
#include "game/ui/base/DayNight.h"
#include "game/ui/base/FloorPlacement.h"
#include "game/ui/base/ISceneItem.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "game/vo/Constant.h"
#include "runtime/Trace.h"

namespace ui::base {

namespace {

constexpr const char* TRACE_NAME = "ui.base.BaseFloor";
// The stands that take back the floating items they hand out.
constexpr const char* FLOAT_STANDS[] = {"ui.shiwai.ClawnBubbles", "ui.bingfang.BingFangBalloonC"};

bool isFloating(vo::ItemType type) {
  return type == vo::ItemType::BUBBLE || type == vo::ItemType::BING_FANG_BALLOON;
}

// A floating item goes only to a character or to a floating-item stand.
bool takesFloating(const std::shared_ptr<IDropHandler>& handler) {
  auto view = std::dynamic_pointer_cast<rt::DisplayObject>(handler);
  if (!view) return false;
  if (auto obj = std::dynamic_pointer_cast<InteractiveObj>(view); obj && obj->type == vo::ItemType::PERSON) return true;
  const std::string name = qualifiedName(*view);
  return std::any_of(std::begin(FLOAT_STANDS), std::end(FLOAT_STANDS), [&](const char* s) { return name == s; });
}

// Used for traces: a class without a qualified name is shown by its raw type name instead of an
// empty string.
std::string classOf(const rt::DisplayObject& o) {
  std::string n = qualifiedName(o);
  return n.empty() ? std::string(typeid(o).name()) : n;
}

}  // namespace

BaseFloor::BaseFloor() {
  // The first arrival builds the hall. A later one only has to cut the strips again, because
  // freeStrips() dropped them on the way out while layers and records stayed.
  addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event&) {
    if (!built_) {
      build();
    } else if (!stripsCut_) {
      cutArt();
      showStrips();
    }
  });
  // A hall off the display keeps its art and its records, not the pictures cut from the art: those are the bulk
  // of its memory, and the next entry cuts them again behind the curtain.
  addEventListener(rt::events::REMOVED_FROM_STAGE, [this](rt::Event&) { freeStrips(); });
}

BaseFloor::~BaseFloor() = default;

void BaseFloor::onCreated() {
  init();
}

void BaseFloor::init() {
  // Both onCreated() and build() call this, so the data is ready whichever comes first and is
  // loaded only once.
  if (initialised_) return;
  initialised_ = true;
  containerView_ = getChildByName("containerView");
  // Zero means no limit has been set. The data hooks below may set one; otherwise build() takes
  // the right edge of the widened window.
  maxX_ = 0;
  leftX_ = 0;
  initData();
  afterInitData();
}

void BaseFloor::initData() {
  disableAreas_.clear();
  disableTrapezoids_.clear();
}

void BaseFloor::build() {
  init();
  built_ = true;
  stop();
  // Shifts only what came with the content. The layers are added later and stay at 0, and the
  // markers are read after this, so the areas come out in shifted coordinates.
  for (const auto& child : children()) child->setX(child->x() + SHIFT_X);

  rt::Rectangle window = scrollRect().value_or(rt::Rectangle(0, 0, 0, HALL_HEIGHT + 10));
  // Makes room for the shift on both sides: with a SHIFT_X of 50, a window 1000 wide becomes 1100.
  window.width += 2 * SHIFT_X;
  setScrollRect(window);
  if (maxX_ == 0) maxX_ = window.right();

  readMarkers();

  dayNightLayer_ = rt::makeObject<rt::Sprite>();
  bgLayer_ = rt::makeObject<rt::Sprite>();
  // Day and night lie at the very back, the background strips over them, and the remaining content
  // over both.
  addChildAt(dayNightLayer_, 0);
  addChildAt(bgLayer_, 1);
  for (auto& layer : {bgLayer_, dayNightLayer_}) {
    // The pictures are only scenery and must not catch touches meant for the hall.
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
  }

  // Kept for later cuts, so that they cover the same width as the first one.
  stripWindow_ = window.width;
  if (auto bg = getChildByName("bg")) {
    // The member keeps the art alive once it is off the display, since each return to the stage
    // cuts it again.
    bgArt_ = bg;
    removeChild(bg);
  }
  if (auto dn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("dayNightView"))) {
    auto day = dn->getChildByName("dayView");
    auto night = dn->getChildByName("nightView");
    if (day && night) {
      dayArt_ = day;
      nightArt_ = night;
    }
    removeChild(dn);
  }
  cutArt();

  itemsLayer_ = rt::makeObject<rt::Sprite>();
  addChild(itemsLayer_);

  // This makes the records only; the update() below decides which views are attached.
  for (const auto& config : itemsData) {
    auto info = vo::SceneItemInfo::create(config, itemsLayer_);
    if (info) sceneItems_.push_back(info);
  }
  update();
}

// Turns the marker children into blocked areas and slanted segments, then removes them from the
// display. Bounds and corner points are taken while the markers still hang in the hall, so the
// transforms of their parents count.
void BaseFloor::readMarkers() {
  auto areas = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("areaViews"));
  if (!areas) return;
  for (const auto& child : areas->children()) {
    if (auto line = std::dynamic_pointer_cast<disableShapes::DisableLine>(child)) {
      for (const auto& seg : vo::LineVo::parseLines(line->cornerPoints(*this)))
        disableTrapezoids_.emplace_back(seg, line->moveDir);
      continue;
    }
    vo::DisableArea area(child->getBounds(this));
    auto marker = std::dynamic_pointer_cast<disableShapes::DisableShape>(child);
    // A plain clip can serve as a marker too: its policies are then looked up by its qualified
    // name.
    for (const auto& m : disableShapes::DisableShape::policiesOf(marker ? marker->className() : qualifiedName(*child)))
      area.addAdjustPolicy(m);
    disableAreas_.push_back(area);
  }
  removeChild(areas);
}

void BaseFloor::cutArt() {
  stripsCut_ = true;
  auto screen = controller::ScreenSolution::getInstance();
  const double screenWidth = screen->getBottomRight(*this).x - screen->getTopLeft(*this).x;
  // Rounds to the nearest whole number, so 682.5 gives 683.
  const double stripWidth = std::floor(screenWidth * STRIP_SCREENS + 0.5);
  if (bgArt_) bgs_ = cutStrips(*bgArt_, stripWindow_, stripWidth, HALL_HEIGHT, STRIP_OVERLAP);
  if (dayArt_ && nightArt_) {
    // The pair's pictures are drawn in the hall's space through the day/night child's own transform.
    auto dayStrips = cutStrips(*dayArt_, stripWindow_, stripWidth, HALL_HEIGHT, STRIP_OVERLAP);
    auto nightStrips = cutStrips(*nightArt_, stripWindow_, stripWidth, HALL_HEIGHT, STRIP_OVERLAP);
    // Stops at the shorter of the two lists, as a block needs both a day and a night picture.
    for (std::size_t i = 0; i < dayStrips.size() && i < nightStrips.size(); ++i) {
      auto pair = DayNight::create(dayStrips[i].view, nightStrips[i].view);
      // The pair carries the position from here on. A strip at 500 left at its own x inside a pair
      // at 500 would show at 1000.
      dayStrips[i].view->setX(0);
      nightStrips[i].view->setX(0);
      pair->setX(dayStrips[i].x);
      dayNightBlocks_.push_back({pair, dayStrips[i].x, dayStrips[i].width, dayStrips[i].bytes + nightStrips[i].bytes});
    }
  }
}

// Empties both the layers and the lists, since either would keep the pictures in memory. The art
// members stay for the next cut, and the flag makes a call with nothing cut harmless.
void BaseFloor::freeStrips() {
  if (!stripsCut_) return;
  stripsCut_ = false;
  if (bgLayer_) bgLayer_->removeChildren();
  if (dayNightLayer_) dayNightLayer_->removeChildren();
  bgs_.clear();
  dayNightBlocks_.clear();
}

std::size_t BaseFloor::stripBytes() const {
  return ui::base::stripBytes(bgs_) + ui::base::stripBytes(dayNightBlocks_);
}

// Converts the screen's edges into hall coordinates first, so the choice of strips follows the
// hall's current scroll and scale.
void BaseFloor::showStrips() {
  auto screen = controller::ScreenSolution::getInstance();
  const double left = screen->getTopLeft(*this).x;
  const double right = screen->getBottomRight(*this).x;
  showNearStrips(bgs_, *bgLayer_, left, right, STRIP_OVERLAP);
  showNearStrips(dayNightBlocks_, *dayNightLayer_, left, right, STRIP_OVERLAP);
}

void BaseFloor::update() {
  if (!built_) return;
  showStrips();

  rt::Rectangle window = controller::ScreenSolution::getInstance()->getViewport(*itemsLayer_);
  // Widens the window on both sides so that items are handled before they scroll into sight: with
  // a margin of 100, a view from 300 to 1300 becomes 200 to 1400.
  window.x -= ATTACH_MARGIN;
  window.width += 2 * ATTACH_MARGIN;
  // Records are held by copy so that nothing an object does while it is attached can shift this pass.
  const auto records = sceneItems_;
  for (const auto& info : records) info->update(window);
  for (const auto& info : records) {
    if (!info->isDirty()) continue;
    attach(info);
    info->setHandled();
  }
}

// Finds the record behind a child of the items layer. A child without one is traced and gives
// null, and attach() passes over it when comparing depth.
std::shared_ptr<vo::SceneItemInfo> BaseFloor::recordOf(const rt::DisplayObject& child, const char* traceWords) const {
  auto* item = dynamic_cast<ISceneItem*>(const_cast<rt::DisplayObject*>(&child));
  auto info = item ? item->getSceneInfo() : nullptr;
  if (!info) rt::trace(TRACE_NAME, std::string(traceWords) + " " + classOf(child));
  return info;
}

// Puts a view at its depth in the items layer. From back to front come static items, then ordinary
// ones, then isTop ones, and within a group a lower bottom edge on the screen lies further
// forward.
void BaseFloor::attach(const std::shared_ptr<vo::SceneItemInfo>& info) {
  auto& layer = *itemsLayer_;
  const auto& view = info->view;
  if (!view) return;
  // Taken out first so that the view is not compared with itself and the indexes found below are
  // still right when it goes back in.
  if (view->parent().get() == &layer) layer.removeChild(view);
  const double bottom = info->getBottom();
  const int count = layer.numChildren();
  if (info->isTop) {
    // Walks down from the front and settles just above the first item that is not isTop or has a
    // smaller bottom. On equal bottoms the new view goes behind.
    for (int i = count - 1; i >= 0; --i) {
      auto other = recordOf(*layer.getChildAt(i), "old item not sceneitem");
      if (!other) continue;
      if (!other->isTop || other->getBottom() < bottom) {
        layer.addChildAt(view, i + 1);
        return;
      }
    }
    // No item was found to sit above, or the layer is empty, so the view goes to the back.
    layer.addChildAt(view, 0);
    return;
  }
  for (int i = 0; i < count; ++i) {
    auto other = recordOf(*layer.getChildAt(i), "old item not sceneitem");
    if (!other) continue;
    // Among ordinary items with bottoms 300 and 500, a new one at 400 goes in just before the 500.
    // Equal bottoms do not count as greater, so the new view goes in front of its equals.
    bool before = info->isStatic ? (!other->isStatic || other->getBottom() > bottom)
                                 : (!other->isStatic && (other->isTop || other->getBottom() > bottom));
    if (before) {
      layer.addChildAt(view, i);
      return;
    }
  }
  layer.addChild(view);
}

// Records where an object now stands and attaches it. An object that already has a record keeps it
// with the new place and layer; any other gets a new one.
void BaseFloor::putItem(const std::shared_ptr<InteractiveObj>& view, const rt::Point& targetPt) {
  if (!view || !itemsLayer_) return;
  auto info = view->getSceneInfo();
  if (!info) {
    vo::ItemRecord config;
    // A config holds x without the build shift, while an existing record takes the target as it
    // is: with a SHIFT_X of 50, a target of 400 is written as 350 here but as 400 in the branch
    // below.
    config.x = targetPt.x - SHIFT_X;
    config.y = targetPt.y;
    config.c = qualifiedName(*view);
    config.n = view->name();
    config.isTop = view->type == vo::ItemType::BUBBLE;
    config.view = view;
    info = vo::SceneItemInfo::create(config, itemsLayer_);
    if (!info) return;
  } else {
    info->x = targetPt.x;
    info->y = targetPt.y;
    info->container = itemsLayer_;
  }
  // A record listed twice would be updated twice and asked twice for drops.
  if (std::find(sceneItems_.begin(), sceneItems_.end(), info) == sceneItems_.end()) sceneItems_.push_back(info);
  attach(info);
}

void BaseFloor::removeItem(const std::shared_ptr<InteractiveObj>& view) {
  if (!view) return;
  auto it = std::find_if(sceneItems_.begin(), sceneItems_.end(), [&](const auto& r) { return r->view == view; });
  if (it != sceneItems_.end()) sceneItems_.erase(it);
  // A character loses its record, so the next putItem() makes a new one. Other objects keep theirs
  // and have it updated.
  if (view->type == vo::ItemType::PERSON) view->setSceneInfo(nullptr);
}

// Matches by view, not by record, and replaces in place, so the item keeps its turn in the drop
// search. A view that is not listed changes nothing.
void BaseFloor::updateSceneItem(const std::shared_ptr<vo::SceneItemInfo>& sinfo) {
  if (!sinfo) return;
  for (auto& r : sceneItems_) {
    if (r->view == sinfo->view) {
      r = sinfo;
      return;
    }
  }
}

// Announces a dragged object to the move listeners; characters and carts are left out.
void BaseFloor::handleEnter(const vo::TouchedPointItem& item) {
  auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view);
  if (!obj || obj->type == vo::ItemType::PERSON || obj->type == vo::ItemType::CART) return;
  core::Record data;
  data.set("view", obj);
  vo::Constant::moveListener()->broadcast(events::msg::MOVE_CHECK, data);
}

bool BaseFloor::canHandleDrop(const vo::TouchedPointItem& item, const IDropHandler* lastHandler) {
  auto dragged = std::dynamic_pointer_cast<InteractiveObj>(item.view);
  const bool floating = dragged && isFloating(dragged->type);
  // The search only finds the target; the target takes the object after it, so that a target that releases
  // another object into this hall (which changes the record list) runs outside the search.
  std::shared_ptr<IDropHandler> handler;
  // Goes from the last record to the first, in list order and not by drawn depth. The test before
  // the decrement lets the unsigned index reach 0 without wrapping.
  for (std::size_t i = sceneItems_.size(); i-- > 0;) {
    auto target = std::dynamic_pointer_cast<IDropHandler>(sceneItems_[i]->view);
    // Items whose views are off the stage take no drops.
    if (!target || !sceneItems_[i]->view->stage()) continue;
    auto answer = target->findHandler(item, lastHandler);
    // A refused handler does not end the search: a floating item passes over it and may still find
    // a character or a stand further on.
    if (!answer || (floating && !takesFloating(answer))) continue;
    handler = std::move(answer);
    break;
  }
  if (!handler) return false;
  rt::trace(TRACE_NAME, "handle drop");
  handler->handleDrop(item);
  return true;
}

void BaseFloor::handleDrop(const vo::TouchedPointItem& item, const IDropHandler* lastHandler) {
  if (canHandleDrop(item, lastHandler)) return;
  auto view = std::dynamic_pointer_cast<InteractiveObj>(item.view);
  if (!view || !itemsLayer_) return;
  placeOnFloor(view);
}

// Puts down an object that no target took. It joins the items layer first, so that its rectangle
// is measured where it will stand; putItem() then gives it its proper depth.
void BaseFloor::placeOnFloor(const std::shared_ptr<InteractiveObj>& view) {
  rt::Point at(view->x(), view->y());
  if (auto parent = view->parent()) at = parent->localTo(*itemsLayer_, at);
  itemsLayer_->addChild(view);
  view->setX(at.x);
  view->setY(at.y);

  // The right limit is the nearer of two edges: with a window ending at 1100 and a SHIFT_X of 50,
  // a maxX_ of 2000 gives 1050 and one of 900 gives 900.
  const FloorBounds bounds{leftX_ + SHIFT_X, std::min(scrollRect().value_or(rt::Rectangle()).right() - SHIFT_X, maxX_),
                           HALL_HEIGHT};
  const Landing landing = landOnFloor(view->getValidRect(*this), isFloating(view->type), bounds, disableAreas_,
                                      disableTrapezoids_, FLOAT_TOP);
  // The nudge applies at once, while the glide is left to moveBy(). From x 200, a nudge of 5 and a
  // glide of 30 put the object at 205 and its record at 235, so the record already holds the end
  // of the movement.
  view->setX(view->x() + landing.nudge.x);
  view->setY(view->y() + landing.nudge.y);
  rt::Point target(view->x(), view->y());
  if (landing.glide) {
    target = target + *landing.glide;
    view->moveBy(landing.glide->x, landing.glide->y);
  }
  putItem(view, target);
}

void BaseFloor::addItem(const std::shared_ptr<InteractiveObj>& v) {
  if (!v) return;
  // The object needs a parent before the drop, because placeOnFloor() converts its position from
  // the parent's space; its x and y are therefore read as hall coordinates.
  addChild(v);
  vo::TouchedPointItem item;
  item.view = v;
  handleDrop(item);
}

}  // namespace ui::base
