// The hall view: one wide scene, 1080 high and several screens wide, built from the hall's art and its item table.
//
// At its first addition to the display the view moves its art 400 px right and widens its scroll window by 800,
// reads the no-go markers of "areaViews", cuts the "bg" art into bitmap strips of 1.2 screens (each 20 px wider
// than its piece, so neighbours overlap), builds one record per table entry and attaches what is near the screen.
// The strips live only while the view is on the display: leaving it frees them, and every later addition cuts
// them again from the art it keeps, at the screen width of that moment.
// From then on update() keeps only the strips and objects near the screen on the display, culling on x alone, and
// attaches returning objects by depth: static objects at the back, movable ones by the bottom of their footprint,
// top objects in front.
//
// Drops: handleDrop first offers the object to the hall's drop targets, newest record first; when none takes it,
// it lands on the floor where landOnFloor says (kept inside the hall, out of the no-go rectangles, onto the no-go
// segments), glides there and is registered by putItem, which orders it by the same depth rules as attaching.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/base/HallStrips.h"
#include "game/ui/base/IDropHandler.h"
#include "game/ui/base/IHall.h"
#include "game/vo/DisableArea.h"
#include "game/vo/DisableTrapezoid.h"
#include "game/vo/SceneItemInfo.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/MovieClip.h"

namespace ui::base {

class InteractiveObj;

class BaseFloor : public rt::MovieClip, public IHall {
 public:
  static constexpr double SHIFT_X = vo::SceneItemInfo::TABLE_SHIFT_X;
  static constexpr double HALL_HEIGHT = 1080;
  static constexpr double STRIP_SCREENS = 1.2;
  static constexpr double STRIP_OVERLAP = 20;
  static constexpr double ATTACH_MARGIN = 100;
  static constexpr double FLOAT_TOP = 10;

  using Strip = ui::base::Strip;

  BaseFloor();
  ~BaseFloor() override;

  // Runs the hall class's initData once (the library calls it after making the view; the build calls it too).
  void onCreated() override;
  void init();

  // Re-attaches strips and objects after the hall moved.
  void update();
  // IHall
  void putItem(const std::shared_ptr<InteractiveObj>& view, const rt::Point& targetPt) override;
  void removeItem(const std::shared_ptr<InteractiveObj>& view) override;
  std::shared_ptr<rt::DisplayObjectContainer> itemsLayer() override { return itemsLayer_; }

  // Replaces the first record whose view is sinfo's view; nothing when there is none.
  void updateSceneItem(const std::shared_ptr<vo::SceneItemInfo>& sinfo);
  // An object is dragged over the hall: every object but characters and carts is announced on "MOVE_CHECK".
  void handleEnter(const vo::TouchedPointItem& item);
  // Places a dropped or released object; `lastHandler` (the target that let it go) is not offered it again.
  void handleDrop(const vo::TouchedPointItem& item, const IDropHandler* lastHandler = nullptr);
  // The drop-target search, newest record first; true when a target took the object.
  bool canHandleDrop(const vo::TouchedPointItem& item, const IDropHandler* lastHandler = nullptr);
  // Adds an object to the hall view and places it as a drop.
  void addItem(const std::shared_ptr<InteractiveObj>& v);

  virtual void onStart() {}
  virtual void onQuit() {}

  bool isBuilt() const { return built_; }
  const std::vector<std::shared_ptr<vo::SceneItemInfo>>& sceneItems() const { return sceneItems_; }
  const std::vector<Strip>& strips() const { return bgs_; }
  // The bytes of the pictures cut from the hall's art: held only while the hall is on the display.
  std::size_t stripBytes() const;
  const std::vector<vo::DisableArea>& disableAreas() const { return disableAreas_; }
  const std::vector<vo::DisableTrapezoid>& disableTrapezoids() const { return disableTrapezoids_; }
  double maxX() const { return maxX_; }
  double leftX() const { return leftX_; }
  const std::shared_ptr<rt::Sprite>& bgLayer() const { return bgLayer_; }
  const std::shared_ptr<rt::Sprite>& dayNightLayer() const { return dayNightLayer_; }

 protected:
  // The hall class's data: it calls the base, then sets itemsData (and, for a Store, viewWidth and introSd).
  virtual void initData();
  // Runs right after initData, before the build (a Store sets its scroll window here).
  virtual void afterInitData() {}

  std::vector<vo::ItemRecord> itemsData;

 private:
  void build();
  void readMarkers();
  // Cuts the background and day/night art into strips; freeStrips lets them go.
  void cutArt();
  void freeStrips();
  void showStrips();
  // Inserts the record's view into the items layer by the depth rules.
  void attach(const std::shared_ptr<vo::SceneItemInfo>& info);
  std::shared_ptr<vo::SceneItemInfo> recordOf(const rt::DisplayObject& child, const char* traceWords) const;
  void placeOnFloor(const std::shared_ptr<InteractiveObj>& view);

  std::vector<std::shared_ptr<vo::SceneItemInfo>> sceneItems_;
  std::shared_ptr<rt::Sprite> itemsLayer_;
  std::shared_ptr<rt::Sprite> bgLayer_;
  std::vector<Strip> bgs_;
  std::shared_ptr<rt::Sprite> dayNightLayer_;
  std::vector<Strip> dayNightBlocks_;
  // The art the strips are cut from, kept off the display, and the width of the scroll window they cover.
  std::shared_ptr<rt::DisplayObject> bgArt_, dayArt_, nightArt_;
  double stripWindow_ = 0;
  bool stripsCut_ = false;
  std::vector<vo::DisableArea> disableAreas_;
  std::vector<vo::DisableTrapezoid> disableTrapezoids_;
  std::shared_ptr<rt::DisplayObject> containerView_;
  double maxX_ = 0;
  double leftX_ = 0;
  bool initialised_ = false;
  bool built_ = false;
};

}  // namespace ui::base
