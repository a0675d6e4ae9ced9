// The renaissance hall's sofa, a seat for characters and a place for things, and its vase, which only has a
// placement box.
#pragma once

#include <vector>

#include "game/ui/base/PlacementShelf.h"

namespace ui::wyfx {

class Sofa : public base::PlacementShelf {
 public:
  Sofa();
  // A record's nested items go onto the seat.
  void initChildren(const std::vector<vo::ItemRecord>& items) override;
};

class HuaPing1 : public base::FixedScenery {
 public:
  HuaPing1();
};

}  // namespace ui::wyfx
