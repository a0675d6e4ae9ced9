#include "game/ui/wyfx/Sofa.h"

#include "game/Utils.h"
#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.Sofa", Sofa);
RT_REGISTER_CLASS("ui.wyfx.HuaPing1", HuaPing1);

namespace {

// Things fall onto the cushion at -43 or are lifted up to 14; a character sits with its feet at 45 wherever along
// the sofa it was dropped. The seat itself is not asked for later drops, so a hat dropped over a seated
// character lands on the sofa.
const base::ShelfNumbers SOFA{
    .refusesCharacters = false,
    .accepts = {{.left = -146, .right = 146, .lowAbove = -50, .lowBelow = 82, .topBelow = -20}},
    .surface = -43,
    .lower = base::ShelfNumbers::Lower::LIFT_TO,
    .lowerLine = 14,
    .seat = base::ShelfNumbers::Seat{.feetY = 45},
};

}  // namespace

Sofa::Sofa() : PlacementShelf(SOFA) {}

void Sofa::initChildren(const std::vector<vo::ItemRecord>& items) {
  if (auto layer = holder()) Utils::autoLoad(*layer, items);
}

HuaPing1::HuaPing1() : FixedScenery(rt::Rectangle(-82, -188, 164, 377)) {}

}  // namespace ui::wyfx
