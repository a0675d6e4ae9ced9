#include "game/ui/gygm/Desks.h"

#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.CameraDesk", CameraDesk);
RT_REGISTER_CLASS("ui.gygm.FangYingJiDesk", FangYingJiDesk);
RT_REGISTER_CLASS("ui.gygm.GiftDesk", GiftDesk);
RT_REGISTER_CLASS("ui.gygm.TelDesk", TelDesk);
RT_REGISTER_CLASS("ui.gygm.FangZhiJi", FangZhiJi);
RT_REGISTER_CLASS("ui.gygm.DianDeng", DianDeng);
RT_REGISTER_CLASS("ui.gygm.ZhiShiPai", ZhiShiPai);

namespace {

using Numbers = base::ShelfNumbers;

// Desks lift what reaches below their top up to it, so nothing sinks into a desk; the camera, gift and telephone
// desks take objects however low their bottom is.
const Numbers CAMERA_DESK{
    .accepts = {{.left = -161, .right = 168, .lowAbove = 54}, {.left = -178, .right = -126, .lowAbove = -204}},
    .surface = 88,
    .lower = Numbers::Lower::LIFT_TO,
    .lowerLine = 116,
    .nested = true,
};

const Numbers FILM_PROJECTOR_DESK{
    .accepts = {{.left = -80, .right = 207, .lowAbove = -48, .lowBelow = 173}},
    .surface = 101,
    .lower = Numbers::Lower::LIFT_TO,
    .lowerLine = 157,
    .nested = true,
    .placeArea = rt::Rectangle(-1021, -237, 1248, 410),
};

const Numbers GIFT_DESK{
    .accepts = {{.left = -386, .right = 370, .lowAbove = -20}},
    .surface = -7,
    .lower = Numbers::Lower::LIFT_TO,
    .lowerLine = 60,
    .holder = Numbers::Holder::EDITOR_CLIP,
};

const Numbers TELEPHONE_DESK{
    .accepts = {{.left = -260, .right = 260, .lowAbove = 33}},
    .surface = 70,
    .lower = Numbers::Lower::LIFT_TO,
    .lowerLine = 110,
    .nested = true,
};

// The loom takes nothing itself; drop targets among its parts are asked through its search.
const Numbers LOOM{
    .holder = Numbers::Holder::SELF,
    .placeArea = rt::Rectangle(-630, -250, 1261, 546),
};

}  // namespace

CameraDesk::CameraDesk() : PlacementShelf(CAMERA_DESK) {}
FangYingJiDesk::FangYingJiDesk() : PlacementShelf(FILM_PROJECTOR_DESK) {}
GiftDesk::GiftDesk() : PlacementShelf(GIFT_DESK) {}
TelDesk::TelDesk() : PlacementShelf(TELEPHONE_DESK) {}
FangZhiJi::FangZhiJi() : PlacementShelf(LOOM) {}
DianDeng::DianDeng() : FixedScenery(rt::Rectangle(-366, 258, 732, 123)) {}
ZhiShiPai::ZhiShiPai() : FixedScenery(rt::Rectangle(-70, -140, 140, 262)) {}

void ZhiShiPai::onCreated() {
  press_ = MouseTouch::addEventListener(*this, rt::events::MOUSE_DOWN, [](rt::Event& e) { e.stopPropagation(); });
}

}  // namespace ui::gygm
