// The twenty characters' own tables: what each skin wears at start-up, where its glasses, hat and head-top holder
// sit (the character's space: origin at the feet, y up is negative), and the geometry its eyeballs move in (the
// space of its eye clip inside the eating face).
#pragma once

#include <optional>

#include "runtime/Geometry.h"

namespace ui::base {

struct PersonSkin {
  int cloth = 0;
  std::optional<int> hat;      // hat frame worn at start-up, none for a glasses wearer
  std::optional<int> glasses;  // glasses frame worn at start-up
  rt::Point glassesAt;
  rt::Point hatAt;
  double hatRotation = 0;
  double hatScale = 1;
  rt::Point headTop;
};

struct PersonEyes {
  rt::Point leftCentre, leftRest, rightCentre, rightRest;
  double radius = 0;
};

struct PersonSkins {
  static constexpr int FIRST = 1;
  static constexpr int LAST = 20;
  // The rows of skins 1 to 20; a number outside answers skin 1's row.
  static const PersonSkin& skin(int n);
  static const PersonEyes& eyes(int n);
};

}  // namespace ui::base
