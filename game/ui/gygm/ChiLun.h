// The industrial hall's gear train: a tap on the lever ("switcher": off at rest on frame 1, on at rest on frame 7)
// sets the four gears ("c1" to "c4" of "view") turning with their clatter as an ambient loop (heard only while the
// train is on screen), and the next tap stops them and the loop. Taps while the lever moves are ignored.
#pragma once

#include <memory>
#include <vector>

#include "game/MouseClick.h"
#include "game/ui/base/NormalSceneItem.h"

namespace ui::gygm {

class ChiLun : public base::NormalSceneItem {
 public:
  static constexpr const char* TURNING_FX = "FX_GYGM_CHI_LUN";
  static constexpr int OFF = 1;
  static constexpr int ON = 7;

  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return {-298, -178, 596, 370}; }

  std::shared_ptr<rt::MovieClip> lever() const { return lever_.lock(); }
  std::vector<std::shared_ptr<rt::MovieClip>> gears() const;

 private:
  void onLeverTap(const rt::Point&);

  std::weak_ptr<rt::MovieClip> lever_;
  std::vector<std::weak_ptr<rt::MovieClip>> gears_;
  std::shared_ptr<MouseClick> tap_;
};

}  // namespace ui::gygm
