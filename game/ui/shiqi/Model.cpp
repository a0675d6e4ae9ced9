/*
 * Hands each mannequin's child names and placement box to the shared model's constructor, and
 * supplies its starting outfit and hat numbers through initData().
 */
#include "game/ui/shiqi/Model.h"

#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.Model1", Model1);
RT_REGISTER_CLASS("ui.shiqi.Model2", Model2);

Model1::Model1() : Model("clothView", "hatView", rt::Rectangle(-68, -210, 250, 390)) {}

void Model1::initData() {
  clothId = 28;
  hatId = 18;
}

Model2::Model2() : Model("clothView", "hatView", rt::Rectangle(-96, -140, 196, 280)) {}

void Model2::initData() {
  clothId = 29;
  hatId = 19;
}

}  // namespace ui::shiqi
