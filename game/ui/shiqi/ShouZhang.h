// The stone-age walking stick, an object a character holds in a hand by its grip (child `holder`, hidden). Its art
// (`cView`) is mirrored left to right while it is in a right hand and turned back when it is touched again; a left
// hand shows it as drawn. Only the drawn art takes touches: it has no hit box over its bounds.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::shiqi {

class ShouZhang : public base::InteractiveObj {
 public:
  ShouZhang() { type = vo::ItemType::OBJ_IN_HAND; }
  void onCreated() override;
  void doAction(const base::ActionObj& actionObj) override;
  // Whether the art shows mirrored.
  bool mirrored() const;

 protected:
  void drawShape() override {}
};

}  // namespace ui::shiqi
