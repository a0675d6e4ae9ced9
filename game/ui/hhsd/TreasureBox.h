// The age-of-sail hall's treasure chests. Each opens and shuts with a tap on its lid timeline and, while open at
// rest, takes objects (never characters) dropped across its rim into a holder, where they sink or rise until their
// top edge is between the chest's two lines; what is inside hides with the holder when the lid shuts.
//
// - TreasureBox1: an empty chest for the child's own treasures; its holder lies under the chest's front and lid.
// - TreasureBox2: the stores chest, whose holder is its art's "container": a touch on what lies inside takes it out
//   under the finger (a folded suit becomes a loose outfit), and whenever the chest is emptied the next of its
//   three sets of food rises into it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/MouseClick.h"
#include "game/MouseTouch.h"
#include "game/ui/base/PlacementShelf.h"
#include "runtime/Tween.h"

namespace ui::hhsd {

// A chest whose holder may stand anywhere in its art: a dropped object goes to its point in the chest less the
// holder's place, and is settled there by the chest's numbers.
class HolderChest : public base::PlacementShelf {
 public:
  using PlacementShelf::PlacementShelf;
  void handleDrop(const vo::TouchedPointItem& item) override;
};

class TreasureBox : public HolderChest {
 public:
  static constexpr int SHUT = 1;
  static constexpr int OPEN = 13;
  // The band the top edge of a dropped object is kept in.
  static constexpr double TOP_HIGHEST = -90;
  static constexpr double TOP_LOWEST = -64;

  void onCreated() override;

  std::shared_ptr<rt::MovieClip> cover() const { return cover_.lock(); }
  // The lid at rest, open.
  bool isOpen() const;

 protected:
  explicit TreasureBox(const base::ShelfNumbers& numbers) : HolderChest(numbers) {}
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  rt::Point settle(const base::InteractiveObj& view, const rt::Point& p, const rt::Rectangle& r) const override;

 private:
  void onTap(const rt::Point&);

  std::weak_ptr<rt::MovieClip> cover_;
  std::shared_ptr<MouseClick> tap_;
};

class TreasureBox1 : public TreasureBox {
 public:
  TreasureBox1();
  void onCreated() override;
};

class TreasureBox2 : public TreasureBox {
 public:
  // One object of a refill set and its resting place in the holder (rotation in degrees).
  struct Refill {
    std::string className;
    double x, y, rotation;
  };
  static const std::vector<std::vector<Refill>> SETS;
  static constexpr double RISE = 50;
  static constexpr double RISE_SECONDS = 0.3;

  TreasureBox2();
  void onCreated() override;

  // Sets not yet brought in.
  int setsLeft() const { return static_cast<int>(sets_.size() - next_); }

 private:
  struct Made {
    std::shared_ptr<rt::DisplayObject> view;
    Refill place;
    rt::TweenRef rise;
  };
  void refill();
  void onHolderPress(rt::Event& e);
  void take(const std::shared_ptr<rt::DisplayObject>& child, rt::Event& e);

  std::vector<std::vector<Made>> sets_;
  std::size_t next_ = 0;
  MouseTouch::Registration press_;
};

}  // namespace ui::hhsd
