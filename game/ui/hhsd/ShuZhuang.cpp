#include "game/ui/hhsd/ShuZhuang.h"

#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.ShuZhuang1", ShuZhuang1);
RT_REGISTER_CLASS("ui.hhsd.ShuZhuang2", ShuZhuang2);
RT_REGISTER_CLASS("ui.hhsd.DaPanZi", DaPanZi);

namespace {

using base::DropBox;
using Numbers = base::ShelfNumbers;

// Both stumps test the dropped object's point: a character near the middle sits at (0, 26), anything else near
// the top falls onto it at -55. A stump keeps no count: a second character comes to the same point.
Numbers stump(const rt::Rectangle& placeArea) {
  return {
      .refusesCharacters = false,
      .accepts = {{.on = DropBox::On::POINT, .left = -50, .right = 50, .lowAbove = -88, .lowBelow = 12}},
      .surface = -55,
      .placeArea = placeArea,
      .seat =
          Numbers::Seat{
              .accepts = {{.on = DropBox::On::POINT, .left = -50, .right = 50, .lowAbove = -58, .lowBelow = 56}},
              .seatX = 0,
              .feetY = 26},
  };
}

const Numbers STUMP1 = stump(rt::Rectangle(-98, -70, 190, 126));
const Numbers STUMP2 = stump(rt::Rectangle(-91, -70, 190, 126));

}  // namespace

ShuZhuang1::ShuZhuang1() : PlacementShelf(STUMP1) {}
ShuZhuang2::ShuZhuang2() : PlacementShelf(STUMP2) {}

}  // namespace ui::hhsd
