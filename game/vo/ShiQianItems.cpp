// The prehistoric hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 20> ShiQianItems::ITEMS = {{
    {.x = 540, .y = 805, .n = "", .c = "ui.shiqian.Cave", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 540, 805)},
    {.x = 2098, .y = 1005, .n = "", .c = "ui.f1.UCamera", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2098, 1005)},
    {.x = 404, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 404, 110)},
    {.x = 1056, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1056, 110)},
    {.x = 1707, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1707, 110)},
    {.x = 2359, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2359, 110)},
    {.x = 2440, .y = 420, .n = "", .c = "ui.shiqian.CaveSwitcher", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2440, 420)},
    {.x = 1300, .y = 805, .n = "", .c = "ui.shiqian.Plant1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1300, 805)},
    {.x = 2060, .y = 805, .n = "", .c = "ui.shiqian.LongGuPuzzle", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2060, 805)},
    {.x = 3010, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3010, 110)},
    {.x = 3661, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3661, 110)},
    {.x = 4313, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4313, 110)},
    {.x = 1300, .y = 905, .n = "", .c = "ui.shiqian.ShaKeng", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1300, 905)},
    {.x = 1300, .y = 1075, .n = "", .c = "ui.shiqian.ShiZhu", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1300, 1075)},
    {.x = 3580, .y = 1075, .n = "", .c = "ui.shiqian.Plant1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3580, 1075)},
    {.x = 2820, .y = 805, .n = "", .c = "ui.shiqian.MengMaXiangZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2820, 805)},
    {.x = 3580, .y = 805, .n = "", .c = "ui.shiqian.BaWangLongZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3580, 805)},
    {.x = 4340, .y = 805, .n = "", .c = "ui.shiqian.SanJiaoLongZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4340, 805)},
    {.x = 901, .y = 985, .n = "person8", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 901, 985)},
    {.x = 3181, .y = 985, .n = "person10", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3181, 985)},
}};
// clang-format on

}  // namespace vo
