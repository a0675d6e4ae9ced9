// The camera of the prehistoric hall: its small screen shows, every frame, a fixed stretch of the hall beside it
// (characters and objects included). A tap fires the flash; at the flash's capture frame a photo of what the
// screen showed slides out of the camera's slot, where it waits until the child takes it or the next photo
// pushes it out onto the floor. The camera is a drop target that never takes a drop.
#pragma once

#include <memory>

#include "game/core/Listener.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/PressTap.h"
#include "game/ui/f1/Photo.h"
#include "runtime/render/Bitmap.h"

namespace ui::f1 {

class UCamera : public base::DropContainer {
 public:
  static constexpr int PREVIEW_W = 120;
  static constexpr int PREVIEW_H = 74;
  static inline const rt::Point PREVIEW_CORNER{-59, -55};
  // The filmed stretch, in the hall view's space (the hall's art sits 400 px to the right there).
  static inline const rt::Rectangle FILMED{1476 + 400, 171, 806, 496};
  static inline const rt::Point HOLDER_POS{-207, -64};
  static inline const rt::Point PHOTO_POS{68, 47};
  static constexpr double SLOT_W = 136;
  static constexpr double SLOT_H = 104;
  static constexpr double SLIDE_SECONDS = 0.5;
  static constexpr double PUSH_OUT = 10;
  static constexpr int CAPTURE_FRAME = 16;
  static constexpr const char* EVENT_PHOTO = "老虎拍照";

  UCamera();
  void onCreated() override;

  std::shared_ptr<base::IDropHandler> findHandler(const vo::TouchedPointItem&, const base::IDropHandler*) override {
    return nullptr;
  }

  void createPhoto();
  const std::shared_ptr<rt::BitmapData>& preview() const { return preview_; }
  const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
  // The photo waiting in the slot, or null.
  std::shared_ptr<Photo> heldPhoto() const;
  int photoCount() const { return photoCount_; }
  bool isCapturing() const { return isCapturing_; }

  // The slot window's left edge, which slides a new photo into view.
  double windowX() const { return windowX_; }
  void setWindowX(double x);

 private:
  std::shared_ptr<UCamera> self() { return std::static_pointer_cast<UCamera>(shared()); }
  void onFirstShown();
  void refreshPreview(core::Record&);
  void capture();

  std::shared_ptr<rt::MovieClip> light_;
  std::shared_ptr<rt::DisplayObject> clickArea_;
  std::shared_ptr<rt::Sprite> holder_;
  std::shared_ptr<rt::BitmapData> preview_;
  std::shared_ptr<rt::Bitmap> screen_;
  std::weak_ptr<Photo> pushed_;
  core::Subscription previewTicks_;
  base::PressTap tap_;
  bool isCapturing_ = false;
  bool shown_ = false;
  int photoCount_ = 0;
  double windowX_ = 0;
};

}  // namespace ui::f1
