// The base of full-screen transitions between two views of one screen container: it lays a cover container over
// the views (on top of their parent), measures the stage in that container's space once, and tells its listener
// "MaskComplete" when the transition is over. Each transition object is used once.
#pragma once

#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace controller {

class MaskController : public rt::EventDispatcher {
 public:
  // Both views are children of the same screen container; the cover goes on top of it at once.
  MaskController(std::shared_ptr<rt::DisplayObject> curView, std::shared_ptr<rt::DisplayObject> nextView);
  ~MaskController() override;

  // Runs the transition; the base only resets the step counter.
  virtual void start();
  // Forgets both views.
  void destroy();

  const std::shared_ptr<rt::DisplayObject>& curView() const { return curView_; }
  const std::shared_ptr<rt::DisplayObject>& nextView() const { return nextView_; }
  // Null once the transition has completed.
  const std::shared_ptr<rt::Sprite>& maskContainer() const { return maskContainer_; }
  const rt::Rectangle& viewRect() const { return viewRect_; }

 protected:
  // Takes the cover away and dispatches "MaskComplete".
  void maskComplete();

  std::shared_ptr<rt::DisplayObject> curView_;
  std::shared_ptr<rt::DisplayObject> nextView_;
  std::shared_ptr<rt::Sprite> maskContainer_;
  rt::Point topLeft_;
  rt::Point bottomRight_;
  rt::Rectangle viewRect_;
  int times_ = 0;
};

}  // namespace controller
