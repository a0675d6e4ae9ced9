// The age of sail hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 35> HHSDItems::ITEMS = {{
    {.x = 1552, .y = 805, .n = "", .c = "ui.hhsd.BoatZiLiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1552, 805)},
    {.x = 438, .y = 905, .n = "", .c = "ui.hhsd.HuoLu", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 438, 905)},
    {.x = 456, .y = 1005, .n = "", .c = "ui.hhsd.DaPanZi", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 456, 1005)},
    {.x = 1152, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1152, 1005)},
    {.x = 1848, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1848, 1005)},
    {.x = 2545, .y = 1005, .n = "", .c = "ui.hhsd.TaoGuan3", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2545, 1005)},
    {.x = 3241, .y = 1005, .n = "", .c = "ui.hhsd.KaoYu", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3241, 1005)},
    {.x = 3937, .y = 1005, .n = "", .c = "ui.hhsd.MianBaoC", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3937, 1005)},
    {.x = 1552, .y = 905, .n = "", .c = "ui.hhsd.ZiLiaoPai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1552, 905)},
    {.x = 2249, .y = 110, .n = "", .c = "ui.hhsd.TouYing", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2249, 110)},
    {.x = 2945, .y = 420, .n = "", .c = "ui.hhsd.KeyView", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2945, 420)},
    {.x = 315, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 315, 775)},
    {.x = 934, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 934, 775)},
    {.x = 1552, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1552, 775)},
    {.x = 2171, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2171, 775)},
    {.x = 2790, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2790, 775)},
    {.x = 3409, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3409, 775)},
    {.x = 4028, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4028, 775)},
    {.x = 4647, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4647, 775)},
    {.x = 5266, .y = 775, .n = "", .c = "ui.hhsd.FloorLamp", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5266, 775)},
    {.x = 2945, .y = 45.65, .n = "", .c = "ui.diguo.FeiChong", .isStatic = false, .isTop = false, .m = rt::Matrix(-0.4751739501953125, 0.2173309326171875, -0.2173309326171875, -0.4751739501953125, 2945, 45.65)},
    {.x = 2666, .y = 905, .n = "", .c = "ui.hhsd.TreasureBoxWithLocker", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2666, 905)},
    {.x = 3780, .y = 905, .n = "", .c = "ui.hhsd.TreasureBox1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3780, 905)},
    {.x = 4894, .y = 905, .n = "", .c = "ui.hhsd.TreasureBox2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4894, 905)},
    {.x = 4338, .y = 805, .n = "", .c = "ui.hhsd.VJZL", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4338, 805)},
    {.x = 740, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 740, 330)},
    {.x = 1669, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(-1, 0, 0, 1, 1669, 330)},
    {.x = 2597, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2597, 330)},
    {.x = 3525, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3525, 330)},
    {.x = 4454, .y = 330, .n = "", .c = "ui.hhsd.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4454, 330)},
    {.x = 5382, .y = 330, .n = "", .c = "ui.hhsd.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5382, 330)},
    {.x = 4633, .y = 1005, .n = "", .c = "ui.hhsd.ShuZhuang1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4633, 1005)},
    {.x = 5330, .y = 1005, .n = "", .c = "ui.hhsd.ShuZhuang2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5330, 1005)},
    {.x = 1065, .y = 985, .n = "person14", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1065, 985)},
    {.x = 3850, .y = 985, .n = "person12", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3850, 985)},
}};
// clang-format on

}  // namespace vo
