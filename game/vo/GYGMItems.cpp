// The industrial revolution hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 52> GYGMItems::ITEMS = {{
    {.x = 570, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 570, 110)},
    {.x = 1663, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1663, 110)},
    {.x = 2757, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2757, 110)},
    {.x = 3850, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3850, 110)},
    {.x = 4943, .y = 110, .n = "", .c = "ui.gygm.NormalLamp2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4943, 110)},
    {.x = 1253, .y = 805, .n = "", .c = "ui.gygm.ZhengQiJiZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1253, 805)},
    {.x = 3440, .y = 420, .n = "", .c = "ui.gygm.ChiLun", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 420)},
    {.x = 843, .y = 330, .n = "", .c = "ui.gygm.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 843, 330)},
    {.x = 394, .y = 905, .n = "", .c = "ui.gygm.FangYingJiDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 394, 905)},
    {.x = 1331, .y = 905, .n = "", .c = "ui.gygm.CameraDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1331, 905)},
    {.x = 2269, .y = 905, .n = "", .c = "ui.gygm.TelDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2269, 905)},
    {.x = 1937, .y = 330, .n = "", .c = "ui.gygm.Lamp6", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 1937, 330)},
    {.x = 3030, .y = 330, .n = "", .c = "ui.gygm.Lamp6", .isStatic = false, .isTop = true, .m = rt::Matrix(-1, 0, 0, 1, 3030, 330)},
    {.x = 262, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 262, 775)},
    {.x = 672, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 672, 775)},
    {.x = 1082, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1082, 775)},
    {.x = 1492, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1492, 775)},
    {.x = 1902, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1902, 775)},
    {.x = 2312, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2312, 775)},
    {.x = 2722, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2722, 775)},
    {.x = 3132, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3132, 775)},
    {.x = 3542, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3542, 775)},
    {.x = 3952, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3952, 775)},
    {.x = 4362, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4362, 775)},
    {.x = 4772, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4772, 775)},
    {.x = 5182, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5182, 775)},
    {.x = 5592, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5592, 775)},
    {.x = 6002, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6002, 775)},
    {.x = 6412, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6412, 775)},
    {.x = 4123, .y = 330, .n = "", .c = "ui.gygm.Lamp5", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4123, 330)},
    {.x = 5217, .y = 330, .n = "", .c = "ui.gygm.Lamp5", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 5217, 330)},
    {.x = 3440, .y = 805, .n = "", .c = "ui.gygm.CarZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 805)},
    {.x = 3206, .y = 905, .n = "", .c = "ui.gygm.DianDeng", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3206, 905)},
    {.x = 5627, .y = 805, .n = "", .c = "ui.gygm.FangZhiJi", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5627, 805)},
    {.x = 4143, .y = 905, .n = "", .c = "ui.gygm.ZhiShiPai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4143, 905)},
    {.x = 3440, .y = 1075, .n = "", .c = "ui.gygm.FrontItem", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 1075)},
    {.x = 857, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 857, 1005)},
    {.x = 2497, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2497, 1005)},
    {.x = 4137, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4137, 1005)},
    {.x = 5777, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5777, 1005)},
    {.x = 6037, .y = 110, .n = "", .c = "ui.gygm.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 6037, 110)},
    {.x = 6310, .y = 330, .n = "", .c = "ui.gygm.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6310, 330)},
    {.x = 488, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 488, 215)},
    {.x = 1800, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 1800, 215)},
    {.x = 3112, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3112, 215)},
    {.x = 4424, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4424, 215)},
    {.x = 5736, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5736, 215)},
    {.x = 5080, .y = 905, .n = "", .c = "ui.gygm.PackDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5080, 905)},
    {.x = 6017, .y = 905, .n = "", .c = "ui.gygm.GiftDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6017, 905)},
    {.x = 871, .y = 985, .n = "person1", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 871, 985)},
    {.x = 3057, .y = 985, .n = "person3", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3057, 985)},
    {.x = 5244, .y = 985, .n = "person19", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5244, 985)},
}};
// clang-format on

}  // namespace vo
