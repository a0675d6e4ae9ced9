/*
 * Registers the seven hall classes and gives each its data through the initData hook. Every hook
 * runs the base setup first and then calls setHall() with a table key, an item table and the
 * prefix of its introduction sound. The key must match one in the hall table exactly, since
 * setHall() sets the view width to 0 for an unknown key.
 */
#include "game/ui/stores/Halls.h"

#include "game/vo/HallItems.h"
#include "runtime/Library.h"

namespace ui::stores {

RT_REGISTER_CLASS("ui.stores.ShiQianShengWu", ShiQianShengWu);
RT_REGISTER_CLASS("ui.stores.ShiQiStore", ShiQiStore);
RT_REGISTER_CLASS("ui.stores.GuWenMingStore", GuWenMingStore);
RT_REGISTER_CLASS("ui.stores.DiGuoStore", DiGuoStore);
RT_REGISTER_CLASS("ui.stores.WenYiFuXingStore", WenYiFuXingStore);
RT_REGISTER_CLASS("ui.stores.HangHaiShiDaiStore", HangHaiShiDaiStore);
RT_REGISTER_CLASS("ui.stores.GygmStore", GygmStore);

void ShiQianShengWu::initData() {
  Store::initData();
  // setHall() comes after Store::initData(), so the values it writes are the final ones. In
  // English the introduction becomes "FX_INTRO_SHI_QIAN_EN".
  setHall("ShiQian", vo::ShiQianItems::ITEMS, "FX_INTRO_SHI_QIAN_");
}

void ShiQiStore::initData() {
  Store::initData();
  setHall("ShiQi", vo::ShiQiItems::ITEMS, "FX_INTRO_SHI_QI_");
}

void GuWenMingStore::initData() {
  Store::initData();
  setHall("GuWenMing", vo::GuWenMingItems::ITEMS, "FX_INTRO_GWM_");
}

void DiGuoStore::initData() {
  Store::initData();
  setHall("DiGuo", vo::DiGuoItems::ITEMS, "FX_INTRO_DI_GUO_");
}

void WenYiFuXingStore::initData() {
  Store::initData();
  setHall("WYFX", vo::WYFXItem::ITEMS, "FX_INTRO_WYFX_");
}

void HangHaiShiDaiStore::initData() {
  Store::initData();
  setHall("HHSD", vo::HHSDItems::ITEMS, "FX_INTRO_HHSD_");
}

void GygmStore::initData() {
  Store::initData();
  setHall("GYGM", vo::GYGMItems::ITEMS, "FX_INTRO_GYGM_");
}

}  // namespace ui::stores
