/*
 * Builds the fixed table of seven halls and finds a row in it by its key. The table is made once,
 * on the first call, and lives until the program ends, so the pointers that hallRow() returns stay
 * valid.
 */
#include "game/ui/stores/HallTable.h"

namespace ui::stores {

const std::vector<HallRow>& hallTable() {
  // Rows give short class names and the packages are added here: "ShiQiStore" becomes
  // "ui.stores.ShiQiStore" and "DiGuoDark" becomes "ui.base.DiGuoDark".
  auto row = [](const char* key, const char* hall, const char* dark, double entry, double width, const char* name,
                const char* music, std::vector<int> residents) {
    return HallRow{key,
                   std::string("ui.stores.") + hall,
                   std::string("ui.base.") + dark,
                   entry,
                   width,
                   name,
                   music,
                   std::move(residents)};
  };
  static const std::vector<HallRow> table = {
      row("ShiQian", "ShiQianShengWu", "DarkLayer2", 3140, 4880, "史前", "BG_SHI_QIAN", {8, 10}),
      row("ShiQi", "ShiQiStore", "DarkLayer2", 1400, 3894, "石器", "BG_SHI_QI", {11, 16}),
      row("GuWenMing", "GuWenMingStore", "DarkLayer2", 2800, 4860, "古文明", "BG_GU_WEN_MING", {7, 18, 5}),
      row("DiGuo", "DiGuoStore", "DiGuoDark", 2200, 4340, "帝国", "BG_DI_GUO", {20, 4, 13}),
      // Character 17 belongs to the renaissance hall too, but nothing there places it: it stays in the tray, where
      // the child can still find it.
      row("WYFX", "WenYiFuXingStore", "DarkLayer2", 2700, 6880, "文艺复兴", "BG_WYFX", {2, 6, 9}),
      row("HHSD", "HangHaiShiDaiStore", "DarkLayer2", 2300, 5890, "航海", "BG_HHSD", {14, 12}),
      row("GYGM", "GygmStore", "DarkLayer2", 3300, 6880, "工业革命", "BG_GYGM", {1, 3, 19}),
  };
  return table;
}

const HallRow* hallRow(const std::string& key) {
  // The loop must bind by reference: a copied row would leave the returned pointer dangling.
  for (const auto& r : hallTable())
    if (r.key == key) return &r;
  return nullptr;
}

}  // namespace ui::stores
