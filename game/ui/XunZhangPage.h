// The medal page: a board of the 27 medals that scrolls up and down under one finger; a won medal shows frame 1 of
// its item, one not won frame 2. Its `view` rests on frame 1, opens from frame 2, waits open on the open frame and
// closes on the frames after; at the last frame the page takes itself off its parent.
//
// Children from the content: view, view.btnClose, view.items (the area that takes the drag) holding listView, the
// scrolling list with the items b1..b27.
#pragma once

#include <memory>
#include <optional>

#include "game/MouseTouch.h"
#include "game/core/Record.h"
#include "runtime/MovieClip.h"

namespace ui {

class XunZhangPage : public rt::MovieClip {
 public:
  static constexpr int OPEN_FRAME = 34;
  static constexpr double LIST_TOP = 26;       // the list's highest rest y
  static constexpr double LIST_BOTTOM = -850;  // the list's lowest rest y
  static constexpr double GLIDE_SECONDS = 0.3;
  static constexpr const char* LOG_NAME = "我的奖章";

  XunZhangPage();
  ~XunZhangPage() override;
  void onCreated() override;

  // Logs the visit and plays the opening from frame 2.
  void show();

  std::shared_ptr<rt::MovieClip> view() const;
  std::shared_ptr<rt::DisplayObject> listView() const;
  // The item of medal n (1..27), or null.
  std::shared_ptr<rt::MovieClip> item(int n) const;
  bool isInteractive() const { return interactive_; }
  bool isDragging() const { return dragId_.has_value(); }

 private:
  std::shared_ptr<XunZhangPage> self();
  void onOpen();
  void onClose();
  void onClosed();
  void onMedalWon(core::Record& data);
  void onPress(rt::Event& e);
  void onMove(rt::Event& e);
  void onRelease(rt::Event& e);
  // Ends a drag (release, or the page leaving the display); glides the list back inside its limits.
  void endDrag(bool glide);

  bool interactive_ = false;
  std::optional<int> dragId_;
  double lastY_ = 0;
  MouseTouch::Registration closeTap_;
  MouseTouch::Registration press_;
  MouseTouch::Registration move_;
  MouseTouch::Registration release_;
  std::weak_ptr<rt::DisplayObject> dragRoot_;
};

}  // namespace ui
