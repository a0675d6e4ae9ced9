// Loose glasses. Each glasses class names its own id, the frame that shows it on a character's glasses part. Only
// characters hold glasses: three of them start with a pair.
#pragma once

#include <memory>

#include "game/ui/clothesstore/WearableId.h"

namespace ui::glasses {

class Glass : public clothesstore::IdWearable<vo::ItemType::GLASS> {
 public:
  // The glasses whose class is "ui.glasses.Glass" + id; null (and nothing made) for an id that names none.
  static std::shared_ptr<Glass> make(int id);

  Glass() = default;
  // The id the class set; glasses whose class set none read the last character of the qualified class name, once.
  int glassId() { return wearableId(); }

 protected:
  using IdWearable::IdWearable;
};

class Glass1 : public Glass {
 public:
  Glass1() : Glass(1) {}
};
class Glass2 : public Glass {
 public:
  Glass2() : Glass(2) {}
};
class Glass3 : public Glass {
 public:
  Glass3() : Glass(3) {}
};

}  // namespace ui::glasses
