// The game's shared vocabulary: the item types, the speeds of falling and gliding objects, the activity states, the
// mouse's touch id, the hub on which a hall announces dragged items ("MOVE_CHECK" with `view`), and the test for edible
// items.
#pragma once

#include <memory>

#include "game/core/Listener.h"

namespace vo {

// The kind of a draggable object, by which drop targets accept or refuse what is dropped on them. The values are
// the game's own type ids; the names are those of its TYPE_ constants without the prefix. NONE is an object no
// subclass has given a kind.
enum class ItemType : int {
  NONE = 0,
  GIFT_BOX = 1001,
  PERSON = 1002,
  PHOTO = 1003,
  CAKE1 = 2002,
  CAKE2 = 2003,
  CAKE3 = 2004,
  CAKE4 = 2005,
  CART = 2006,
  ICECREAM = 2007,
  CLOTHE = 6001,
  GLASS = 6002,
  HAT = 6004,
  OBJ_IN_HAND = 6009,
  BAI_LUO_BO = 7007,
  YANG_CONG = 7008,
  SHENG_CAI = 7009,
  ORANGE = 7010,
  APPLE = 7011,
  LEMON = 7012,
  JUICE_BOTTLE = 7013,
  COOKED_FOOD = 7016,
  CUP = 7017,
  BREAD = 7018,
  HAMBURGER = 10005,
  KE_LE = 10006,
  SHU_TIAO = 10007,
  NAN_GUA_CHE = 13002,
  ITEM_DIAMOND = 14003,
  LUN_YI = 100001,
  DAN_JIA = 100003,
  YI_DONG_LA_JI_TONG = 100005,
  SHI_LI_GUN = 100007,
  SHI_LI_ZHE_YAN = 100008,
  BING_FANG_BALLOON = 100013,
  PING_FENG = 100021,
  BUBBLE = 140003,
  CAI_DAN_ICECREAM = 200003,
  CAI_DAN_BANG_BANG_TANG = 200005,
  CAI_DAN_TOY_CAKE = 200006,
  APPLE_WITH_CROWN = 200007,
  PACKAGE_CAR = 3001000,
  KEY = 4000007,
  SHAO_JI = 60000001,
  STONE = 60000002,
  DUAN_ZAO_TOOL = 60000003,
  BABY = 1215752192,
};

class Constant {
 public:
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

  // Whether a character eats an item of this type.
  static bool isEatable(ItemType type);
  static bool isCake(ItemType type);
  // The "MOVE_CHECK" hub, shared by the whole run.
  static std::shared_ptr<core::Listener> moveListener();
};

}  // namespace vo
