/*
 * Answers questions about item kinds from fixed lists and hands out the one listener through which
 * drag announcements travel.
 */
#include "game/vo/Constant.h"

#include <algorithm>
#include <array>

#include "game/core/Singletons.h"

namespace vo {

namespace {
// A type of its own, so that the singleton looked up by it is this hub and not some other shared
// listener.
struct MoveHub {
  core::Listener listener;
};
}  // namespace

bool Constant::isEatable(ItemType type) {
  // Listed one by one because food ids are mixed with others: 7010 to 7013 are edible, but 7014 is
  // SOLID_BOX1. A kind left out, such as PIZZA or NONE, is not eaten.
  static constexpr std::array EATABLE = {ItemType::COOKED_FOOD,
                                         ItemType::BAI_LUO_BO,
                                         ItemType::YANG_CONG,
                                         ItemType::HAMBURGER,
                                         ItemType::SHU_TIAO,
                                         ItemType::KE_LE,
                                         ItemType::SHENG_CAI,
                                         ItemType::BREAD,
                                         ItemType::APPLE,
                                         ItemType::LEMON,
                                         ItemType::ORANGE,
                                         ItemType::JUICE_BOTTLE,
                                         ItemType::ICECREAM,
                                         ItemType::CAKE1,
                                         ItemType::CAKE2,
                                         ItemType::CAKE3,
                                         ItemType::CAKE4,
                                         ItemType::CAI_DAN_TOY_CAKE,
                                         ItemType::CUP,
                                         ItemType::CAI_DAN_ICECREAM,
                                         ItemType::CAI_DAN_BANG_BANG_TANG,
                                         ItemType::APPLE_WITH_CROWN};
  return std::find(EATABLE.begin(), EATABLE.end(), type) != EATABLE.end();
}

bool Constant::isCake(ItemType type) {
  return type == ItemType::CAKE1 || type == ItemType::CAKE2 || type == ItemType::CAKE3 || type == ItemType::CAKE4;
}

std::shared_ptr<core::Listener> Constant::moveListener() {
  auto hub = core::Singletons::get<MoveHub>();
  // The pointer aims at the member but shares ownership of the whole hub, so the listener cannot
  // be destroyed while a caller still holds it.
  return {hub, &hub->listener};
}

}  // namespace vo
