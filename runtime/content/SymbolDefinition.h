// The content pack's symbols as the game holds them once read: immutable definitions of frames, placed children and
// art, shared by every instance made from them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Art.h"
#include "runtime/Geometry.h"

namespace rt {

// Where a placed child stands on one frame. A full matrix, when given, wins over the separate fields.
struct PlacementTransform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  std::optional<Matrix> matrix;
};

struct Keyframe {
  int frame = 1;
  PlacementTransform transform;
};

// One child of a symbol: an instance of `symbol` named `name`, present on frames firstFrame..lastFrame.
struct Placement {
  std::string name;
  std::string symbol;
  int firstFrame = 1;
  int lastFrame = 1;
  PlacementTransform transform;
  // Sorted by frame; between two keyframes the fields are interpolated linearly, outside them held.
  std::vector<Keyframe> keyframes;

  bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  PlacementTransform transformAt(int frame) const;
};

struct SymbolDefinition {
  std::string name;
  int frames = 1;
  std::vector<Placement> children;
  std::shared_ptr<const std::vector<ArtPrimitive>> art;  // null when the symbol has no art of its own
  std::optional<Rectangle> bounds;                       // the declared box
};

}  // namespace rt
