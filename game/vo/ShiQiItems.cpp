// The stone age hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 22> ShiQiItems::ITEMS = {{
    {.x = 470, .y = 905, .n = "", .c = "ui.shiqi.River", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 470, 905)},
    {.x = 383, .y = 805, .n = "", .c = "ui.shiqi.Plant2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 383, 805)},
    {.x = 830, .y = 805, .n = "", .c = "ui.shiqi.Plant", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 830, 805)},
    {.x = 1277, .y = 805, .n = "", .c = "ui.shiqi.Plant", .isStatic = true, .isTop = false, .m = rt::Matrix(0.9267, 0, 0, 0.9267, 1277, 805)},
    {.x = 1724, .y = 805, .n = "", .c = "ui.shiqi.YuanRenZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1724, 805)},
    {.x = 2170, .y = 805, .n = "", .c = "ui.shiqi.ShiQiZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2170, 805)},
    {.x = 2617, .y = 805, .n = "", .c = "ui.shiqi.BiHuaZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2617, 805)},
    {.x = 3064, .y = 805, .n = "", .c = "ui.shiqi.TaoGuanZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3064, 805)},
    {.x = 428, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 428, 110)},
    {.x = 1143, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1143, 110)},
    {.x = 1858, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1858, 110)},
    {.x = 2572, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2572, 110)},
    {.x = 3287, .y = 110, .n = "", .c = "ui.shiqi.DiaoDeng2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3287, 110)},
    {.x = 458, .y = 215, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 458, 215)},
    {.x = 1649, .y = 215, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1649, 215)},
    {.x = 1940.35, .y = 136.85, .n = "", .c = "ui.shiqi.HuoBa", .isStatic = true, .isTop = false, .m = rt::Matrix(-0.9441070556640625, 0.329620361328125, 0.329620361328125, 0.9441070556640625, 1940.35, 136.85)},
    {.x = 3511, .y = 805, .n = "", .c = "ui.shiqi.HuoBa2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3511, 805)},
    {.x = 1679, .y = 1005, .n = "", .c = "ui.shiqi.ShaoKaoJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1679, 1005)},
    {.x = 1649, .y = 905, .n = "", .c = "ui.shiqi.Model1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1649, 905)},
    {.x = 2840, .y = 905, .n = "", .c = "ui.shiqi.Model2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2840, 905)},
    {.x = 741, .y = 985, .n = "person11", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 741, 985)},
    {.x = 2528, .y = 985, .n = "person16", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2528, 985)},
}};
// clang-format on

}  // namespace vo
