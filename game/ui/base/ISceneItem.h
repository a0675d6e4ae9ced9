// The role of anything placed in a hall: its footprint (own unscaled space), its record in the hall, and nested
// content built from records of the item-table format.
//
// Ownership: a record owns its view (the hall's list keeps culled objects alive through their records); an object
// only refers back to its record weakly, so a record that nobody but the object holds is gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace vo {
class SceneItemInfo;
struct ItemRecord;
}  // namespace vo

namespace ui::base {

class ISceneItem {
 public:
  virtual ~ISceneItem() = default;
  virtual rt::Rectangle getPlaceArea() = 0;
  virtual void setSceneInfo(const std::shared_ptr<vo::SceneItemInfo>& info) = 0;
  // Null until set, and once the record is gone.
  virtual std::shared_ptr<vo::SceneItemInfo> getSceneInfo() = 0;
  virtual void initChildren(const std::vector<vo::ItemRecord>& items) = 0;
};

// The qualified class name of an object made by the library (its symbol's name); empty for objects made by code.
std::string qualifiedName(const rt::DisplayObject& object);

}  // namespace ui::base
