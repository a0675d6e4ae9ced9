// The one placement mechanism of the halls' passive drop targets: shelves, racks, desks, stumps and sofas. Each
// member is a row of numbers (ShelfNumbers) in its own space; the mechanism does the rest:
//
// 1. acceptance: a drop is taken when one of the member's boxes holds the dropped object (every bound strict: an
//    object that meets a bound exactly is outside), a box testing either the object's valid rectangle R or its
//    registration point P; a member without boxes takes nothing (drop targets resting on it may still);
// 2. the object goes to P and into the holder, on top of what the holder has;
// 3. ty = R.bottom + bottomOffset, measured there; an object with ty above the surface line falls onto it, else the
//    member's lower rule may move it (fall onto a lower board, or be lifted up to the desk top); a character on a
//    seat goes to the seat's point instead;
// 4. moveBy with that correction (a fall under gravity, a lift in the next frame), then the holder is sorted by
//    depth counting the pending move; a member that acts on what comes to rest gives the move its completion.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/ui/base/DropContainer.h"
#include "game/ui/base/NormalSceneItem.h"
#include "runtime/Geometry.h"

namespace ui::base {

// One region of a member in which a drop lands, open where a bound is left at its default.
struct DropBox {
  static constexpr double OPEN = std::numeric_limits<double>::infinity();
  enum class On { RECT, POINT };

  On on = On::RECT;
  double left = -OPEN;      // R.left (or P.x) must be greater
  double right = OPEN;      // R.right (or P.x) must be smaller
  double lowAbove = -OPEN;  // R.bottom (or P.y) must be greater
  double lowBelow = OPEN;   // R.bottom (or P.y) must be smaller
  double topBelow = OPEN;   // R.top must be smaller

  bool holds(const rt::Rectangle& r, const rt::Point& p) const;
};

struct ShelfNumbers {
  enum class Holder {
    CREATED,      // a layer the member makes, on top of its art
    EDITOR_CLIP,  // the art's child clip "container"
    SELF,         // the member itself
  };
  enum class Lower {
    NONE,
    FALL_ONTO,         // R.bottom > lowerFrom and ty < lowerLine: falls onto lowerLine
    FALL_BOTTOM_ONTO,  // R.bottom > lowerFrom: falls until R.bottom = lowerLine
    LIFT_TO,           // R.bottom > lowerLine: lifted until R.bottom = lowerLine
  };
  // Where a character dropped on a seat goes: its feet to feetY, its x to seatX when given.
  struct Seat {
    std::vector<DropBox> accepts{};  // empty: the member's own boxes
    std::optional<double> seatX{};
    double feetY = 0;
  };

  bool refusesCharacters = true;
  std::vector<DropBox> accepts{};
  double surface = -DropBox::OPEN;
  Lower lower = Lower::NONE;
  double lowerFrom = DropBox::OPEN;
  double lowerLine = 0;
  Holder holder = Holder::CREATED;
  // Objects resting on the member that are drop targets themselves are asked first.
  bool nested = false;
  std::optional<rt::Rectangle> placeArea{};  // none: the member's own bounds
  std::optional<Seat> seat{};
};

class PlacementShelf : public DropContainer {
 public:
  explicit PlacementShelf(const ShelfNumbers& numbers);

  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  rt::Rectangle getPlaceArea() override;

  std::shared_ptr<rt::DisplayObjectContainer> holder() const { return holder_.lock(); }
  const ShelfNumbers& numbers() const { return numbers_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  // The move that settles `view`, already in the holder at `p`, with its rectangle `r` in member space.
  virtual rt::Point settle(const InteractiveObj& view, const rt::Point& p, const rt::Rectangle& r) const;
  // Called when the settling move of `view` ends; none by default.
  virtual std::function<void()> whenSettled(const std::shared_ptr<InteractiveObj>&) { return {}; }

 private:
  bool isCharacter(const InteractiveObj& view) const;

  const ShelfNumbers& numbers_;
  // Weak: the holder is the member's child or the member itself.
  std::weak_ptr<rt::DisplayObjectContainer> holder_;
};

// Scenery with a fixed placement box and nothing else.
class FixedScenery : public NormalSceneItem {
 public:
  explicit FixedScenery(const rt::Rectangle& area) : area_(area) {}
  rt::Rectangle getPlaceArea() override { return area_; }

 private:
  rt::Rectangle area_;
};

}  // namespace ui::base
