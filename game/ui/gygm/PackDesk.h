// The industrial hall's wrapping desk: whatever the child leaves on its top (never a character) is wrapped into a
// gift box once it has come to rest there, in one of the three papers at random. The desk starts with the gift box
// of its art ("gb") in its holder; a box left on the desk is wrapped again and the new box keeps the old one's gift.
#pragma once

#include <functional>
#include <memory>

#include "game/ui/base/PlacementShelf.h"

namespace ui::gygm {

class PackDesk : public base::PlacementShelf {
 public:
  static constexpr const char* EVENT_WRAPPED = "礼物盒";

  PackDesk();
  void onCreated() override;

 protected:
  std::function<void()> whenSettled(const std::shared_ptr<base::InteractiveObj>& view) override;
};

}  // namespace ui::gygm
