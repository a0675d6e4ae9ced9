// The gem stele of the ancient hall: four sockets pos1 to pos4 that take gems. With all four filled the stele
// lights up (its animation plays to its lit frame); taking a gem out lets it run on back to rest.
#pragma once

#include <array>
#include <memory>

#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"

namespace ui::guWenMing {

class Diamond;

class FaDian : public base::DropContainer {
 public:
  static constexpr double ACCEPT_DISTANCE = 30;
  static constexpr double SOCKET_DISTANCE = 32;
  static constexpr int REST_FRAME = 1;
  static constexpr int LIT_FRAME = 15;
  static constexpr const char* EVENT_COMPLETE = "古文明石柱四钻";

  FaDian();
  void onCreated() override;
  rt::Rectangle getPlaceArea() override { return {-487, -483, 975, 734}; }
  void handleDrop(const vo::TouchedPointItem& item) override;

  // The gem in socket n (1 to 4), or null.
  std::shared_ptr<Diamond> gemAt(int n) const;
  const std::shared_ptr<rt::MovieClip>& animation() const { return faDian_; }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

 private:
  bool allFilled() const;
  void checkComplete();
  void onSocketPress(rt::Event& e, int n);

  std::shared_ptr<rt::MovieClip> faDian_;
  std::array<std::shared_ptr<rt::DisplayObjectContainer>, 5> sockets_;
  std::array<std::weak_ptr<Diamond>, 5> infos_;
  std::array<MouseTouch::Registration, 5> presses_;
};

}  // namespace ui::guWenMing
