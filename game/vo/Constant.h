// The game's shared vocabulary: the item-type ids by which drop targets accept or refuse what is dropped on them,
// the speeds of falling and gliding objects, the activity states, the mouse's touch id, the hub on which a hall
// announces dragged items ("MOVE_CHECK" with `view`), and the test for edible items.
#pragma once

#include <memory>

#include "game/core/Listener.h"

namespace vo {

class Constant {
 public:
  static constexpr int TYPE_GIFT_BOX = 1001;
  static constexpr int TYPE_PERSON = 1002;
  static constexpr int TYPE_PHOTO = 1003;
  static constexpr int TYPE_CAKE1 = 2002;
  static constexpr int TYPE_CAKE2 = 2003;
  static constexpr int TYPE_CAKE3 = 2004;
  static constexpr int TYPE_CAKE4 = 2005;
  static constexpr int TYPE_CART = 2006;
  static constexpr int TYPE_ICECREAM = 2007;
  static constexpr int TYPE_CLOTHE = 6001;
  static constexpr int TYPE_GLASS = 6002;
  static constexpr int TYPE_HAT = 6004;
  static constexpr int TYPE_OBJ_IN_HAND = 6009;
  static constexpr int TYPE_BAI_LUO_BO = 7007;
  static constexpr int TYPE_YANG_CONG = 7008;
  static constexpr int TYPE_SHENG_CAI = 7009;
  static constexpr int TYPE_ORANGE = 7010;
  static constexpr int TYPE_APPLE = 7011;
  static constexpr int TYPE_LEMON = 7012;
  static constexpr int TYPE_JUICE_BOTTLE = 7013;
  static constexpr int TYPE_COOKED_FOOD = 7016;
  static constexpr int TYPE_CUP = 7017;
  static constexpr int TYPE_BREAD = 7018;
  static constexpr int TYPE_HAMBURGER = 10005;
  static constexpr int TYPE_KE_LE = 10006;
  static constexpr int TYPE_SHU_TIAO = 10007;
  static constexpr int TYPE_NAN_GUA_CHE = 13002;
  static constexpr int TYPE_ITEM_DIAMOND = 14003;
  static constexpr int TYPE_LUN_YI = 100001;
  static constexpr int TYPE_DAN_JIA = 100003;
  static constexpr int TYPE_YI_DONG_LA_JI_TONG = 100005;
  static constexpr int TYPE_SHI_LI_GUN = 100007;
  static constexpr int TYPE_SHI_LI_ZHE_YAN = 100008;
  static constexpr int TYPE_BING_FANG_BALLOON = 100013;
  static constexpr int TYPE_PING_FENG = 100021;
  static constexpr int TYPE_BUBBLE = 140003;
  static constexpr int TYPE_CAI_DAN_ICECREAM = 200003;
  static constexpr int TYPE_CAI_DAN_BANG_BANG_TANG = 200005;
  static constexpr int TYPE_CAI_DAN_TOY_CAKE = 200006;
  static constexpr int TYPE_APPLE_WITH_CROWN = 200007;
  static constexpr int TYPE_PACKAGE_CAR = 3001000;
  static constexpr int TYPE_KEY = 4000007;
  static constexpr int TYPE_SHAO_JI = 60000001;
  static constexpr int TYPE_STONE = 60000002;
  static constexpr int TYPE_DUAN_ZAO_TOOL = 60000003;
  static constexpr int TYPE_BABY = 1215752192;

  static constexpr double GSPEED = 0.004;
  static constexpr double MAX_YSPEED = 4;
  static constexpr double XSPEED = 1;
  static constexpr double PERSON_ALIGN_SPEED = 0.9;
  static constexpr double PERSON_MAX_LEG_ROTATION = 45;
  static constexpr double ESCALATOR_SPEED = 0.5;
  static constexpr int DEFAULT_TOUCHED_ID = -9999;

  static constexpr unsigned STATE_UNSET = 0;
  static constexpr unsigned STATE_STARTED = 1;
  static constexpr unsigned STATE_PAUSED = 2;
  static constexpr unsigned STATE_STOPPED = 3;

  static constexpr const char* MOVE_CHECK = "MOVE_CHECK";

  // Whether a character eats an item of this type.
  static bool isEatable(int id);
  static bool isCake(int id);
  // The "MOVE_CHECK" hub, shared by the whole run.
  static std::shared_ptr<core::Listener> moveListener();
};

}  // namespace vo
