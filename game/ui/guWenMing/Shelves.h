// The ancient-civilisations hall's shelves: the two-level costume rack FuShiJia with its gem, the wall shelves
// HuoJia (placed as HuoJia1 and HuoJia2), the two shelves over the forge (Container1, Container2), and the potted
// plant, which only has a placement box.
#pragma once

#include "game/ui/base/PlacementShelf.h"

namespace ui::guWenMing {

class FuShiJia : public base::PlacementShelf {
 public:
  FuShiJia();
  // The rack's gem "baoshi" starts on the rack as a normal object of its holder.
  void onCreated() override;
};

class HuoJia : public base::PlacementShelf {
 public:
  HuoJia();
};

class Container1 : public base::PlacementShelf {
 public:
  Container1();
};

class Container2 : public base::PlacementShelf {
 public:
  Container2();
};

class Plant1 : public base::FixedScenery {
 public:
  Plant1();
};

}  // namespace ui::guWenMing
