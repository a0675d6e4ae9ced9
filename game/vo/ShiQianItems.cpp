// The prehistoric hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 20> ShiQianItems::ITEMS = {{
    {.x = 742, .y = 805, .n = "", .c = "ui.shiqian.Cave", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 742, 805)},
    {.x = 1776, .y = 1005, .n = "", .c = "ui.f1.UCamera", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1776, 1005)},
    {.x = 343, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 343, 110)},
    {.x = 986, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 986, 110)},
    {.x = 1629, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1629, 110)},
    {.x = 2272, .y = 110, .n = "", .c = "ui.shiqian.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2272, 110)},
    {.x = 2440, .y = 420, .n = "", .c = "ui.shiqian.CaveSwitcher", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2440, 420)},
    {.x = 1655, .y = 805, .n = "", .c = "ui.shiqian.Plant1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1655, 805)},
    {.x = 2448, .y = 805, .n = "", .c = "ui.shiqian.LongGuPuzzle", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2448, 805)},
    {.x = 2925, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2925, 110)},
    {.x = 3588, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3588, 110)},
    {.x = 4250, .y = 110, .n = "", .c = "ui.aiji.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4250, 110)},
    {.x = 470, .y = 905, .n = "", .c = "ui.shiqian.ShaKeng", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 470, 905)},
    {.x = 1278, .y = 1075, .n = "", .c = "ui.shiqian.ShiZhu", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1278, 1075)},
    {.x = 3558, .y = 1075, .n = "", .c = "ui.shiqian.Plant1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3558, 1075)},
    {.x = 3212, .y = 805, .n = "", .c = "ui.shiqian.MengMaXiangZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3212, 805)},
    {.x = 3815, .y = 805, .n = "", .c = "ui.shiqian.BaWangLongZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3815, 805)},
    {.x = 4418, .y = 805, .n = "", .c = "ui.shiqian.SanJiaoLongZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4418, 805)},
    {.x = 537, .y = 985, .n = "person8", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 537, 985)},
    {.x = 2817, .y = 985, .n = "person10", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2817, 985)},
}};
// clang-format on

}  // namespace vo
