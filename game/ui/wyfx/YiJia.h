// The renaissance hall's clothes stand: three hangers c1 to c3 that wear outfits like a mannequin, and a shelf
// along its top board on which any object but a character lies where it is let go (the loose hats h1 to h3 start
// there).
#pragma once

#include <array>
#include <memory>

#include "game/ui/guWenMing/Model.h"

namespace ui::wyfx {

class YiJia : public guWenMing::Wardrobe {
 public:
  static constexpr double HANG_REACH = 80;
  static constexpr double HANG_HEIGHT = 100;
  static constexpr double SHELF_LINE = -125;
  static constexpr double SHELF_LEFT = -265;
  static constexpr double SHELF_RIGHT = 260;

  YiJia();
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  rt::Rectangle getPlaceArea() override { return {-350, -183, 701, 341}; }

  // Hanger n (1 to 3) or null.
  std::shared_ptr<rt::MovieClip> hanger(int n) const { return n >= 1 && n <= 3 ? hangers_[n - 1] : nullptr; }
  const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  // The first hanger an outfit let go at `p` goes to, or null.
  std::shared_ptr<rt::MovieClip> hangerFor(base::InteractiveObj& outfit, const rt::Point& p) const;
  bool onShelf(base::InteractiveObj& obj);

  std::array<std::shared_ptr<rt::MovieClip>, 3> hangers_;
  std::shared_ptr<rt::Sprite> holder_;
};

}  // namespace ui::wyfx
