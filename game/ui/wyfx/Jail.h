// The renaissance hall's gem vault, opened in two stages. Its outer door "door1" (a LockedDoor1) opens when its
// three dials are right; behind it the barred gate "door2" stays shut (frame 1) until the hall's key is brought
// to its lock; with the gate open the inner room "container" is a five-shelf drop target. Characters never go in.
//
// Stages: locked (nothing is taken), door open with the gate shut (one key, let go closer than 100 px to the lock
// at (-6, 44), is taken and used up; the gate opens when the unlock sound ends, is stopped or cut off, or at the
// latest once the sound's length has gone by), open (objects inside R.left > -320, R.right < 310, R.bottom < 310).
//
// Shelving: the room holds markers "line1" to "line5" whose children's points make each shelf's polyline, and
// layer clips c1 to c4. An object goes onto the first shelf, in marker order, whose line lies below its point at
// its x: into that shelf's layer (a new bottom layer, c1, c2, c3, c4), falling onto the line unless its bottom
// is already on or below it. Over no shelf it stays where it was let go, in a new layer on top of the room.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/PlacementShelf.h"
#include "game/vo/LineVo.h"

namespace ui::wyfx {

class LockedDoor1;

class Jail : public base::DropContainer {
 public:
  static constexpr int SHELVES = 5;
  static constexpr double LOCK_X = -6;
  static constexpr double LOCK_Y = 44;
  static constexpr double LOCK_DISTANCE = 100;
  static constexpr const char* EVENT_UNLOCK = "打开宝石库";
  static constexpr const char* UNLOCK_FX = "FX_WYFX_UNLOCK";
  static constexpr const char* GATE_FX = "FX_WYFX_ZHA_LAN_MEN";

  Jail();
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;

  std::shared_ptr<LockedDoor1> door() const { return door1_; }
  std::shared_ptr<rt::MovieClip> gate() const { return door2_; }
  std::shared_ptr<rt::MovieClip> bubble() const { return bubble_; }
  std::shared_ptr<rt::DisplayObjectContainer> room() const { return container_; }
  // Holder i (0 to 5): shelf k's objects go into holder k - 1, objects over no shelf into holder 5.
  std::shared_ptr<rt::DisplayObjectContainer> holder(int i) const;
  // Shelf k's line (1 to 5) in room space.
  const std::vector<vo::LineVo>& shelf(int k) const { return lines_.at(static_cast<std::size_t>(k - 1)); }
  bool isGateOpen() const { return door2_ && door2_->currentFrame() != 1; }
  bool isKeyUsed() const { return keyUsed_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void buildShelves();
  void onGateDown(rt::Event& e);
  void useKey(const std::shared_ptr<base::InteractiveObj>& key);
  void openGate();
  void shelve(const std::shared_ptr<base::InteractiveObj>& view);

  std::shared_ptr<LockedDoor1> door1_;
  std::shared_ptr<rt::MovieClip> door2_;
  std::shared_ptr<rt::MovieClip> bubble_;
  std::shared_ptr<rt::DisplayObjectContainer> container_;
  std::array<std::vector<vo::LineVo>, SHELVES> lines_;
  // Weak: the holders are the room's children.
  std::array<std::weak_ptr<rt::DisplayObjectContainer>, SHELVES + 1> containers_;
  MouseTouch::Registration gateDown_;
  bool keyUsed_ = false;
  bool gateOpening_ = false;
};

}  // namespace ui::wyfx
