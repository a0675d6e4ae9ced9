// The empire hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 19> DiGuoItems::ITEMS = {{
    {.x = 722, .y = 420, .n = "", .c = "ui.diguo.Window1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 722, 420)},
    {.x = 1322.3, .y = 442.05, .n = "lamp1", .c = "ui.diguo.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1322.3, 442.05)},
    {.x = 1295, .y = 110, .n = "", .c = "ui.diguo.TianChuang", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1295, 110)},
    {.x = 617, .y = 805, .n = "", .c = "ui.diguo.WangZuo", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 617, 805)},
    {.x = 1165, .y = 590, .n = "", .c = "ui.diguo.LanGan", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1165, 590)},
    {.x = 2745.15, .y = 590, .n = "", .c = "ui.diguo.LanGan", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 2745.15, 590)},
    {.x = 1768, .y = 420, .n = "", .c = "ui.diguo.Flag2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1768, 420)},
    {.x = 2732, .y = 420, .n = "", .c = "ui.diguo.Flag1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2732, 420)},
    {.x = 3698, .y = 420, .n = "", .c = "ui.diguo.Flag2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3698, 420)},
    {.x = 1390, .y = 805, .n = "", .c = "ui.diguo.FlagContainer", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1390, 805)},
    {.x = 2083, .y = 775, .n = "", .c = "ui.diguo.WeaponContainer", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2083, 775)},
    {.x = 2422.3, .y = 442.05, .n = "lamp2", .c = "ui.diguo.Lamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2422.3, 442.05)},
    {.x = 2747, .y = 805, .n = "", .c = "ui.diguo.QiShiZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2747, 805)},
    {.x = 3320, .y = 805, .n = "", .c = "ui.diguo.ZhanXiangZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3320, 805)},
    {.x = 3673.6, .y = 885.9, .n = "", .c = "ui.diguo.SwordZiLiao", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3673.6, 885.9)},
    {.x = 1749.55, .y = 45.65, .n = "", .c = "ui.diguo.FeiChong", .isStatic = true, .isTop = false, .m = rt::Matrix(-0.4751739501953125, 0.2173309326171875, -0.2173309326171875, -0.4751739501953125, 1749.55, 45.65)},
    {.x = 3249.55, .y = 45.65, .n = "", .c = "ui.diguo.FeiChong", .isStatic = true, .isTop = false, .m = rt::Matrix(-0.4751739501953125, 0.2173309326171875, -0.2173309326171875, -0.4751739501953125, 3249.55, 45.65)},
    {.x = 2086, .y = 960, .n = "person4", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2086, 960)},
    {.x = 2506, .y = 985, .n = "person13", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2506, 985)},
}};
// clang-format on

}  // namespace vo
