/*
 * Searches a tree of nested drop targets depth first. findHandler passes each live container in
 * childContainers to findInContainer, which calls findHandler on the children that take drops, so
 * the question travels inward before a target judges itself. The first non-null answer ends the
 * whole search.
 */
#include "game/ui/base/DropTarget.h"

#include <algorithm>

#include "game/ui/base/InteractiveObj.h"

namespace ui::base {

std::shared_ptr<IDropHandler> DropTarget::findHandler(const vo::TouchedPointItem& item,
                                                      const IDropHandler* lastHandler) {
  rt::DisplayObject& me = targetView();
  if (item.view.get() == &me) return nullptr;
  // Runs before the list is copied, so a holder added here is already asked in this search.
  beforeSearch();
  const auto holders = childContainers;  // a target may change its list while being asked
  for (const auto& weak : holders) {
    auto c = weak.lock();
    if (!c) continue;
    if (auto found = findInContainer(*c, item, lastHandler)) return found;
  }
  if (lastHandler == this) return nullptr;
  // A view that is no InteractiveObj is tested as NONE: the default lists let it pass, a non-empty
  // acceptableList without NONE refuses it.
  auto dragged = item.viewAs<InteractiveObj>();
  if (!canAccept(dragged ? dragged->type : vo::ItemType::NONE)) return nullptr;
  if (!canAcceptItem(item)) return nullptr;
  return std::dynamic_pointer_cast<IDropHandler>(me.shared());
}

bool DropTarget::canAccept(vo::ItemType type) {
  const bool listed =
      acceptableList.empty()
          ? std::find(disacceptableList.begin(), disacceptableList.end(), type) == disacceptableList.end()
          : std::find(acceptableList.begin(), acceptableList.end(), type) != acceptableList.end();
  return listed && isVisible();
}

std::shared_ptr<IDropHandler> DropTarget::findInContainer(rt::DisplayObjectContainer& c,
                                                          const vo::TouchedPointItem& item,
                                                          const IDropHandler* lastHandler) {
  const auto children = c.children();
  for (const auto& child : children) {
    auto handler = std::dynamic_pointer_cast<IDropHandler>(child);
    if (!handler) continue;
    if (auto found = handler->findHandler(item, lastHandler)) return found;
  }
  return nullptr;
}

// Being attached to the stage is not tested: a visible object without a parent counts as shown.
bool DropTarget::shownUpwards(const rt::DisplayObject& object) {
  if (!object.visible()) return false;
  for (auto p = object.parent(); p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

// x and y are in the space of the view's parent, so the parent converts them; without one they are
// taken as global.
rt::Point DropTarget::pointThroughScreen(const rt::DisplayObject& view, const rt::DisplayObject& target) {
  const rt::Point at{view.x(), view.y()};
  auto parent = view.parent();
  const rt::Point global = parent ? parent->localToGlobal(at) : at;
  return target.globalToLocal(global);
}

}  // namespace ui::base
