// The age-of-sail galley stove: its fire ("fire": frame 1 burning, 2 out) is put out and lit again with a tap on
// it; the kettle's bubbles ("paopao") and the rising heat ("airMc") show only while it burns, and its crackle is
// the hall's ambient loop under FIRE_KEY (heard only while the stove is on screen). It takes no drop itself; drop
// targets in its art are asked.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/ui/base/DropContainer.h"

namespace ui::hhsd {

class HuoLu : public base::DropContainer {
 public:
  static constexpr const char* FIRE_KEY = "fx_hhsd_fire";
  static constexpr const char* FIRE_FX = "FX_FIRE";
  static constexpr const char* FIRE_OFF_FX = "FX_FIRE_OFF";
  static constexpr int BURNING = 1;
  static constexpr int OUT = 2;

  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return {-105, -161, 244, 297}; }

  bool burning() const;
  std::shared_ptr<rt::MovieClip> fire() const { return fire_.lock(); }

 private:
  void onFireTap(const rt::Point&);
  void show(int frame);

  std::weak_ptr<rt::MovieClip> fire_;
  std::weak_ptr<rt::DisplayObject> bubbles_;
  std::weak_ptr<rt::DisplayObject> heat_;
  std::shared_ptr<MouseClick> tap_;
};

}  // namespace ui::hhsd
