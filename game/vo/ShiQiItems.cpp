// The stone age hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 22> ShiQiItems::ITEMS = {{
    {.x = 610, .y = 905, .n = "", .c = "ui.shiqi.River", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 610, 905)},
    {.x = 400, .y = 805, .n = "", .c = "ui.shiqi.Plant2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 400, 805)},
    {.x = 889, .y = 805, .n = "", .c = "ui.shiqi.Plant", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 889, 805)},
    {.x = 1378, .y = 805, .n = "", .c = "ui.shiqi.Plant", .isStatic = true, .isTop = false, .m = rt::Matrix(0.9267, 0, 0, 0.9267, 1378, 805)},
    {.x = 1843, .y = 805, .n = "", .c = "ui.shiqi.YuanRenZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1843, 805)},
    {.x = 2292, .y = 805, .n = "", .c = "ui.shiqi.ShiQiZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2292, 805)},
    {.x = 2741, .y = 805, .n = "", .c = "ui.shiqi.BiHuaZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2741, 805)},
    {.x = 3190, .y = 805, .n = "", .c = "ui.shiqi.TaoGuanZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3190, 805)},
    {.x = 364, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 364, 110)},
    {.x = 1078, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1078, 110)},
    {.x = 1793, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1793, 110)},
    {.x = 2508, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2508, 110)},
    {.x = 3223, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3223, 110)},
    {.x = 185, .y = 215, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 185, 215)},
    {.x = 1377, .y = 215, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1377, 215)},
    {.x = 1940.35, .y = 136.85, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(-0.9441070556640625, 0.329620361328125, 0.329620361328125, 0.9441070556640625, 1940.35, 136.85)},
    {.x = 3574, .y = 805, .n = "", .c = "ui.shiqi.HuoBa2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3574, 805)},
    {.x = 1447, .y = 1005, .n = "", .c = "ui.shiqi.ShaoKaoJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1447, 1005)},
    {.x = 1925, .y = 905, .n = "", .c = "ui.shiqi.Model1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1925, 905)},
    {.x = 2869, .y = 905, .n = "", .c = "ui.shiqi.Model2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2869, 905)},
    {.x = 463, .y = 985, .n = "person11", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 463, 985)},
    {.x = 2250, .y = 985, .n = "person16", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2250, 985)},
}};
// clang-format on

}  // namespace vo
