#include "game/vo/Constant.h"

#include <algorithm>
#include <array>

#include "game/core/Singletons.h"

namespace vo {

namespace {
struct MoveHub {
  core::Listener listener;
};
}  // namespace

bool Constant::isEatable(int id) {
  static constexpr std::array EATABLE = {TYPE_COOKED_FOOD,
                                         TYPE_BAI_LUO_BO,
                                         TYPE_YANG_CONG,
                                         TYPE_HAMBURGER,
                                         TYPE_SHU_TIAO,
                                         TYPE_KE_LE,
                                         TYPE_SHENG_CAI,
                                         TYPE_BREAD,
                                         TYPE_APPLE,
                                         TYPE_LEMON,
                                         TYPE_ORANGE,
                                         TYPE_JUICE_BOTTLE,
                                         TYPE_ICECREAM,
                                         TYPE_CAKE1,
                                         TYPE_CAKE2,
                                         TYPE_CAKE3,
                                         TYPE_CAKE4,
                                         TYPE_CAI_DAN_TOY_CAKE,
                                         TYPE_CUP,
                                         TYPE_CAI_DAN_ICECREAM,
                                         TYPE_CAI_DAN_BANG_BANG_TANG,
                                         TYPE_APPLE_WITH_CROWN};
  return std::find(EATABLE.begin(), EATABLE.end(), id) != EATABLE.end();
}

bool Constant::isCake(int id) {
  return id == TYPE_CAKE1 || id == TYPE_CAKE2 || id == TYPE_CAKE3 || id == TYPE_CAKE4;
}

std::shared_ptr<core::Listener> Constant::moveListener() {
  auto hub = core::Singletons::get<MoveHub>();
  return {hub, &hub->listener};
}

}  // namespace vo
