// The cave's lever (child `switcher`): frames 1 to 12 throw it one way, the frames after 12 throw it back, and it
// rests on frames 1 and 12. A tap on the resting lever sounds and throws it; thrown from 1 it opens the cave, thrown
// back from 12 it closes it. While it moves, taps do nothing; with no cave in the run the lever does nothing at all.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/ui/base/NormalSceneItem.h"

namespace ui::shiqian {

class CaveSwitcher : public base::NormalSceneItem {
 public:
  static constexpr int REST_DOWN = 1;
  static constexpr int REST_UP = 12;

  void onCreated() override;
  std::shared_ptr<rt::MovieClip> lever() const { return switcher_.lock(); }

 private:
  void onTap(const rt::Point& pt);

  std::weak_ptr<rt::MovieClip> switcher_;
  std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::shiqian
