// The ancient civilisations hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 28> GuWenMingItems::ITEMS = {{
    {.x = 373, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 373, 110)},
    {.x = 940, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 940, 110)},
    {.x = 1508, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1508, 110)},
    {.x = 2075, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2075, 110)},
    {.x = 2643, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2643, 110)},
    {.x = 3210, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3210, 110)},
    {.x = 3778, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3778, 110)},
    {.x = 642, .y = 1005, .n = "", .c = "ui.guWenMing.Diamond1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 642, 1005)},
    {.x = 387, .y = 905, .n = "", .c = "ui.guWenMing.Plant1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 387, 905)},
    {.x = 1295, .y = 215, .n = "", .c = "ui.guWenMing.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1295, 215)},
    {.x = 1777, .y = 1005, .n = "", .c = "ui.guWenMing.Diamond4", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1777, 1005)},
    {.x = 1295, .y = 905, .n = "", .c = "ui.guWenMing.HuoJia1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1295, 905)},
    {.x = 2912, .y = 1005, .n = "", .c = "ui.guWenMing.Stone4", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2912, 1005)},
    {.x = 2203, .y = 905, .n = "", .c = "ui.guWenMing.HuoJia2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2203, 905)},
    {.x = 4047, .y = 1005, .n = "", .c = "ui.guWenMing.Stone3", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4047, 1005)},
    {.x = 3111, .y = 905, .n = "", .c = "ui.guWenMing.FuShiJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3111, 905)},
    {.x = 4019, .y = 905, .n = "", .c = "ui.guWenMing.DiShangDeng", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4019, 905)},
    {.x = 484, .y = 805, .n = "", .c = "ui.guWenMing.Container1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 484, 805)},
    {.x = 1133, .y = 805, .n = "", .c = "ui.guWenMing.Container2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1133, 805)},
    {.x = 1781, .y = 805, .n = "", .c = "ui.guWenMing.DuanZaoTai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1781, 805)},
    {.x = 2430, .y = 805, .n = "", .c = "ui.guWenMing.GuAiJiZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2430, 805)},
    {.x = 3079, .y = 805, .n = "", .c = "ui.guWenMing.FaDian", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3079, 805)},
    {.x = 3727, .y = 805, .n = "", .c = "ui.guWenMing.XieXingWenZiZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3727, 805)},
    {.x = 4376, .y = 805, .n = "", .c = "ui.guWenMing.SiDaFaMingZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4376, 805)},
    {.x = 4345, .y = 110, .n = "", .c = "ui.guWenMing.TouYing", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4345, 110)},
    {.x = 652, .y = 985, .n = "person7", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 652, 985)},
    {.x = 2165, .y = 985, .n = "person18", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2165, 985)},
    {.x = 3678, .y = 985, .n = "person5", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3678, 985)},
}};
// clang-format on

}  // namespace vo
