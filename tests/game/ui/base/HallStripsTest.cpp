// The halls' background strips on the game screen with the seven real halls: only the hall on show holds them,
// leaving a hall frees them, and the next entry cuts them again into the same picture.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/GameScreenFixture.h"
#include "runtime/render/BitmapData.h"

namespace {

using screentest::ScreenHost;

constexpr int W = 1280, H = 720;
constexpr std::size_t MB = 1024 * 1024;

void leave(ScreenHost& h) {
  h.app->back2Hall();
  h.settle();
  // A leave may wait for the rating prompt; it is answered at once on this desktop.
  h.g.host.step(5);
  h.settle();
}

// The strip bytes every hall view made so far holds, shown or not.
std::size_t heldStripBytes(ScreenHost& h) {
  std::size_t bytes = 0;
  for (const auto& key : GameApp::bookKeys())
    if (auto* row = h.app->storeInfo(key); row && row->view) bytes += row->view->stripBytes();
  return bytes;
}

// What the hall's background and day/night layers show on the screen.
std::shared_ptr<rt::BitmapData> backdrop(const ui::base::Store& hall) {
  auto picture = std::make_shared<rt::BitmapData>(W, H);
  for (const auto& layer : {hall.dayNightLayer(), hall.bgLayer()})
    picture->draw(*layer, rt::Matrix(1, 0, 0, 1, hall.x(), hall.y()));
  return picture;
}

bool samePixels(const rt::BitmapData& a, const rt::BitmapData& b) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
  return true;
}

TEST(HallStripsTest, OnlyTheHallOnShowHoldsStripsThroughATourOfTheSevenHalls) {
  ScreenHost h(false, {.width = W, .height = H});
  std::size_t afterOne = 0;
  for (int idx = 1; idx <= 7; ++idx) {
    SCOPED_TRACE(idx);
    h.enter(idx);
    auto hall = h.app->curStore();
    ASSERT_TRUE(hall);
    const std::size_t shown = hall->stripBytes();
    EXPECT_GT(shown, 0u);
    EXPECT_GT(hall->bgLayer()->numChildren(), 0);
    // Every hall left before holds none.
    EXPECT_EQ(heldStripBytes(h), shown);
    if (idx == 1) afterOne = shown;
    EXPECT_LE(heldStripBytes(h), afterOne + 40 * MB);
    leave(h);
    EXPECT_EQ(hall->stripBytes(), 0u);
    EXPECT_EQ(hall->bgLayer()->numChildren(), 0);
    EXPECT_EQ(hall->dayNightLayer()->numChildren(), 0);
  }
  EXPECT_EQ(heldStripBytes(h), 0u);
}

TEST(HallStripsTest, ALeftHallLetsItsPicturesGoAndTheNextEntryShowsTheSameBackdrop) {
  // A hall that opens scrolled into its middle and one that opens at its left end.
  for (int idx : {1, 4}) {
    SCOPED_TRACE(idx);
    ScreenHost h(false, {.width = W, .height = H});
    h.enter(idx);
    auto hall = h.app->curStore();
    ASSERT_TRUE(hall);
    const auto first = backdrop(*hall);
    const std::size_t bytes = hall->stripBytes();
    std::vector<std::weak_ptr<rt::DisplayObject>> views;
    for (const auto& s : hall->strips()) views.push_back(s.view);
    for (int i = 0; i < hall->dayNightLayer()->numChildren(); ++i)
      views.push_back(hall->dayNightLayer()->getChildAt(i));
    ASSERT_FALSE(views.empty());

    leave(h);
    h.enter(idx == 1 ? 2 : 1);
    leave(h);
    for (const auto& v : views) EXPECT_TRUE(v.expired()) << "a strip outlived its hall's leave";

    h.enter(idx);
    ASSERT_EQ(h.app->curStore(), hall);
    EXPECT_EQ(hall->stripBytes(), bytes);
    EXPECT_TRUE(samePixels(*first, *backdrop(*hall)));
  }
}

}  // namespace
