// Paints a display tree with Cairo. It walks the tree from outside (objects know nothing of drawing): art,
// bitmaps and text fields, transforms, alpha, visibility, scroll windows, and the layer and erase blend modes
// (an erase object cuts its shape out of the group of its nearest layer ancestor; with no layer above it, it
// shows nothing). A symbol with no art of its own is drawn as a labelled box of its declared bounds.
//
// Content that lies outside the picture is skipped, group surfaces are kept from frame to frame, and the art's
// text and pictures are laid out and decoded once (ArtPainter).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/render/ArtPainter.h"
#include "runtime/render/BitmapData.h"

struct _cairo;

namespace rt {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer that BitmapData::draw of a display object uses.
  static Renderer& shared();

  // Paints the tree under `root` (the stage) into `target`, cleared to `background` first. The root is placed
  // by its own transform, so a root that is not at the origin is drawn where it stands.
  void renderFrame(const DisplayObject& root, BitmapData& target, Argb background = 0xFFFFFFFF);

  // Paints `source` in its own space, mapped by `matrix`, over what `target` holds, only inside `clip` (target
  // pixels) when given. The source's own matrix, alpha, visibility, blend mode and scroll window are ignored; its
  // descendants' all apply. `smoothing` filters every bitmap in the source when it is scaled or turned.
  void draw(const DisplayObject& source, BitmapData& target, const Matrix& matrix = {},
            const std::optional<Rectangle>& clip = {}, bool smoothing = false);

  ArtPainter& painter() { return painter_; }

  // What the last frame or draw painted, for the benchmark and tests.
  struct Stats {
    int objectsVisited = 0;
    int objectsPainted = 0;
    int objectsCulled = 0;
    int groups = 0;
  };
  const Stats& lastStats() const { return stats_; }

 private:
  struct Group;
  struct Pass {
    Rectangle clip;  // what may still be painted, in target pixels
    int layers = 0;  // layer ancestors on the way down
    bool smoothing = false;
  };

  void paintObject(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, Pass pass, bool asSource);
  void paintContent(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, const Pass& pass, double alpha);
  void paintChildren(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, const Pass& pass);
  // A transparent surface of the target's size, kept for reuse at this nesting depth, cleared inside `area`.
  _cairo* beginGroup(const Rectangle& area, int width, int height);
  void endGroup(_cairo* parent, const Rectangle& area, bool erase, double alpha);

  ArtPainter painter_;
  std::vector<std::unique_ptr<Group>> groups_;
  int groupDepth_ = 0;
  Stats stats_;
};

}  // namespace rt
