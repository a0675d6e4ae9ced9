// The dinosaur projector on the prehistoric hall's wall. It rests switched off on frame 1; a tap switches it on
// (frames 2 to 24, the picture `ty` changing at frame 16) and it projects on frame 24; a tap there switches it off
// (the frames after 24, back to 1). Taps while it switches do nothing. Each switching-on shows the other picture:
// 2 first, then 1, then 2 again.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "runtime/MovieClip.h"

namespace ui::shiqian {

class KongLongTouYing : public rt::MovieClip {
 public:
  static constexpr int OFF = 1;
  static constexpr int PICTURE_CHANGE = 16;
  static constexpr int PROJECTING = 24;

  void onCreated() override;
  // The picture the next switching-on shows.
  int klId() const { return klId_; }

 private:
  void onTap(const rt::Point& pt);
  void showNextPicture();

  int klId_ = 2;
  std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::shiqian
