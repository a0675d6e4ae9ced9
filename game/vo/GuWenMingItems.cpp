// The ancient civilisations hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 28> GuWenMingItems::ITEMS = {{
    {.x = 328, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 328, 110)},
    {.x = 888, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 888, 110)},
    {.x = 1448, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1448, 110)},
    {.x = 2008, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2008, 110)},
    {.x = 2568, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2568, 110)},
    {.x = 3128, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3128, 110)},
    {.x = 3688, .y = 110, .n = "", .c = "ui.guWenMing.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3688, 110)},
    {.x = 560, .y = 1005, .n = "", .c = "ui.guWenMing.Diamond1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 560, 1005)},
    {.x = 260, .y = 905, .n = "", .c = "ui.guWenMing.Plant1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 260, 905)},
    {.x = 215, .y = 215, .n = "", .c = "ui.guWenMing.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 215, 215)},
    {.x = 1665, .y = 1005, .n = "", .c = "ui.guWenMing.Diamond4", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1665, 1005)},
    {.x = 1190, .y = 905, .n = "", .c = "ui.guWenMing.HuoJia1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1190, 905)},
    {.x = 2800, .y = 1005, .n = "", .c = "ui.guWenMing.Stone4", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2800, 1005)},
    {.x = 2170, .y = 905, .n = "", .c = "ui.guWenMing.HuoJia2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2170, 905)},
    {.x = 3965, .y = 1005, .n = "", .c = "ui.guWenMing.Stone3", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3965, 1005)},
    {.x = 3130, .y = 760, .n = "", .c = "ui.guWenMing.FuShiJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3130, 760)},
    {.x = 3980, .y = 905, .n = "", .c = "ui.guWenMing.DiShangDeng", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3980, 905)},
    {.x = 516, .y = 805, .n = "", .c = "ui.guWenMing.Container1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 516, 805)},
    {.x = 1227, .y = 805, .n = "", .c = "ui.guWenMing.Container2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1227, 805)},
    {.x = 1969, .y = 805, .n = "", .c = "ui.guWenMing.DuanZaoTai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1969, 805)},
    {.x = 2650, .y = 805, .n = "", .c = "ui.guWenMing.GuAiJiZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2650, 805)},
    {.x = 3231, .y = 805, .n = "", .c = "ui.guWenMing.FaDian", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3231, 805)},
    {.x = 3813, .y = 805, .n = "", .c = "ui.guWenMing.XieXingWenZiZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3813, 805)},
    {.x = 4404, .y = 805, .n = "", .c = "ui.guWenMing.SiDaFaMingZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4404, 805)},
    {.x = 4278, .y = 110, .n = "", .c = "ui.guWenMing.TouYing", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4278, 110)},
    {.x = 422, .y = 985, .n = "person7", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 422, 985)},
    {.x = 1935, .y = 985, .n = "person18", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1935, 985)},
    {.x = 3449, .y = 985, .n = "person5", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3449, 985)},
}};
// clang-format on

}  // namespace vo
