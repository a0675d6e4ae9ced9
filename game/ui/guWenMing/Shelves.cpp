/*
 * Supplies the numbers that turn the common placement shelf into each of these shelves, and
 * registers the classes by name. The constructors hand a constant table to the base class and add
 * no state of their own. Only the rack has a step of its own: once the base class has set it up,
 * it moves its gem into the layer that holds placed objects.
 */
#include "game/ui/guWenMing/Shelves.h"

#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.FuShiJia", FuShiJia);
RT_REGISTER_CLASS("ui.guWenMing.HuoJia", HuoJia);
// Three names share one class, so a change to HuoJia or its numbers reaches all three.
RT_REGISTER_CLASS("ui.guWenMing.HuoJia1", HuoJia);
RT_REGISTER_CLASS("ui.guWenMing.HuoJia2", HuoJia);
RT_REGISTER_CLASS("ui.guWenMing.Container1", Container1);
RT_REGISTER_CLASS("ui.guWenMing.Container2", Container2);
RT_REGISTER_CLASS("ui.guWenMing.Plant1", Plant1);

namespace {

using base::DropBox;
using Numbers = base::ShelfNumbers;

// Two levels: the upper board takes what stands above 133, the lower one what stands between 227 and 318.
const Numbers FU_SHI_JIA{
    .accepts = {{.left = -247, .right = 268, .lowBelow = 133},
                {.left = -64, .right = 132, .lowAbove = 227, .lowBelow = 318}},
    .surface = -13,
    .lower = Numbers::Lower::FALL_ONTO,
    .lowerFrom = 209,
    .lowerLine = 296,
    .placeArea = rt::Rectangle(-488, -87, 977, 350),
};

const Numbers HUO_JIA{
    .accepts = {{.left = -155, .right = 155, .lowAbove = -15, .lowBelow = 140}},
    .surface = 44,
    .holder = Numbers::Holder::SELF,
    .nested = true,
};

// The two shelves over the forge are one shelf drawn twice.
const Numbers FORGE_SHELF{
    .accepts = {{.left = -220, .right = 220, .lowBelow = 78}},
    .surface = 20,
    .holder = Numbers::Holder::EDITOR_CLIP,
};

}  // namespace

FuShiJia::FuShiJia() : PlacementShelf(FU_SHI_JIA) {}

void FuShiJia::onCreated() {
  PlacementShelf::onCreated();
  auto gem = getChildByName("baoshi");
  auto layer = holder();
  if (!gem || !layer) return;
  // Converted while the gem is still the rack's child: its old x and y, read in the layer's
  // coordinates, would put it elsewhere.
  const rt::Point at = localTo(*layer, {gem->x(), gem->y()});
  removeChild(gem);
  gem->setX(at.x);
  gem->setY(at.y);
  layer->addChild(gem);
}

HuoJia::HuoJia() : PlacementShelf(HUO_JIA) {}
Container1::Container1() : PlacementShelf(FORGE_SHELF) {}
Container2::Container2() : PlacementShelf(FORGE_SHELF) {}
Plant1::Plant1() : FixedScenery(rt::Rectangle(-120, -230, 240, 440)) {}

}  // namespace ui::guWenMing
