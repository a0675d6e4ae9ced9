// Checks a wearable view of the shipped content: each id's frame shows something, each bare frame nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/base/SceneFixture.h"
#include "runtime/Library.h"

namespace scenetest {

// `bare` frames of 0 stand for the view's last frame.
inline void expectViewFrames(SceneHost& h, const std::string& name, int atLeastFrames, const std::vector<int>& ids,
                             const std::vector<int>& bare) {
  SCOPED_TRACE(name);
  auto view = rt::Library::instance().createAs<rt::MovieClip>(name);
  ASSERT_TRUE(view);
  ASSERT_GE(view->totalFrames(), atLeastFrames);
  h.stage.addChild(view);
  for (int id : ids) {
    view->gotoAndStop(id);
    EXPECT_FALSE(view->getBounds(view.get()).isEmpty()) << "frame " << id << " shows its item";
  }
  for (int frame : bare) {
    view->gotoAndStop(frame ? frame : view->totalFrames());
    EXPECT_EQ(view->numChildren(), 0) << "frame " << view->currentFrame() << " shows nothing";
    EXPECT_TRUE(view->getBounds(view.get()).isEmpty());
  }
  h.stage.removeChild(view);
}

}  // namespace scenetest
