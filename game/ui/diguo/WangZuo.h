// The empire hall's throne: three seats side by side, each holding at most one occupant, and character 20 on the
// middle seat from the start. A drop goes to the seat nearest along the throne (the lower seat on a tie); whoever
// sat there is pushed off to the hall, which places it elsewhere. A character glides to the seat and sits at
// 150; anything else slides to the seat and falls onto its cushion. The seats are asked first for later drops,
// so a hat dropped on a seated character reaches the character.
#pragma once

#include <array>
#include <memory>

#include "game/ui/base/DropContainer.h"

namespace ui::diguo {

class WangZuo : public base::DropContainer {
 public:
  struct SeatPlace {
    double x;
    double surface;  // where objects other than characters come to rest
  };
  static constexpr std::array<SeatPlace, 3> SEATS{{{-224, 136}, {0, 100}, {224, 136}}};
  static constexpr double SIT_Y = 150;
  static constexpr int RESIDENT = 20;

  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;

  std::shared_ptr<rt::DisplayObjectContainer> seat(int i) const;
  // The draggable object in seat i, or null: anything else in a seat (a snapshot's stand-in) is no occupant.
  std::shared_ptr<base::InteractiveObj> occupant(int i) const;
  // The seat whose x is nearest to x, the lower one on a tie.
  static int nearestSeat(double x);

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  std::array<std::weak_ptr<rt::DisplayObjectContainer>, SEATS.size()> seats_;
};

}  // namespace ui::diguo
