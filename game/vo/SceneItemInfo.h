// The record of one object placed in a hall, and the item-table record it is first read from.
//
// Table positions are in the hall's art space; the hall view shifts its art 400 px to the right, so reading a
// table record adds 400 to x and to the matrix's tx (y and ty stay). The record owns its view: the hall's list of
// records is what keeps objects alive while culling has them off the display.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Record.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace ui::base {
class ISceneItem;
class InteractiveObj;
}  // namespace ui::base

namespace vo {

// One entry of a hall's item table. The tables use x, y, n, c, isStatic, isTop and m; the hall view also passes
// view (an existing object to register), and props, scaleX and items are read when present.
struct ItemRecord {
  double x = 0;
  double y = 0;
  std::string n{};  // instance name: "", "person" + 1..20 for a character, "lamp" + number for a lamp
  std::string c{};  // qualified class name; one containing "Person" means a character of the tray
  bool isStatic = false;
  bool isTop = false;
  std::optional<rt::Matrix> m{};  // full transform in table space; tx repeats x, ty repeats y
  std::shared_ptr<rt::DisplayObject> view{};
  std::optional<core::Record> props{};  // display fields set on the new object (x, y, scaleX, scaleY, rotation, alpha,
                                        // visible, name)
  std::optional<double> scaleX{};
  std::vector<ItemRecord> items{};  // nested records handed to initChildren
};

// Sets the display fields a record names on an object; other names are traced and left.
void applyProps(rt::DisplayObject& object, const core::Record& props, const char* who);

class SceneItemInfo {
 public:
  static constexpr double TABLE_SHIFT_X = 400;

  // Where the record reader finds the tray's characters by number (1 to 20). The character tray sets it; until
  // then (and in tests without one) it answers null and character records are skipped. It lives with the game's
  // single instances, so a fresh game forgets it.
  using PersonLookup = std::function<std::shared_ptr<ui::base::InteractiveObj>(int)>;
  static PersonLookup& personLookup();

  // An empty record (used by clone).
  SceneItemInfo() = default;

  // Builds the record of a table entry for the items layer `container`: fetches the character, takes the given
  // view, or makes the named class; places, names, transforms it, takes its footprint and hands it the record.
  // Null, with a trace line, when the class is unknown, does not take the scene-item role, or the character
  // number is not 1 to 20 (or the tray has no such character): the hall skips the entry.
  static std::shared_ptr<SceneItemInfo> create(const ItemRecord& config,
                                               const std::shared_ptr<rt::DisplayObjectContainer>& container);

  // The object a record names: the tray's character for a class name containing "Person" (told "NotInPanel"),
  // else a new instance of the named class. Null, with a trace line, when there is none.
  static std::shared_ptr<rt::DisplayObject> fetchOrMake(const ItemRecord& config);

  std::shared_ptr<SceneItemInfo> clone() const;

  // Culling: `rect` is the attach window in the items layer's space; only x is compared, bounds included. An
  // overlapping object that is off the display is marked dirty; one that does not overlap is taken off the
  // display only when its parent is this record's container (a character in the tray or an object in an
  // exhibit's holder is left alone).
  void update(const rt::Rectangle& rect);
  bool isDirty() const { return dirty_; }
  void setHandled() { dirty_ = false; }

  double getBottom() const { return boundBox.bottom() + y; }
  bool highThan(const SceneItemInfo& other) const { return getBottom() > other.getBottom(); }
  bool lowerThan(const SceneItemInfo& other) const { return getBottom() < other.getBottom(); }

  const std::string& className() const { return className_; }
  // The view in its scene-item role (null for a view that has none).
  ui::base::ISceneItem* sceneItem() const;
  std::shared_ptr<rt::DisplayObjectContainer> containerPtr() const { return container.lock(); }

  std::shared_ptr<rt::DisplayObject> view;
  double x = 0;
  double y = 0;
  rt::Rectangle boundBox;
  bool isStatic = false;
  bool isTop = false;
  std::weak_ptr<rt::DisplayObjectContainer> container;

 private:
  std::string className_;
  bool dirty_ = false;
};

}  // namespace vo
