// The stone-age grill: a fire (`fireMc`: frame 1 burning, 2 out) with its heat shimmer (`airMc`, shown while the
// fire burns) and a holder (`container`) for what lies on the grill. A tap on the fire puts it out or lights it
// again; while it burns its crackle is the hall's ambient loop under SHI_QI_FIRE (heard only while the grill is on
// screen). It takes roast chickens only, dropped within 140 px of its middle and reaching across the grill's bar
// at height -90; the chicken glides onto the bar (y -44 in the holder) and is cooked. Whatever lay there before goes
// back to the hall. The fire plays no part in the drop.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/ui/base/DropContainer.h"

namespace ui::shiqi {

class ShaoKaoJia : public base::DropContainer {
 public:
  static constexpr const char* FIRE_KEY = "SHI_QI_FIRE";
  static constexpr double HALF_WIDTH = 140;
  static constexpr double BAR_Y = -90;
  static constexpr double REST_Y = -44;

  ShaoKaoJia();
  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return {-189, -71, 952, 229}; }
  void handleDrop(const vo::TouchedPointItem& item) override;

  bool burning() const;
  std::shared_ptr<rt::DisplayObjectContainer> holder() const { return container_.lock(); }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void onFireTap(const rt::Point& pt);
  void showFire(int frame);

  std::weak_ptr<rt::MovieClip> fire_;
  std::weak_ptr<rt::DisplayObject> air_;
  std::weak_ptr<rt::DisplayObjectContainer> container_;
  std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::shiqi
