// The game's shared vocabulary: the item types, the speeds of falling and gliding objects, the activity states, the
// mouse's touch id, the hub on which a hall announces dragged items ("MOVE_CHECK" with `view`), and the test for edible
// items.
#pragma once

#include <memory>

#include "game/core/Listener.h"

namespace vo {

// The kind of a draggable object, by which drop targets accept or refuse what is dropped on them. The values are
// the game's own type ids and the names those of its TYPE_ constants without the prefix, in the order of the game's
// type table. NONE is an object no subclass has given a kind.
//
// The table declares more kinds than this game has items for. The ids of the kinds that no item, drop target or
// character of this game names continue the numbering of their neighbours in the table; every id differs from every
// other, so that a drop target's lists never take one kind for another.
#define MUSEUM_ITEM_TYPES(X)        \
  X(GIFT_BOX, 1001)                 \
  X(PERSON, 1002)                   \
  X(BABY, 1215752192)               \
  X(PHOTO, 1003)                    \
  X(LUN_YI, 100001)                 \
  X(FIRST_AID_BOX, 100002)          \
  X(DAN_JIA, 100003)                \
  X(PEN_ZAI, 100004)                \
  X(YI_DONG_LA_JI_TONG, 100005)     \
  X(TEA_CUP, 100006)                \
  X(SHI_LI_GUN, 100007)             \
  X(SHI_LI_ZHE_YAN, 100008)         \
  X(SHI_GUAN, 100009)               \
  X(SHAO_PING, 100010)              \
  X(KOU_ZHAO, 100011)               \
  X(JIA_YA, 100012)                 \
  X(BING_FANG_BALLOON, 100013)      \
  X(COIN, 100014)                   \
  X(VIRUS, 100015)                  \
  X(GUAI_ZHANG, 100016)             \
  X(GUAI_GUN, 100017)               \
  X(BENG_DAI_WA, 100018)            \
  X(NAI_PING, 100019)               \
  X(TEA_PACK, 100020)               \
  X(PING_FENG, 100021)              \
  X(BAO_GAO_DAN, 100022)            \
  X(INFO_CARD, 100023)              \
  X(SHAO_BEI, 100024)               \
  X(MONEY, 2001)                    \
  X(CAKE1, 2002)                    \
  X(CAKE2, 2003)                    \
  X(CAKE3, 2004)                    \
  X(CAKE4, 2005)                    \
  X(CART, 2006)                     \
  X(ICECREAM, 2007)                 \
  X(SBALLOON, 2008)                 \
  X(SLBALLOON, 2009)                \
  X(JI_MU, 2010)                    \
  X(PAO_PAO_JI, 2011)               \
  X(TENNIS_BALL, 2012)              \
  X(RACE_CAR, 2013)                 \
  X(CLOTHE, 6001)                   \
  X(GLASS, 6002)                    \
  X(HAT, 6004)                      \
  X(BAG, 6005)                      \
  X(TOY_PET, 6006)                  \
  X(BOOK, 6007)                     \
  X(OBJ_IN_HAND, 6009)              \
  X(SAN_WEN_YU, 7004)               \
  X(BI_GUAN, 7005)                  \
  X(HAI_LUO, 7006)                  \
  X(BAI_LUO_BO, 7007)               \
  X(YANG_CONG, 7008)                \
  X(SHENG_CAI, 7009)                \
  X(ORANGE, 7010)                   \
  X(APPLE, 7011)                    \
  X(LEMON, 7012)                    \
  X(JUICE_BOTTLE, 7013)             \
  X(SOLID_BOX1, 7014)               \
  X(SOLID_BOX2, 7015)               \
  X(COOKED_FOOD, 7016)              \
  X(CUP, 7017)                      \
  X(BREAD, 7018)                    \
  X(DECO_FLOWER, 7019)              \
  X(CHAN_ZI, 7020)                  \
  X(INVOICE, 7021)                  \
  X(MIE_HUO_QI, 7022)               \
  X(FLOWER, 7023)                   \
  X(FLOWERS, 7024)                  \
  X(DOLL, 7025)                     \
  X(SHUI_HU, 7026)                  \
  X(UMBRELLA, 7027)                 \
  X(XIANG_SHUI, 7028)               \
  X(ZHI_JI_HE, 7029)                \
  X(FOOD_C, 10004)                  \
  X(HAMBURGER, 10005)               \
  X(KE_LE, 10006)                   \
  X(SHU_TIAO, 10007)                \
  X(COFFEE_CUP, 10008)              \
  X(CAN_TING_CUP, 10009)            \
  X(PIZZA, 10010)                   \
  X(EGG, 10011)                     \
  X(XIA, 10012)                     \
  X(NIU_ROU, 10013)                 \
  X(FISH, 10014)                    \
  X(DA_WAN, 10015)                  \
  X(CHAO_GUO, 10016)                \
  X(TANG_GUO, 10017)                \
  X(YAO_CAI, 10018)                 \
  X(NAN_GUA_CHE, 13002)             \
  X(TICKET, 13003)                  \
  X(MIAN_HUA_TANG, 13004)           \
  X(BUBBLE, 140003)                 \
  X(ITEM_DIAMOND, 14003)            \
  X(REWARD_ITEM, 14004)             \
  X(CAI_DAN_FOOTBALL, 200001)       \
  X(CAI_DAN_DIAMOND, 200002)        \
  X(CAI_DAN_ICECREAM, 200003)       \
  X(CAI_DAN_BAO_SHI, 200004)        \
  X(CAI_DAN_BANG_BANG_TANG, 200005) \
  X(CAI_DAN_TOY_CAKE, 200006)       \
  X(APPLE_WITH_CROWN, 200007)       \
  X(PACKAGE, 3000999)               \
  X(PACKAGE_CAR, 3001000)           \
  X(DIAO_PAI, 3001001)              \
  X(MANGO, 3001002)                 \
  X(PUZZLE1, 3001003)               \
  X(PUZZLE2, 3001004)               \
  X(YUE_QI, 3001005)                \
  X(BAO_ZHEN, 3001006)              \
  X(SNOW_MAN_LEFT_HAND, 3001007)    \
  X(SNOW_MAN_RIGHT_HAND, 3001008)   \
  X(SNOW_MAN_WEI_JIN, 3001009)      \
  X(DIAN_JU, 4000001)               \
  X(HAMMER, 4000002)                \
  X(JIAN_DAO, 4000003)              \
  X(DIAN_ZUAN, 4000004)             \
  X(DA_HUO_JI, 4000005)             \
  X(LIU_LIAN, 4000006)              \
  X(KEY, 4000007)                   \
  X(FRUIT, 4000008)                 \
  X(GRAPE, 4000009)                 \
  X(STRAWBERRY, 4000010)            \
  X(PLANTE, 4000011)                \
  X(LITTLE_PLANTE, 4000012)         \
  X(SHUI_DAI_CLOTH, 4000013)        \
  X(BAO_MI_HUA_TONG, 4000014)       \
  X(SCAKE, 4000015)                 \
  X(POTATO, 4000016)                \
  X(SCABBAGE, 4000017)              \
  X(CHEESE, 4000018)                \
  X(COFFEE_HU, 4000019)             \
  X(HUO_TUI_CHANG, 4000020)         \
  X(MEAT, 4000021)                  \
  X(SHAO_JI, 60000001)              \
  X(STONE, 60000002)                \
  X(DUAN_ZAO_TOOL, 60000003)

enum class ItemType : int {
  NONE = 0,
#define MUSEUM_ITEM_TYPE_VALUE(name, value) name = value,
  MUSEUM_ITEM_TYPES(MUSEUM_ITEM_TYPE_VALUE)
#undef MUSEUM_ITEM_TYPE_VALUE
};

// The whole type table with the kinds' names, in table order.
struct ItemTypeEntry {
  ItemType type;
  const char* name;
};

inline constexpr ItemTypeEntry ITEM_TYPES[] = {
#define MUSEUM_ITEM_TYPE_ENTRY(name, value) {ItemType::name, #name},
    MUSEUM_ITEM_TYPES(MUSEUM_ITEM_TYPE_ENTRY)
#undef MUSEUM_ITEM_TYPE_ENTRY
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

  // The kinds of particle shower an emitter can be made for (effect::createParticle).
  static constexpr const char* PARTICLE_GAN_LAN_YOU = "particle_gan_lan_you";
  static constexpr const char* PARTICLE_RICE = "particle_rice";
  static constexpr const char* PARTICLE_SUGAR = "particle_sugar";
  static constexpr const char* PARTICLE_SALT = "particle_salt";
  static constexpr const char* PARTICLE_FAN_QIE = "particle_fan_qie";
  static constexpr const char* PARTICLE_WEI_ZENG = "particle_wei_zeng";
  static constexpr const char* PARTICLE_WATER = "particle_water";
  static constexpr const char* PARTICLE_HU_JIAO_FEN = "particle_hu_jiao_fen";
  static constexpr const char* PARTICLE_LA_JIAO_FEN = "particle_la_jiao_fen";
  static constexpr const char* PARTICLE_JIE_MO_FEN = "particle_jie_mo_fen";
  static constexpr const char* PARTICLE_MIAN_FEN = "particle_mian_fen";
  static constexpr const char* PARTICLE_MILK = "particle_milk";
  static constexpr const char* PARTICLE_HOT_AIR = "particle_hot_air";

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
