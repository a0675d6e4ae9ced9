// The empty dinosaur skeleton above the dig site: six hidden slots p1 to p6, each shown when its own bone is
// brought near it. The dig site finds the display of its hall through getInstance().
#pragma once

#include <memory>

#include "game/ui/base/NormalSceneItem.h"

namespace ui::shiqian {

class LongGuPuzzle : public base::NormalSceneItem {
 public:
  static constexpr double SNAP_DISTANCE = 50;

  // The display made last, or null once it has gone.
  static std::shared_ptr<LongGuPuzzle> getInstance();

  void onCreated() override;
  // Shows slot p<id> and answers true when the bone's point lies under SNAP_DISTANCE from it; false otherwise,
  // and always while the display is off the screen's tree.
  bool checkBone(const rt::DisplayObject& bone, int id);
};

}  // namespace ui::shiqian
