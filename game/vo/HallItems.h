// The seven halls' item tables: every exhibit, info board, lamp, prop and resident character a hall creates on
// its first visit, in the order it creates them. The characters close every table. Positions are in the hall's
// art space (the hall view adds its 400 px margin); each record's transform repeats its position in tx and ty.
// The tables are never changed at run time.
#pragma once

#include <array>

#include "game/vo/SceneItemInfo.h"

namespace vo {

struct ShiQianItems {
  static const std::array<ItemRecord, 20> ITEMS;
};

struct ShiQiItems {
  static const std::array<ItemRecord, 22> ITEMS;
};

struct GuWenMingItems {
  static const std::array<ItemRecord, 28> ITEMS;
};

struct DiGuoItems {
  static const std::array<ItemRecord, 19> ITEMS;
};

struct WYFXItem {
  static const std::array<ItemRecord, 37> ITEMS;
};

struct HHSDItems {
  static const std::array<ItemRecord, 35> ITEMS;
};

struct GYGMItems {
  static const std::array<ItemRecord, 52> ITEMS;
};

}  // namespace vo
