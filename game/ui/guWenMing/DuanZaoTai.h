// The forge's anvil: it holds one carving stone at a time and counts the swings of the tools that meet it. A tool
// dragged within SWING_RADIUS of the anvil's point swings while a rough stone lies there; each end of a swing whose
// striking point lies in the stone's box is a hit. A second stone pushes the first one out to the hall; a press on
// the held stone carries it away.
#pragma once

#include <memory>

#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/guWenMing/Stone.h"

namespace ui::guWenMing {

class DuanZaoTai : public base::DropContainer {
 public:
  static inline const rt::Point FORGE_POINT{8, -140};
  static inline const rt::Point STONE_POINT{4, -114};
  static constexpr double SWING_RADIUS = 200;
  static constexpr double DROP_RADIUS = 80;

  DuanZaoTai();
  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return {-260, -140, 520, 320}; }
  void handleDrop(const vo::TouchedPointItem& item) override;

  std::shared_ptr<Stone> stone() const;
  const std::shared_ptr<rt::MovieClip>& hint() const { return hint_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void onToolMove(core::Record& r);
  void onToolCheck(core::Record& r);
  // The stone on the anvil when it can still take hits and the forge is shown.
  std::shared_ptr<Stone> roughStone() const;
  void onHolderPress(rt::Event& e);
  void hintIdle();

  std::shared_ptr<rt::DisplayObjectContainer> container_;
  std::shared_ptr<rt::MovieClip> hint_;
  core::Subscription move_, check_;
  MouseTouch::Registration press_;
};

}  // namespace ui::guWenMing
