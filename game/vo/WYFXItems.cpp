// The renaissance hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 37> WYFXItem::ITEMS = {{
    {.x = 230, .y = 905, .n = "", .c = "ui.wyfx.HuaPing1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 230, 905)},
    {.x = 1125, .y = 805, .n = "", .c = "ui.wyfx.WuTai", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1125, 805)},
    {.x = 200, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 200, 775)},
    {.x = 1840, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1840, 775)},
    {.x = 3480, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3480, 775)},
    {.x = 5120, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5120, 775)},
    {.x = 626, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 626, 1005)},
    {.x = 463, .y = 110, .n = "", .c = "ui.wyfx.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 463, 110)},
    {.x = 1557, .y = 110, .n = "", .c = "ui.wyfx.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1557, 110)},
    {.x = 2650, .y = 110, .n = "", .c = "ui.wyfx.Lamp3", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2650, 110)},
    {.x = 3743, .y = 110, .n = "", .c = "ui.wyfx.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3743, 110)},
    {.x = 4837, .y = 110, .n = "", .c = "ui.wyfx.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4837, 110)},
    {.x = 5930, .y = 110, .n = "", .c = "ui.wyfx.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5930, 110)},
    {.x = 768, .y = 420, .n = "", .c = "ui.wyfx.MiMaSuo", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 768, 420)},
    {.x = 215, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 215, 215)},
    {.x = 1527, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1527, 215)},
    {.x = 2839, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2839, 215)},
    {.x = 4151, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 4151, 215)},
    {.x = 5463, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 5463, 215)},
    {.x = 1870, .y = 1005, .n = "", .c = "ui.wyfx.Key1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1870, 1005)},
    {.x = 2044, .y = 420, .n = "", .c = "ui.wyfx.MengLaLiShaDeWeiXiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2044, 420)},
    {.x = 3380, .y = 420, .n = "", .c = "ui.wyfx.Pic1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3380, 420)},
    {.x = 4716, .y = 420, .n = "", .c = "ui.wyfx.Pic2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4716, 420)},
    {.x = 6052, .y = 420, .n = "", .c = "ui.wyfx.Pic3", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6052, 420)},
    {.x = 2795, .y = 805, .n = "", .c = "ui.wyfx.WeiNaSi", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2795, 805)},
    {.x = 4205, .y = 805, .n = "", .c = "ui.wyfx.David", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4205, 805)},
    {.x = 1514, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1514, 905)},
    {.x = 2878, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2878, 905)},
    {.x = 3146, .y = 1005, .n = "", .c = "ui.wyfx.ShenQuZiLiao", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3146, 1005)},
    {.x = 4242, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4242, 905)},
    {.x = 5556, .y = 905, .n = "", .c = "ui.wyfx.YiJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5556, 905)},
    {.x = 4446, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4446, 1005)},
    {.x = 5816, .y = 1005, .n = "", .c = "ui.wyfx.Desk", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5816, 1005)},
    {.x = 5815, .y = 805, .n = "", .c = "ui.wyfx.Jail", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5815, 805)},
    {.x = 523, .y = 985, .n = "person2", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 523, 985)},
    {.x = 2710, .y = 985, .n = "person6", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2710, 985)},
    {.x = 4896, .y = 985, .n = "person9", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4896, 985)},
}};
// clang-format on

}  // namespace vo
