// The host's frame painter on the real game screen at its design size (the hall's pictures drawn one to one, so
// parts can be repainted): a hall entered, an exhibit dragged across it with a finger and let go, the hall
// scrolled; each frame painted as the window paints it (only what changed) must show what a whole repaint shows.
#include <gtest/gtest.h>

#include <memory>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/FramePainter.h"
#include "runtime/render/Renderer.h"

using screentest::ScreenHost;

namespace {

constexpr int W = 1920;
constexpr int H = 1080;
constexpr rt::Argb BACKGROUND = 0xFF000000;

int differing(const rt::BitmapData& a, const rt::BitmapData& b) {
  int n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
  return n;
}

}  // namespace

TEST(FramePaintTest, DraggingAndScrollingInAHallPaintsWhatAWholeRepaintPaints) {
  gametest::GameOptions options;
  options.width = W;
  options.height = H;
  ScreenHost h(false, options);
  h.enter(7);  // the busiest hall
  ASSERT_TRUE(h.app->curStore());
  rt::Renderer renderer;
  rt::FramePainter painter(renderer, BACKGROUND);
  rt::BitmapData shown(W, H), whole(W, H);
  painter.update(h.stage, shown);

  // The first movable exhibit brought to the screen's middle and picked up.
  std::shared_ptr<ui::base::InteractiveObj> obj;
  for (const auto& info : h.app->curStore()->sceneItems()) {
    obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(info->view);
    if (!obj) continue;
    h.app->scroller()->hardStep(W / 2.0 - (h.app->curStore()->x() + info->x));
    h.g.host.step();
    if (obj->stage()) break;
    obj.reset();
  }
  ASSERT_TRUE(obj);
  painter.update(h.stage, shown);
  const rt::Rectangle b = obj->getBounds(obj.get());
  rt::Point finger = obj->localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
  h.g.host.touchDown(1, finger.x, finger.y);

  int frames = 0, regions = 0;
  auto frame = [&] {
    h.g.host.step();
    const bool painted = !painter.update(h.stage, shown).empty();
    ++frames;
    if (painted && !painter.lastWasFull()) ++regions;
    if (frames % 6 == 0) {
      renderer.renderFrame(h.stage, whole, BACKGROUND);
      EXPECT_EQ(differing(shown, whole), 0) << "frame " << frames;
    }
  };
  for (int i = 0; i < 24; ++i) {
    finger.x += i < 12 ? 14 : -9;
    finger.y += i % 2 ? 5 : -3;
    h.g.host.touchMove(1, finger.x, finger.y);
    frame();
  }
  h.g.host.touchUp(1, finger.x, finger.y);
  for (int i = 0; i < 30; ++i) frame();  // the exhibit lands; then the hall stands still
  for (int i = 0; i < 12; ++i) {
    h.app->scroller()->hardStep(i < 6 ? -40 : 25);
    frame();
  }
  for (int i = 0; i < 12; ++i) frame();
  renderer.renderFrame(h.stage, whole, BACKGROUND);
  EXPECT_EQ(differing(shown, whole), 0) << "at the end";
  EXPECT_GT(regions, 12) << "the drag and the landing should repaint only parts of the frame";
}
