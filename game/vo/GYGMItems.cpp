// The industrial revolution hall's placement records, in the order the hall builds them. Positions follow the hall's
// stand-in art: floor objects stand on the floor (their origin is their bottom middle), lamps hang high.
#include "game/vo/HallItems.h"

namespace vo {

// One record a line, so that the table reads as a table.
// clang-format off
const std::array<ItemRecord, 52> GYGMItems::ITEMS = {{
    {.x = 461, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 461, 110)},
    {.x = 1554, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1554, 110)},
    {.x = 2648, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2648, 110)},
    {.x = 3741, .y = 110, .n = "", .c = "ui.gygm.NormalLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3741, 110)},
    {.x = 4834, .y = 110, .n = "", .c = "ui.gygm.NormalLamp2", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4834, 110)},
    {.x = 1253, .y = 805, .n = "", .c = "ui.gygm.ZhengQiJiZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1253, 805)},
    {.x = 3440, .y = 420, .n = "", .c = "ui.gygm.ChiLun", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 420)},
    {.x = 955, .y = 330, .n = "", .c = "ui.gygm.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 955, 330)},
    {.x = 310, .y = 905, .n = "", .c = "ui.gygm.FangYingJiDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 310, 905)},
    {.x = 1276, .y = 905, .n = "", .c = "ui.gygm.CameraDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1276, 905)},
    {.x = 2241, .y = 905, .n = "", .c = "ui.gygm.TelDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2241, 905)},
    {.x = 2048, .y = 330, .n = "", .c = "ui.gygm.Lamp6", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 2048, 330)},
    {.x = 3142, .y = 330, .n = "", .c = "ui.gygm.Lamp6", .isStatic = false, .isTop = true, .m = rt::Matrix(-1, 0, 0, 1, 3142, 330)},
    {.x = 190, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 190, 775)},
    {.x = 600, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 600, 775)},
    {.x = 1010, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1010, 775)},
    {.x = 1420, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1420, 775)},
    {.x = 1830, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 1830, 775)},
    {.x = 2240, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2240, 775)},
    {.x = 2650, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2650, 775)},
    {.x = 3060, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3060, 775)},
    {.x = 3470, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3470, 775)},
    {.x = 3880, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3880, 775)},
    {.x = 4290, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4290, 775)},
    {.x = 4700, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4700, 775)},
    {.x = 5110, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5110, 775)},
    {.x = 5520, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5520, 775)},
    {.x = 5930, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5930, 775)},
    {.x = 6340, .y = 775, .n = "", .c = "ui.gygm.FloorLamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6340, 775)},
    {.x = 4235, .y = 330, .n = "", .c = "ui.gygm.Lamp5", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4235, 330)},
    {.x = 5328, .y = 330, .n = "", .c = "ui.gygm.Lamp5", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 5328, 330)},
    {.x = 3470, .y = 805, .n = "", .c = "ui.gygm.CarZiLiao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3470, 805)},
    {.x = 3137, .y = 905, .n = "", .c = "ui.gygm.DianDeng", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3137, 905)},
    {.x = 5657, .y = 805, .n = "", .c = "ui.gygm.FangZhiJi", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5657, 805)},
    {.x = 3943, .y = 905, .n = "", .c = "ui.gygm.ZhiShiPai", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3943, 905)},
    {.x = 3440, .y = 1075, .n = "", .c = "ui.gygm.FrontItem", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 3440, 1075)},
    {.x = 755, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 755, 1005)},
    {.x = 2395, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2395, 1005)},
    {.x = 4035, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4035, 1005)},
    {.x = 5675, .y = 1005, .n = "", .c = "ui.f1.HanXiuCao", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5675, 1005)},
    {.x = 5928, .y = 110, .n = "", .c = "ui.gygm.Lamp4", .isStatic = false, .isTop = true, .m = rt::Matrix(1, 0, 0, 1, 5928, 110)},
    {.x = 6422, .y = 330, .n = "", .c = "ui.gygm.Lamp1", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 6422, 330)},
    {.x = 215, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 215, 215)},
    {.x = 1527, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(-1, 0, 0, 1, 1527, 215)},
    {.x = 2839, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2839, 215)},
    {.x = 4151, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4151, 215)},
    {.x = 5463, .y = 215, .n = "", .c = "ui.gygm.JianKong", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5463, 215)},
    {.x = 4849, .y = 905, .n = "", .c = "ui.gygm.PackDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4849, 905)},
    {.x = 5874, .y = 905, .n = "", .c = "ui.gygm.GiftDesk", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 5874, 905)},
    {.x = 523, .y = 985, .n = "person1", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 523, 985)},
    {.x = 2710, .y = 985, .n = "person3", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 2710, 985)},
    {.x = 4896, .y = 985, .n = "person19", .c = "ui.base.Person", .isStatic = false, .isTop = false, .m = rt::Matrix(1, 0, 0, 1, 4896, 985)},
}};
// clang-format on

}  // namespace vo
