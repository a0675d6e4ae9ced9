// A carving stone of the forge: rough at frame 1, a statue at frame 2 once it has taken five hits, its child
// "view" then showing one of three statues picked by chance.
#pragma once

#include "game/ui/base/InteractiveObj.h"

namespace ui::guWenMing {

class Stone : public base::InteractiveObj {
 public:
  static constexpr int HITS_TO_CARVE = 5;

  Stone();
  bool canHit() const { return currentFrame() == 1; }
  void doHit();
  int hitCount() const { return hitCount_; }

 private:
  int hitCount_ = 0;
};

// The stone the ancient hall's table places.
class Stone3 : public Stone {};

}  // namespace ui::guWenMing
