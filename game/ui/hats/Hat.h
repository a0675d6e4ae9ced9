// Loose hats. Each hat class names its own id, the frame that shows it on every hat view (a character's hat part,
// a mannequin's or stand's view). Exhibits make a hat from the frame their view shows, by the name "ui.hats.Hat"
// followed by the id; there is no hat 20. Hat10 takes touches only on its art; every other hat also on the
// transparent rectangle over its bounds.
#pragma once

#include <memory>

#include "game/ui/clothesstore/WearableId.h"

namespace ui::hats {

class Hat : public clothesstore::IdWearable<vo::ItemType::HAT> {
 public:
  // The hat whose class is "ui.hats.Hat" + id, made with no arguments; null (and nothing made) for an id that
  // names no hat.
  static std::shared_ptr<Hat> make(int id);

  Hat() = default;
  // The id the class set; a hat whose class set none reads the last character of its qualified class name, once.
  int hatId() { return wearableId(); }

 protected:
  using IdWearable::IdWearable;
};

class Hat1 : public Hat {
 public:
  Hat1() : Hat(1) {}
};
class Hat2 : public Hat {
 public:
  Hat2() : Hat(2) {}
};
class Hat3 : public Hat {
 public:
  Hat3() : Hat(3) {}
};
class Hat4 : public Hat {
 public:
  Hat4() : Hat(4) {}
};
class Hat5 : public Hat {
 public:
  Hat5() : Hat(5) {}
};
class Hat6 : public Hat {
 public:
  Hat6() : Hat(6) {}
};
class Hat7 : public Hat {
 public:
  Hat7() : Hat(7) {}
};
class Hat8 : public Hat {
 public:
  Hat8() : Hat(8) {}
};
class Hat9 : public Hat {
 public:
  Hat9() : Hat(9) {}
};
class Hat10 : public Hat {
 public:
  Hat10() : Hat(10) {}

 protected:
  void drawShape() override {}
};
class Hat11 : public Hat {
 public:
  Hat11() : Hat(11) {}
};
class Hat12 : public Hat {
 public:
  Hat12() : Hat(12) {}
};
class Hat13 : public Hat {
 public:
  Hat13() : Hat(13) {}
};
class Hat14 : public Hat {
 public:
  Hat14() : Hat(14) {}
};
class Hat15 : public Hat {
 public:
  Hat15() : Hat(15) {}
};
class Hat16 : public Hat {
 public:
  Hat16() : Hat(16) {}
};
class Hat17 : public Hat {
 public:
  Hat17() : Hat(17) {}
};
class Hat18 : public Hat {
 public:
  Hat18() : Hat(18) {}
};
class Hat19 : public Hat {
 public:
  Hat19() : Hat(19) {}
};
class Hat21 : public Hat {
 public:
  Hat21() : Hat(21) {}
};
class Hat22 : public Hat {
 public:
  Hat22() : Hat(22) {}
};
class Hat23 : public Hat {
 public:
  Hat23() : Hat(23) {}
};
class Hat24 : public Hat {
 public:
  Hat24() : Hat(24) {}
};
class Hat25 : public Hat {
 public:
  Hat25() : Hat(25) {}
};
class Hat26 : public Hat {
 public:
  Hat26() : Hat(26) {}
};
class Hat27 : public Hat {
 public:
  Hat27() : Hat(27) {}
};
class Hat28 : public Hat {
 public:
  Hat28() : Hat(28) {}
};
class Hat29 : public Hat {
 public:
  Hat29() : Hat(29) {}
};
class Hat30 : public Hat {
 public:
  Hat30() : Hat(30) {}
};
class Hat31 : public Hat {
 public:
  Hat31() : Hat(31) {}
};

}  // namespace ui::hats
