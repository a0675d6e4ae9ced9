/*
 * Keeps the won medals as a set of numbers and announces each accepted win.
 */
#include "game/vo/RewardData.h"

#include <string>

#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace vo {

std::shared_ptr<RewardData> RewardData::getInstance() {
  return core::Singletons::get<RewardData>();
}

bool RewardData::hasGot(int n) const {
  return got_.count(n) != 0;
}

void RewardData::onGot(int n) {
  if (n < FIRST_MEDAL || n > LAST_MEDAL) {
    rt::trace("vo.RewardData", "no medal numbered " + std::to_string(n));
    return;
  }
  got_.insert(n);
  // The medal is stored first, so listeners see it in hasGot; winning it again broadcasts again.
  core::Record data;
  data.set("idx", n);
  channel_.listener.broadcast(events::msg::CHANGE, data);
}

}  // namespace vo
