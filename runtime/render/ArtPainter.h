// Paints the content pack's art primitives with Cairo in the current user space. Keeps what is costly to redo
// between frames: each picture file is decoded once, each text primitive laid out once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/Art.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/TextLayout.h"

struct _cairo;

namespace rt {

class ArtPainter {
 public:
  // Picture paths of the art are relative to `contentRoot`, or to the library's content root when it is empty.
  explicit ArtPainter(std::string contentRoot = {});
  void setContentRoot(std::string root) { contentRoot_ = std::move(root); }
  const std::string& contentRoot() const { return contentRoot_; }

  // `alpha` scales the primitive's colours, for a translucent object drawn without a group.
  void paint(_cairo* cr, const ArtPrimitive& p, double alpha = 1);
  // Whether the primitive is a shape (filled, outlined or both), not a text or a picture.
  static bool isShape(const ArtPrimitive& p);
  // A shape's path in the current user space, with its outline's width, ends and joins set.
  static void trace(_cairo* cr, const ArtPrimitive& p);
  // Paints only a shape's fill or only its outline (the two marks of paint, one after the other).
  static void paintMark(_cairo* cr, const ArtPrimitive& p, bool outline, double alpha = 1);
  // The stand-in look of a symbol that has no art: a light box with an outline and the name in its top-left corner.
  void paintPlaceholder(_cairo* cr, const Rectangle& box, const std::string& label);

  // Where a text primitive's glyphs may ink, in the primitive's space (laid out once, as for painting).
  Rectangle textInk(const ArtPrimitive& p);

  // The decoded picture of a content path, or null when it cannot be read (reported once per file).
  const BitmapData* picture(const std::string& path);
  void paintPicture(_cairo* cr, const BitmapData& bmp, const Rectangle& box, bool smoothing, double alpha = 1);

 private:
  const TextLayout& textLayout(const ArtPrimitive& p);

  std::string contentRoot_;
  std::unordered_map<std::string, std::shared_ptr<BitmapData>> pictures_;
  // Keyed by the primitive (definitions are immutable); a layout re-checks its text and style, so a key reused by
  // another primitive only costs a new layout.
  std::unordered_map<const ArtPrimitive*, std::unique_ptr<TextLayout>> texts_;
  std::unordered_map<std::string, std::unique_ptr<TextLayout>> labels_;
};

}  // namespace rt
