// The renaissance hall's stage: a wide floor for characters and things (everything but the cart), with three
// buttons b1, b2, b3 that change its backdrop. The backdrop clip "view" rests on frame 1 showing the current
// backdrop in "o1"; a change plays it through (on frame 9 the incoming "o2" shows the new backdrop) and it comes
// back to rest on frame 1 with "o1" showing the new one. The current backdrop's button hangs lower.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/MouseClick.h"
#include "game/ui/base/PlacementShelf.h"

namespace ui::wyfx {

class WuTai : public base::PlacementShelf {
 public:
  static constexpr int BACKDROPS = 3;
  static constexpr int FIRST_BACKDROP = 3;
  static constexpr int INCOMING_FRAME = 9;
  static constexpr double NORMAL_Y = -295;
  static constexpr double SHOW_Y = -177;
  static constexpr double SLIDE_SECONDS = 0.3;
  static constexpr const char* SWITCH_SOUND = "FX_WYFX_SIWTCH_STAGE";
  // What the play log records for each backdrop chosen, left to right.
  static const std::array<std::string, BACKDROPS> EVENTS;

  WuTai();
  void onCreated() override;

  int idx() const { return idx_; }
  std::shared_ptr<rt::MovieClip> view() const { return view_.lock(); }
  std::shared_ptr<rt::DisplayObject> button(int n) const { return buttons_.at(n - 1).lock(); }

 private:
  // Button n was tapped: the button itself says which backdrop, wherever the finger was lifted.
  void choose(int n);
  void show(const char* child, int n);

  int idx_ = FIRST_BACKDROP;
  std::weak_ptr<rt::MovieClip> view_;
  std::array<std::weak_ptr<rt::DisplayObject>, BACKDROPS> buttons_;
  std::array<std::shared_ptr<MouseClick>, BACKDROPS> taps_;
};

}  // namespace ui::wyfx
