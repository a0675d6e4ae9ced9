// The seven museum halls. Each is its art (the "bg" background and the "areaViews" no-go markers, content
// symbols under the class's qualified name) plus its item table and introduction; its width comes from
// the hall table.
#pragma once

#include "game/ui/stores/MuseumHall.h"

namespace ui::stores {

// Prehistoric hall, "ui.stores.ShiQianShengWu".
class ShiQianShengWu : public MuseumHall {
 protected:
  void initData() override;
};

// Stone-age hall, "ui.stores.ShiQiStore".
class ShiQiStore : public MuseumHall {
 protected:
  void initData() override;
};

// Ancient-civilisations hall, "ui.stores.GuWenMingStore".
class GuWenMingStore : public MuseumHall {
 protected:
  void initData() override;
};

// Empire hall, "ui.stores.DiGuoStore".
class DiGuoStore : public MuseumHall {
 protected:
  void initData() override;
};

// Renaissance hall, "ui.stores.WenYiFuXingStore".
class WenYiFuXingStore : public MuseumHall {
 protected:
  void initData() override;
};

// Age-of-sail hall, "ui.stores.HangHaiShiDaiStore".
class HangHaiShiDaiStore : public MuseumHall {
 protected:
  void initData() override;
};

// Industrial-revolution hall, "ui.stores.GygmStore".
class GygmStore : public MuseumHall {
 protected:
  void initData() override;
};

}  // namespace ui::stores
