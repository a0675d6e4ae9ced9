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
#include "runtime/render/MarkCache.h"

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

  // Repaints the part `region` (target pixels, the union of its rectangles) of a frame of `root` painted before:
  // cleared to `background` there, then the tree painted over it, so that the region holds what renderFrame
  // would paint there. With `shownBitmaps`, the pass keeps where each object it reaches shows (for
  // the next region's old bounds) and adds the bitmaps it reaches to the list.
  void renderRegion(const DisplayObject& root, BitmapData& target, Argb background,
                    const std::vector<Rectangle>& region,
                    std::vector<std::weak_ptr<const DisplayObject>>* shownBitmaps = nullptr);
  // The target pixels that painting `o` and its descendants now may touch, in its topmost ancestor's pixels (the
  // scroll windows above it are not counted, so it may be more).
  Rectangle footprint(const DisplayObject& o);
  // Whether the last renderRegion is sure to hold the pixels of a whole repaint. It is not when it painted a
  // filtered picture scaled or turned (Cairo samples such a picture according to the extent of what it paints, so
  // the last bits of its pixels may differ), or a shape across a soft window edge or too large to lay through a
  // coverage (Cairo scans a path according to where it is cut); the caller then repaints the whole frame.
  bool lastRegionExact() const { return regionExact_; }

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
  const MarkCache& marks() const { return marks_; }

 private:
  struct Group;
  struct Pass {
    Rectangle clip;   // what may still be painted, in target pixels
    Rectangle shown;  // what the scroll windows and groups above let show, whatever the region painted
    int layers = 0;   // layer ancestors on the way down
    bool smoothing = false;
    bool record = false;  // keep where each object shows
    // Where no soft edge cuts what is painted (a scroll window off whole pixels or turned has soft edges).
    Rectangle sharp{-1e9, -1e9, 2e9, 2e9};
    Point origin;  // where the painted part's top-left pixel lies in the frame
  };

  // One part of a region in a walk that paints all the parts at once: the picture it paints into, and the
  // matrix from the object's parent to it with the pass as the parent left it.
  struct Part {
    _cairo* cr = nullptr;
    Pass pass;
    Matrix m;
    std::size_t id = 0;  // its place in floors_
  };

  // Narrows the pass to what the scroll window `scrollRect` (in the space `m` maps to the target) lets show.
  static void enterWindow(Pass& pass, const Matrix& m, const Rectangle& scrollRect);
  // Clears what the subtree of `o` was last painted showing (it no longer shows).
  static void forgetPainted(const DisplayObject& o);
  void paintObject(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, Pass pass, bool asSource);
  void paintContent(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, const Pass& pass, double alpha);
  // An opaque picture among `candidates` that will be copied over the whole of the part `px` (target pixels), so
  // that nothing painted before it there shows; null when there is none.
  const DisplayObject* floorFor(const DisplayObject& root, const Rectangle& px,
                                const std::vector<std::weak_ptr<const DisplayObject>>& candidates);
  // Paints `o` and its subtree into the parts parts_[from, to) in one walk: each object is entered and measured
  // once, and painted into the parts it reaches. A subtree in a group of its own is painted part by part.
  void paintInParts(const DisplayObject& o, std::size_t from, std::size_t to);
  // Paints the object's content, which may touch `reach` where parts_[from] lies, into the parts [from, to) it
  // reaches (and not under a covering picture still to come). Each part's matrix is `local` concatenated with the
  // part's (the part's own without `local`); `first` is the first part's.
  void paintContentInParts(const DisplayObject& o, const Matrix* local, const Matrix& first, const Rectangle& reach,
                           std::size_t from, std::size_t to);
  // The target pixels that the object's content may touch (empty when it has none), noting where it shows when
  // the pass records; whether it shows at all is in `shows`.
  Rectangle noteContent(const DisplayObject& o, const Matrix& m, const Pass& pass, bool& shows);
  // Paints the object's content, which may touch `reach`, unless all of that lies outside the part.
  void paintContentIn(_cairo* cr, const DisplayObject& o, const Matrix& m, const Pass& pass, double alpha,
                      const Rectangle& reach);
  // The target pixels that painting the object's own content under `m` may touch (empty when it draws nothing).
  Rectangle contentFootprint(const DisplayObject& o, const Matrix& m);
  // Where one primitive of an art may put paint (its reach, with a text's glyphs and a picture drawn at its own
  // size), in the art's space; and a reach in the art's space as target pixels under `m`.
  Rectangle primitiveReach(const ArtPrimitive& p, const Rectangle& reach);
  static Rectangle targetReach(const Rectangle& local, const Matrix& m);
  static bool enterMeasured(const DisplayObject& o, const Matrix& parentToTarget, Matrix& m, Rectangle& clip);
  void measure(const DisplayObject& o, const Matrix& parentToTarget, Rectangle clip, Rectangle& out);
  void paintChildren(_cairo* cr, const DisplayObject& o, const Matrix& contentToTarget, const Pass& pass);
  // A transparent surface of the target's size, kept for reuse at this nesting depth, cleared inside `area`.
  _cairo* beginGroup(const Rectangle& area, int width, int height);
  void endGroup(_cairo* parent, const Rectangle& area, bool erase, double alpha);

  ArtPainter painter_;
  MarkCache marks_;
  std::vector<std::unique_ptr<Group>> groups_;
  std::vector<Part> parts_;  // the walk's parts, a range of them per level entered
  // By part: the picture that will cover it whole, until the walk reaches it (nothing before it is painted there).
  std::vector<const DisplayObject*> floors_;
  int groupDepth_ = 0;
  Stats stats_;
  std::vector<std::weak_ptr<const DisplayObject>>* shownBitmaps_ = nullptr;
  bool inRegion_ = false;
  bool regionExact_ = true;
  // Copies an opaque picture shown at its own size on whole pixels straight into the target, inside the pass's
  // clip (compositing it would give the same pixels); false when it is not such a picture or cut softly.
  static bool copyOpaque(_cairo* cr, const BitmapData& picture, const Matrix& m, const Pass& pass, double alpha);
  // In a region pass, a filtered picture shown scaled or turned leaves the part unproven.
  void notePicture(const Matrix& m, const Rectangle& box, const BitmapData& picture, bool smoothing);

 public:
  // Where one object's own content may paint (target pixels); the part of that where it paints one colour at
  // every pixel (empty unless its content is one plain filled rectangle lying square, in and under no group or
  // window); whether its pixels are the same wherever the edge of the picture painted cuts it (pictures lying
  // square, a smoothed one at its own size, and plain filled rectangles lying square: Cairo lays out any other
  // mark whole, and a mark cut by the picture's edge may come out a little different along its rows); and
  // whether it lies under one of the carried objects.
  struct ContentReach {
    Rectangle reach;
    Rectangle even;
    bool cutExact = false;
    bool carried = false;
  };
  // Adds to `out` the content reach of `o` and of each of its descendants that draws. The frame painter
  // repaints around these when it moves a frame's pixels with the `carried` objects. The art of a carried object
  // that reaches outside `inner` (where a mark is cut neither now nor before the move) gives a reach for each of
  // its marks instead: Cairo cuts each mark on its own.
  void contentReaches(const DisplayObject& o, const std::vector<const DisplayObject*>& carried,
                      std::vector<ContentReach>& out, const Rectangle& inner = {-1e9, -1e9, 2e9, 2e9});
};

}  // namespace rt
