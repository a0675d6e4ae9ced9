#include "game/ui/base/DropContainer.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/SceneItemInfo.h"

namespace ui::base {

void DropContainer::beforeSearch() {
  if (searched_) return;
  searched_ = true;
  childContainers.push_back(std::static_pointer_cast<rt::DisplayObjectContainer>(shared()));
}

rt::Point DropContainer::getLocalPt(const InteractiveObj& view) {
  if (stage()) return pointThroughScreen(view, *this);
  auto info = getSceneInfo();
  auto layer = info ? info->containerPtr() : nullptr;
  if (!layer) return pointThroughScreen(view, *this);
  // Culled: through the hall's items layer, where this target sits without scale or rotation.
  const rt::Point inLayer = pointThroughScreen(view, *layer);
  return {inLayer.x - x(), inLayer.y - y()};
}

}  // namespace ui::base
