// The fade through black between the title and the game screen: the cover darkens over 1 s with the next view
// hidden, the views swap at full black, the cover clears over 1 s, then "MaskComplete".
#pragma once

#include "game/controller/MaskController.h"

namespace controller {

class MaskDark : public MaskController {
 public:
  static constexpr double HALF_SECONDS = 1.0;

  using MaskController::MaskController;
  void start() override;
};

}  // namespace controller
