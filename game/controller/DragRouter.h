// The game screen's drags: one record per finger, so several fingers carry several objects at once. A drag start
// lifts the object onto the drag layer (by the screen's drag offset) and follows its finger, telling the hall of
// every move (which announces it on "MOVE_CHECK"); near either outer fifth of the screen the hall scrolls under it,
// up to 2 px per ms at the edge. A lift drops the object on the tray (a character, while the tray takes it) or
// into the hall on show; an object frozen, eaten or taken off the drag layer on the way ends its drag there.
//
// The owner says which hall is on show and which tray takes characters back, and releases every drag before a
// hall goes (releaseAll drops each one as if its finger had lifted).
#pragma once

#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/core/Listener.h"
#include "game/vo/TouchedPointItem.h"

namespace rt {
class Event;
class EventDispatcher;
class Sprite;
}  // namespace rt
namespace ui {
class PersonPanel;
}
namespace ui::base {
class Store;
}

namespace controller {

class HallScroller;

class DragRouter : public std::enable_shared_from_this<DragRouter> {
 public:
  static constexpr double EDGE_ZONE = 0.2;  // of the screen width, on each side
  static constexpr double EDGE_SPEED = 2;   // px per ms at the screen's edge

  DragRouter(std::shared_ptr<rt::Sprite> dragLayer, std::shared_ptr<HallScroller> scroller);
  ~DragRouter();

  // Hears the drag starts and drops that rise to `screen`.
  void listen(rt::EventDispatcher& screen);
  void setScreenWidth(double w) { screenW_ = w; }
  void setHall(const std::shared_ptr<ui::base::Store>& hall) { hall_ = hall; }
  void setTray(const std::shared_ptr<ui::PersonPanel>& tray) { tray_ = tray; }

  // Ends every drag as its finger's lift would, into the hall on show.
  void releaseAll();

  const std::vector<std::shared_ptr<vo::TouchedPointItem>>& drags() const { return drags_; }
  double autoScrollSpeed() const { return autoSpeed_; }

 private:
  void onDragStart(rt::Event& e);
  void onDragDrop(rt::Event& e);
  void onDragMove(rt::Event& e);
  void onDragEnd(rt::Event& e);
  void onAutoScroll(core::Record& r);
  void endDrag(const std::shared_ptr<vo::TouchedPointItem>& item);
  void stopListening();

  std::shared_ptr<rt::Sprite> dragLayer_;
  std::shared_ptr<HallScroller> scroller_;
  std::weak_ptr<ui::base::Store> hall_;
  std::weak_ptr<ui::PersonPanel> tray_;
  double screenW_ = 1920;
  std::vector<std::shared_ptr<vo::TouchedPointItem>> drags_;
  MouseTouch::Registration dragMove_, dragEnd_;
  double autoSpeed_ = 0;
  core::Subscription autoScroll_;
};

}  // namespace controller
