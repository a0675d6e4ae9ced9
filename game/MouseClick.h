// A tap recogniser for views that react to a short, still tap rather than a drag: a press on the view and a release
// anywhere on the display root with the same touch id, less than 200 ms later and less than 30 design units away,
// calls the handler with the release's screen point. A second press overwrites the first, so only the last
// finger's release can tap. It neither stops the press nor consumes the release.
//
// The recogniser lives as long as its view (the view's press listener keeps it) unless destroyed earlier; once
// destroyed, or once the view has gone, it has no listener anywhere and never calls its handler again. A free
// handler must not hold the view strongly (the view would then keep itself alive through its own recogniser).
#pragma once

#include <functional>
#include <memory>

#include "game/MouseTouch.h"
#include "game/TapRule.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

class MouseClick : public std::enable_shared_from_this<MouseClick> {
 public:
  using Handler = std::function<void(const rt::Point&)>;
  static constexpr double MAX_MS = 200;
  static constexpr double MAX_DISTANCE = 30;

  // Starts watching presses on `view` at once.
  static std::shared_ptr<MouseClick> create(const std::shared_ptr<rt::DisplayObject>& view, Handler clickHandler);
  // The handler runs on `thisObj`, held weakly.
  template <class T>
  static std::shared_ptr<MouseClick> create(const std::shared_ptr<rt::DisplayObject>& view,
                                            void (T::*clickHandler)(const rt::Point&),
                                            const std::shared_ptr<T>& thisObj) {
    std::weak_ptr<T> weak = thisObj;
    return create(view, [weak, clickHandler](const rt::Point& pt) {
      if (auto self = weak.lock()) ((*self).*clickHandler)(pt);
    });
  }

  MouseClick(const MouseClick&) = delete;
  MouseClick& operator=(const MouseClick&) = delete;
  ~MouseClick();

  // Stops watching presses and releases and drops the view and the handler.
  void destroy();

 private:
  MouseClick() = default;
  void onPress(rt::Event& e);
  void onRelease(rt::Event& e);
  void stopReleases();

  std::weak_ptr<rt::DisplayObject> view_;
  Handler handler_;
  MouseTouch::Registration press_;
  std::weak_ptr<rt::DisplayObject> root_;
  MouseTouch::Registration release_;
  bool waiting_ = false;
  TapRule rule_{{.maxMs = MAX_MS, .maxDistance = MAX_DISTANCE, .designUnits = true, .limitsIncluded = false}};
  double pressStamp_ = 0;
};
