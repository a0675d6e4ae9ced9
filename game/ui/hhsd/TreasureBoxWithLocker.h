// The age-of-sail hall's padlocked chest and what goes with it:
//
// - TreasureBoxWithLocker: a padlock ("locker") keeps the inner chest ("box") shut. A touch on the locked chest pops
//   up the hint bubble ("bubble"); the hall's key let go closer than 200 px to the chest's origin opens the lock for
//   good: the key is used up, the padlock goes, and the inner chest opens.
// - TBox: the inner chest, opened and shut by its own timeline: frame 1 shut, the treasures in its holder
//   ("container") show on frame 14 (with "lights" glittering over them when there are any), open at rest on 18.
//   A tap at rest opens or shuts it; open at rest it takes objects (never characters) into its holder.
// - Key2: the key, lying in the hall's art.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/hhsd/TreasureBox.h"

namespace ui::hhsd {

class TBox : public HolderChest {
 public:
  static constexpr int SHUT = 1;
  static constexpr int TREASURES = 14;
  static constexpr int OPEN = 18;
  static constexpr double FLOOR = -11;       // objects above it fall onto it
  static constexpr double TOP_LOWEST = -21;  // objects reaching no higher are lifted to it

  TBox();
  void onCreated() override;

  // The chest at rest, open.
  bool isOpen() const { return currentFrame() == OPEN && !isPlaying(); }
  std::shared_ptr<rt::DisplayObject> lights() const { return getChildByName("lights"); }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  rt::Point settle(const base::InteractiveObj& view, const rt::Point& p, const rt::Rectangle& r) const override;

 private:
  void onTap(const rt::Point&);
  void showTreasures();

  std::shared_ptr<MouseClick> tap_;
};

class TreasureBoxWithLocker : public base::DropContainer {
 public:
  static constexpr double KEY_REACH = 200;
  static constexpr const char* UNLOCK_FX = "FX_WYFX_UNLOCK";
  static constexpr const char* OPENED_LOG = "打开宝箱";

  TreasureBoxWithLocker();
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  rt::Rectangle getPlaceArea() override { return {-107, -70, 200, 158}; }

  bool isLocked() const;
  std::shared_ptr<TBox> box() const { return box_.lock(); }
  std::shared_ptr<rt::MovieClip> bubble() const { return bubble_.lock(); }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void onPress(rt::Event& e);

  std::weak_ptr<TBox> box_;
  std::weak_ptr<rt::MovieClip> bubble_;
  std::weak_ptr<rt::DisplayObject> locker_;
  MouseTouch::Registration press_;
};

class Key2 : public base::InteractiveObj {
 public:
  Key2() { type = vo::ItemType::KEY; }
};

}  // namespace ui::hhsd
