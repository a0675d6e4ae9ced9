// A timeline clip placed in a hall: the scene-item role with the object's own bounds as its footprint, a weak
// reference to its record and no nested content. The draggable objects, the plain scene items and the drop
// targets all start from it.
#pragma once

#include <memory>
#include <vector>

#include "game/ui/base/ISceneItem.h"
#include "runtime/MovieClip.h"

namespace ui::base {

class SceneClip : public rt::MovieClip, public ISceneItem {
 public:
  rt::Rectangle getPlaceArea() override { return getBounds(this); }
  void setSceneInfo(const std::shared_ptr<vo::SceneItemInfo>& info) override { sceneInfo_ = info; }
  std::shared_ptr<vo::SceneItemInfo> getSceneInfo() override { return sceneInfo_.lock(); }
  void initChildren(const std::vector<vo::ItemRecord>& items) override {}

 protected:
  std::weak_ptr<vo::SceneItemInfo> sceneInfo_;
};

}  // namespace ui::base
