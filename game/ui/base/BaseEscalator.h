// An escalator standing in a hall: a drop target with up to two moving lanes, children "down" and "up" (each an
// f1::AutoEscalator), and a container of its own on top, asked for drops first, for what is put on it. It takes
// every type of item, by position alone:
//
// - a character whose feet p (escalator space) have p.x < personX and p.y > personY, or p.x <= personX2. It plays
//   "FX_ESLATOR" and goes to the only lane there is, or with both to "down" when p.y > personLiftY (let go below
//   the lift line), else to "up". Its medal is asked of the medal collection, which counts every medal as won, so
//   riding wins no medal of the medal record and opens no medal page;
// - any other item whose rectangle has (bottom > objPt1.y and right < objPt1.x), or (bottom > objPt2.y and
//   right < objPt2.x), or right < objLeft. It joins the container where it is let go, is pushed right to objBaseX
//   and down to objBaseY when its rectangle lies left of or above them, glides there and is ordered by depth.
//
// The numbers (escalator space) belong to the hall that places the escalator, as the lanes' paths do.
#pragma once

#include <memory>

#include "game/ui/base/DropContainer.h"
#include "runtime/Geometry.h"

namespace ui::f1 {
class AutoEscalator;
}

namespace ui::base {

class InteractiveObj;

class BaseEscalator : public DropContainer {
 public:
  static constexpr int MEDAL = 15;

  BaseEscalator();
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  // A character arriving from another floor: dir 1 comes in on "down", any other on "up".
  void handleAutoPerson(const std::shared_ptr<InteractiveObj>& person, int dir);

  std::shared_ptr<f1::AutoEscalator> down() const { return down_; }
  std::shared_ptr<f1::AutoEscalator> up() const { return up_; }
  const std::shared_ptr<rt::Sprite>& container() const { return container_; }

  rt::Point objPt1, objPt2;
  double objLeft = 0;
  double personX = 0, personX2 = 0, personY = 0, personLiftY = 0;
  double objBaseX = 0, objBaseY = 0;

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  std::shared_ptr<f1::AutoEscalator> down_, up_;
  std::shared_ptr<rt::Sprite> container_;
};

}  // namespace ui::base
