/*
 * Takes an eaten sweet out of its hall and its parent.
 */
#include "game/ui/caidan/SpecialMHT.h"

#include "game/ui/base/IHall.h"
#include "runtime/Library.h"

namespace ui::caidan {

RT_REGISTER_CLASS("ui.caidan.SpecialMHT", SpecialMHT);

void SpecialMHT::doEatAndReborn() {
  // Keeps the sweet alive until the method ends, even if its parent held the last other reference.
  auto keep = std::static_pointer_cast<SpecialMHT>(shared());
  destroy();
  if (auto hall = base::IHall::holding(*this)) hall->removeItem(keep);
  if (auto p = parent()) p->removeChild(keep);
}

}  // namespace ui::caidan
