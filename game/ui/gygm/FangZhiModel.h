// The industrial hall's loom exhibits that wear outfits, both parts of the loom's art: the model FangZhiModel,
// dressed like a mannequin, and DiaoZheCloth, a rail of hanging outfits kept as a stack: a touch takes the front
// one off, the next shows (with a puff of smoke), and an outfit let go on it goes to the front.
#pragma once

#include <deque>
#include <memory>

#include "game/ui/guWenMing/Model.h"

namespace ui::gygm {

// What the two share: one outfit view "view", outfits only, taken when let go within 50 px sideways and 150 px
// up or down of the view.
class LoomWardrobe : public guWenMing::Wardrobe {
 public:
  static constexpr double REACH_X = 50;
  static constexpr double REACH_Y = 150;

  LoomWardrobe();
  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return getBounds(this); }
  const std::shared_ptr<rt::MovieClip>& outfitView() const { return view_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

  std::shared_ptr<rt::MovieClip> view_;
};

class FangZhiModel : public LoomWardrobe {
 public:
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
};

class DiaoZheCloth : public LoomWardrobe {
 public:
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  // The outfits on the rail, the front one shown.
  const std::deque<int>& ids() const { return ids_; }

 private:
  void onPress(rt::Event& e);
  void showFront();

  std::deque<int> ids_{21, 22, 23, 24, 25, 26, 27};
  MouseTouch::Registration press_;
};

}  // namespace ui::gygm
