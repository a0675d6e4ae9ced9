// The age of sail hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 35> HHSDItems::ITEMS = {{
    {.x = 1648, .y = 805, .n = "", .c = "ui.hhsd.BoatZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1648, 805)},
    {.x = 260, .y = 905, .n = "", .c = "ui.hhsd.HuoLu", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 260, 905)},
    {.x = 457, .y = 1005, .n = "", .c = "ui.hhsd.DaPanZi", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 457, 1005)},
    {.x = 1164, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1164, 1005)},
    {.x = 1817, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1817, 1005)},
    {.x = 2469, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan3", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2469, 1005)},
    {.x = 3142, .y = 1005, .n = "", .c = "ui.hhsd.KaoYu", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3142, 1005)},
    {.x = 3824, .y = 1005, .n = "", .c = "ui.hhsd.MianBaoC", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3824, 1005)},
    {.x = 1342, .y = 905, .n = "", .c = "ui.hhsd.ZiLiaoPai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1342, 905)},
    {.x = 1595, .y = 110, .n = "", .c = "ui.hhsd.TouYing", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1595, 110)},
    {.x = 2945, .y = 420, .n = "", .c = "ui.hhsd.KeyView", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2945, 420)},
    {.x = 200, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 200, 775)},
    {.x = 819, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 819, 775)},
    {.x = 1438, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1438, 775)},
    {.x = 2057, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2057, 775)},
    {.x = 2676, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2676, 775)},
    {.x = 3294, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3294, 775)},
    {.x = 3913, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3913, 775)},
    {.x = 4532, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4532, 775)},
    {.x = 5151, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5151, 775)},
    {.x = 2945, .y = 45.65, .n = "", .c = "ui.diguo.FeiChong", .isStatic = false, .isTop = false, .m = rt::Matrix(-0.4751739501953125, 0.2173309326171875, -0.2173309326171875, -0.4751739501953125, 2945, 45.65)},
    {.x = 2800, .y = 905, .n = "", .c = "ui.hhsd.TreasureBoxWithLocker", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2800, 905)},
    {.x = 3596, .y = 905, .n = "", .c = "ui.hhsd.TreasureBox1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3596, 905)},
    {.x = 4718, .y = 905, .n = "", .c = "ui.hhsd.TreasureBox2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4718, 905)},
    {.x = 4432, .y = 805, .n = "", .c = "ui.hhsd.VJZL", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4432, 805)},
    {.x = 831, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 831, 330)},
    {.x = 1760, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(-1, 0, 0, 1, 1760, 330)},
    {.x = 2688, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2688, 330)},
    {.x = 3616, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3616, 330)},
    {.x = 4545, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4545, 330)},
    {.x = 5473, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5473, 330)},
    {.x = 4532, .y = 1005, .n = "", .c = "ui.hhsd.ShuZhuang1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4532, 1005)},
    {.x = 5274, .y = 1005, .n = "", .c = "ui.hhsd.ShuZhuang2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5274, 1005)},
    {.x = 613, .y = 985, .n = "person14", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 613, 985)},
    {.x = 3398, .y = 985, .n = "person12", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3398, 985)},
}};
// clang-format on

}  // namespace vo
