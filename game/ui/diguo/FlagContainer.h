// The empire hall's flag cabinet: a glass door the child taps open and shut (frame 1 shut, 2 open, 3 shut again)
// and, behind it, two shelves for small things. Only while the door is open does the cabinet take anything, and
// never a character; what is inside stays there while the door is shut.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/ui/base/PlacementShelf.h"

namespace ui::diguo {

class FlagContainer : public base::PlacementShelf {
 public:
  static constexpr double MAX_WIDTH = 100;
  static constexpr double MAX_HEIGHT = 120;

  FlagContainer();
  void onCreated() override;

  std::shared_ptr<rt::MovieClip> door() const { return door_.lock(); }
  bool isOpen() const;

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  void onDoorTap(const rt::Point&);

  std::weak_ptr<rt::MovieClip> door_;
  std::shared_ptr<MouseClick> doorTap_;
};

}  // namespace ui::diguo
