// The renaissance hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 37> WYFXItem::ITEMS = {{
    {.x = 488, .y = 905, .n = "", .c = "ui.wyfx.HuaPing1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 488, 905)},
    {.x = 980, .y = 805, .n = "", .c = "ui.wyfx.WuTai", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 980, 805)},
    {.x = 570, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 570, 775)},
    {.x = 2210, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2210, 775)},
    {.x = 3850, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3850, 775)},
    {.x = 5490, .y = 775, .n = "", .c = "ui.wyfx.FloorLamp2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5490, 775)},
    {.x = 718, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 718, 1005)},
    {.x = 570, .y = 110, .n = "", .c = "ui.wyfx.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 570, 110)},
    {.x = 1663, .y = 110, .n = "", .c = "ui.wyfx.Lamp1", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1663, 110)},
    {.x = 2757, .y = 110, .n = "", .c = "ui.wyfx.Lamp3", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2757, 110)},
    {.x = 3850, .y = 110, .n = "", .c = "ui.wyfx.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3850, 110)},
    {.x = 4943, .y = 110, .n = "", .c = "ui.wyfx.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 4943, 110)},
    {.x = 6037, .y = 110, .n = "", .c = "ui.wyfx.Lamp2", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 6037, 110)},
    {.x = 816, .y = 420, .n = "", .c = "ui.wyfx.MiMaSuo", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 816, 420)},
    {.x = 488, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 488, 215)},
    {.x = 1800, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1800, 215)},
    {.x = 3112, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3112, 215)},
    {.x = 4424, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 4424, 215)},
    {.x = 5736, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = true, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 5736, 215)},
    {.x = 2030, .y = 1005, .n = "", .c = "ui.wyfx.Key1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2030, 1005)},
    {.x = 2128, .y = 420, .n = "", .c = "ui.wyfx.MengLaLiShaDeWeiXiao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2128, 420)},
    {.x = 3440, .y = 420, .n = "", .c = "ui.wyfx.Pic1", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 420)},
    {.x = 4752, .y = 420, .n = "", .c = "ui.wyfx.Pic2", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4752, 420)},
    {.x = 6064, .y = 420, .n = "", .c = "ui.wyfx.Pic3", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6064, 420)},
    {.x = 2620, .y = 805, .n = "", .c = "ui.wyfx.WeiNaSi", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2620, 805)},
    {.x = 4260, .y = 805, .n = "", .c = "ui.wyfx.David", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4260, 805)},
    {.x = 1800, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1800, 905)},
    {.x = 3112, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3112, 905)},
    {.x = 3342, .y = 1005, .n = "", .c = "ui.wyfx.ShenQuZiLiao", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 3342, 1005)},
    {.x = 4424, .y = 905, .n = "", .c = "ui.wyfx.Sofa", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4424, 905)},
    {.x = 5736, .y = 905, .n = "", .c = "ui.wyfx.YiJia", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5736, 905)},
    {.x = 4654, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4654, 1005)},
    {.x = 5966, .y = 1005, .n = "", .c = "ui.wyfx.Desk", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5966, 1005)},
    {.x = 5900, .y = 805, .n = "", .c = "ui.wyfx.Jail", .isStatic = true, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5900, 805)},
    {.x = 871, .y = 985, .n = "person2", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 871, 985)},
    {.x = 3057, .y = 985, .n = "person6", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3057, 985)},
    {.x = 5244, .y = 985, .n = "person9", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5244, 985)},
}};
// clang-format on

}  // namespace vo
