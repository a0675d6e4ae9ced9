/*
 * Turns item-table entries into placed hall objects and culls them against a moving window.
 * create() gets the object from the entry or from fetchOrMake(), applies props, scaleX and matrix
 * in that order, then measures the footprint and links view and record. Later update() compares
 * that footprint with the window: it detaches what has left and only flags what has come in,
 * leaving the attaching to its caller. Character entries need personLookup() to be set beforehand.
 */
#include "game/vo/SceneItemInfo.h"

#include <cstdlib>

#include "game/core/Singletons.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/ISceneItem.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace vo {

namespace {
constexpr const char* TRACE = "vo.SceneItemInfo";
constexpr int FIRST_PERSON = 1;
constexpr int LAST_PERSON = 20;

// The character number written after "person" ("person12" gives 12), or 0 when there is none.
int personNumber(const std::string& n) {
  // "person" is six characters long, so a shorter name or the bare word has no number; the prefix
  // itself is not checked.
  if (n.size() <= 6) return 0;
  const std::string digits = n.substr(6);
  char* end = nullptr;
  const long v = std::strtol(digits.c_str(), &end, 10);
  // The whole rest must be digits to the end: "person12a" gives 0, which the range check in
  // fetchOrMake rejects.
  if (end == digits.c_str() || *end != '\0') return 0;
  return static_cast<int>(v);
}
}  // namespace

namespace {
struct PersonLookupHolder {
  SceneItemInfo::PersonLookup lookup;
};
}  // namespace

// Returns a reference, so the tray installs its lookup by assigning to the result.
SceneItemInfo::PersonLookup& SceneItemInfo::personLookup() {
  return core::Singletons::get<PersonLookupHolder>()->lookup;
}

void applyProps(rt::DisplayObject& object, const core::Record& props, const char* who) {
  for (const auto& [key, value] : props.values()) {
    const double* n = std::get_if<double>(&value);
    const bool* b = std::get_if<bool>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    // Both name and type must match: a number under "visible" falls through to the trace.
    // "message" is passed over silently.
    if (n && key == "x")
      object.setX(*n);
    else if (n && key == "y")
      object.setY(*n);
    else if (n && key == "scaleX")
      object.setScaleX(*n);
    else if (n && key == "scaleY")
      object.setScaleY(*n);
    else if (n && key == "rotation")
      object.setRotation(*n);
    else if (n && key == "alpha")
      object.setAlpha(*n);
    else if (b && key == "visible")
      object.setVisible(*b);
    else if (s && key == "name")
      object.setName(*s);
    else if (key != "message")
      rt::trace(who, "no property " + key);
  }
}

std::shared_ptr<rt::DisplayObject> SceneItemInfo::fetchOrMake(const ItemRecord& config) {
  if (config.c.find("Person") != std::string::npos) {
    const int number = personNumber(config.n);
    std::shared_ptr<ui::base::InteractiveObj> person;
    if (number >= FIRST_PERSON && number <= LAST_PERSON && personLookup()) person = personLookup()(number);
    if (!person) {
      rt::trace(TRACE, "skipped " + config.c + " " + config.n + ": no character of that number");
      return nullptr;
    }
    // A character that another hall still records leaves that hall, record and display both, so that it is in one
    // hall only.
    if (auto old = person->getSceneInfo(); old && old->containerPtr()) {
      auto layer = old->containerPtr();
      if (auto hall = std::dynamic_pointer_cast<ui::base::IHall>(layer->parent())) hall->removeItem(person);
      // The parent is tested after removeItem, so the character is detached here only if it is
      // still in that layer.
      if (person->parent() == layer) layer->removeChild(person);
    }
    person->doAction(ui::base::Action::NotInPanel);
    return person;
  }
  auto view = rt::Library::instance().create(config.c);
  if (!view) rt::trace(TRACE, "skipped " + config.c + ": unknown class");
  return view;
}

std::shared_ptr<SceneItemInfo> SceneItemInfo::create(const ItemRecord& config,
                                                     const std::shared_ptr<rt::DisplayObjectContainer>& container) {
  auto info = std::make_shared<SceneItemInfo>();
  info->container = container;
  info->className_ = config.c;
  info->isStatic = config.isStatic;
  info->isTop = config.isTop;
  info->x = config.x + TABLE_SHIFT_X;
  info->y = config.y;

  std::shared_ptr<rt::DisplayObject> view = config.view;
  // A view handed in keeps its own position and name unless props, scaleX or the matrix below
  // change them.
  if (!view) {
    view = fetchOrMake(config);
    if (!view) return nullptr;
    view->setX(info->x);
    view->setY(info->y);
    view->setName(config.n);
  }
  auto* item = dynamic_cast<ui::base::ISceneItem*>(view.get());
  if (!item) {
    rt::trace(TRACE, "skipped " + config.c + ": not a scene item");
    return nullptr;
  }
  if (config.props) applyProps(*view, *config.props, TRACE);
  if (config.scaleX) view->setScaleX(*config.scaleX);
  // Set last, so the matrix wins over the position and scale set above. Its tx gets the same shift
  // as x: a table x of 742 becomes 1142 in both.
  if (config.m) {
    rt::Matrix m = *config.m;
    m.tx += TABLE_SHIFT_X;
    view->setMatrix(m);
  }
  info->view = view;
  info->boundBox = item->getPlaceArea();
  item->setSceneInfo(info);
  // The children come last, when the item already has its transform and its record.
  if (!config.items.empty()) item->initChildren(config.items);
  return info;
}

// The copy shares the same view rather than duplicating it, and starts out not dirty.
std::shared_ptr<SceneItemInfo> SceneItemInfo::clone() const {
  auto copy = std::make_shared<SceneItemInfo>();
  copy->container = container;
  copy->className_ = className_;
  copy->isStatic = isStatic;
  copy->isTop = isTop;
  copy->x = x;
  copy->y = y;
  copy->view = view;
  copy->boundBox = boundBox;
  return copy;
}

void SceneItemInfo::update(const rt::Rectangle& rect) {
  if (!view) return;
  // boundBox is relative to the record's position, so x is added to bring it into the window's
  // space.
  const double left = boundBox.left() + x;
  const double right = boundBox.right() + x;
  auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
  // The first two tests find an item edge inside the window, the last two a window edge inside the
  // item. An item from 0 to 3000 with a window from 1000 to 2000 is caught only by the last two.
  const bool overlap = within(left, rect.left(), rect.right()) || within(right, rect.left(), rect.right()) ||
                       within(rect.left(), left, right) || within(rect.right(), left, right);
  auto parent = view->parent();
  if (overlap) {
    // Dirty is a request to attach; it stays set until setHandled() clears it.
    if (!parent) dirty_ = true;
  } else if (parent && parent == container.lock()) {
    parent->removeChild(view);
  }
}

ui::base::ISceneItem* SceneItemInfo::sceneItem() const {
  // Without a view this gives null too, as a dynamic_cast of a null pointer is null.
  return dynamic_cast<ui::base::ISceneItem*>(view.get());
}

}  // namespace vo
