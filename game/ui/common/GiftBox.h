// The gift box an object is wrapped into: its frame (1 to 3) is the wrapping paper, `gift` the object inside. A tap
// unwraps it: the gift comes out where the box stood and is handed to the hall like a drop; a box with nothing
// inside (the one the packing desk's art places) gives one of the three surprise gifts. A drag moves it like any
// object.
#pragma once

#include <memory>

#include "game/ui/base/InteractiveObj.h"

namespace ui::common {

class GiftBox : public ui::base::InteractiveObj {
 public:
  static constexpr const char* PACK_ANI = "PACK_ANI";

  GiftBox();
  // Plays the wrapping animation in front of the box's art (a running one is removed first).
  void showTransformAni();
  void destroy() override;

  std::shared_ptr<ui::base::InteractiveObj> gift;

 protected:
  void handleAsClick() override;

 private:
  std::weak_ptr<rt::DisplayObject> ani_;
};

}  // namespace ui::common
