// The game screen on screens of other shapes and across window resizes: the selection page's back button in the
// real corner, the band the open tray uncovers, halls wider and narrower than the screen, and the entry points and
// scroll ranges after a resize.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/controller/HallScroller.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/SelectPage.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

using screentest::ScreenHost;

struct Size {
  const char* name;
  int w, h;
};

gametest::GameOptions sized(const Size& s) {
  gametest::GameOptions o;
  o.width = s.w;
  o.height = s.h;
  return o;
}

// The back button keeps 90 design px (at the screen's scale) from the screen's real top-right corner.
void expectBackInTheCorner(const ScreenHost& h, const Size& s) {
  SCOPED_TRACE(s.name);
  auto back = h.app->selectPage()->getChildByName("btnBack");
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->stage());
  const double scale = controller::ScreenSolution::getInstance()->scale;
  const rt::Point at = back->localToGlobal({0, 0});
  EXPECT_NEAR(at.x, s.w - 90 * scale, 1e-6);
  EXPECT_NEAR(at.y, 90 * scale, 1e-6);
}

TEST(GameScreenLayoutTest, TheSelectionPagesBackButtonStandsInTheRealCornerThroughResizesAndHalls) {
  const Size wide{"wide phone", 2436, 1125}, tablet{"4:3 tablet", 2048, 1536}, window{"tall window", 1200, 1000};
  for (const auto& [first, second] : {std::pair{wide, tablet}, std::pair{tablet, wide}}) {
    SCOPED_TRACE(std::string("from ") + first.name);
    ScreenHost h(true, sized(first));
    expectBackInTheCorner(h, first);  // the first showing
    h.resize(second.w, second.h);
    expectBackInTheCorner(h, second);  // a resize on the page
    h.enter(2);
    h.resize(window.w, window.h);  // a resize inside a hall, with the page off the display
    h.leave();
    expectBackInTheCorner(h, window);  // the return from the hall
    h.enter(3);
    h.leave();
    expectBackInTheCorner(h, window);
  }
}

std::filesystem::path shotsDir() {
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  auto out = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "screen-shots";
  std::filesystem::create_directories(out);
  return out;
}

TEST(GameScreenLayoutTest, TheOpenTrayAndAHallNarrowerThanTheScreenNeverShowTheEmptyStage) {
  constexpr rt::Argb STAGE = 0xFFFF00FF;  // a colour no art uses, to see what nothing covers
  const Size sizes[] = {
      {"design size", 1920, 1080}, {"wide phone", 2436, 1125}, {"4:3 tablet", 1024, 768}, {"ultra-wide", 5000, 1080}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.name);
    ScreenHost h(false, sized(s));
    h.enter(2);
    ui::PersonPanel::getInstance()->openPanel();
    h.g.host.stepFor(300);
    ASSERT_DOUBLE_EQ(h.app->lift(), -113);
    rt::BitmapData frame(s.w, s.h);
    rt::Renderer::shared().renderFrame(h.stage, frame, STAGE);
    EXPECT_TRUE(frame.writePng((shotsDir() / (std::string("tray_open_") + std::to_string(s.w) + ".png")).string()));
    // Anywhere: the band the lift uncovers at the bottom, and both sides of the ultra-wide screen's hall.
    int empty = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) empty += frame.getPixel32(x, y) == STAGE;
    EXPECT_EQ(empty, 0);
  }
}

TEST(GameScreenLayoutTest, AHallNarrowerThanTheScreenStandsCentredAndSpringsBackThere) {
  // 5000 x 1080: the stone-age hall (3894 wide) leaves 1106 px of screen beside it.
  ScreenHost h(true, sized({"ultra-wide", 5000, 1080}));
  h.enter(2);
  auto& s = *h.app->scroller();
  const double centre = (5000 - 3894) / 2.0 - 400;
  EXPECT_DOUBLE_EQ(h.hallX(), centre);
  // A finger takes the first step in full, then stretches at the factor, at most 400 px from the centre.
  h.g.host.touchDown(1, 2000, 500);
  h.g.host.touchMove(1, 2100, 500);
  EXPECT_DOUBLE_EQ(h.hallX(), centre + 100);
  h.g.host.touchMove(1, 2200, 500);
  EXPECT_NEAR(h.hallX(), centre + 100 + 100 * s.factor(), 1e-9);
  h.g.host.touchMove(1, 9000, 500);
  EXPECT_DOUBLE_EQ(h.hallX(), centre + 400);
  h.g.host.touchUp(1, 9000, 500);
  h.g.host.stepFor(300);
  EXPECT_DOUBLE_EQ(h.hallX(), centre);
  // The other way, and the hard steps of a drag at the edge: never off the centre.
  h.g.host.touchDown(2, 3000, 500);
  h.g.host.touchMove(2, -9000, 500);
  EXPECT_DOUBLE_EQ(h.hallX(), centre - 400);
  h.g.host.touchUp(2, -9000, 500);
  h.g.host.stepFor(300);
  EXPECT_DOUBLE_EQ(h.hallX(), centre);
  for (double m : {-500.0, 500.0}) {
    s.hardStep(m);
    EXPECT_DOUBLE_EQ(h.hallX(), centre) << m;
  }
  // A hall wider than the screen still scrolls its whole width there.
  h.leave();
  h.enter(5);  // 6880 wide
  s.hardStep(-100000);
  EXPECT_DOUBLE_EQ(h.hallX(), 5000 - 6880 - 400);
  s.hardStep(100000);
  EXPECT_DOUBLE_EQ(h.hallX(), -400);
}

TEST(GameScreenLayoutTest, EntryPointsAndScrollRangesFollowTheScreenAfterAResize) {
  ScreenHost h;
  h.enter(1);  // the prehistoric hall, 4880 wide, entry 3140
  EXPECT_DOUBLE_EQ(h.hallX(), 1920 - 3140);
  // Scrolled to its right end, then the window widens: the right end stays at the screen's right edge.
  h.app->scroller()->hardStep(-100000);
  h.resize(2436, 1125);
  const double w = h.app->screenWidth();
  EXPECT_NEAR(w, 2436 * 1080 / 1125.0, 1e-9);
  EXPECT_DOUBLE_EQ(h.hallX(), w - 4880 - 400);
  EXPECT_DOUBLE_EQ(h.app->storeNightLayer()->getChildAt(0)->x(), h.hallX());
  h.app->scroller()->hardStep(-500);
  EXPECT_DOUBLE_EQ(h.hallX(), w - 4880 - 400);
  EXPECT_NEAR(h.app->scroller()->factor(), 400 / w, 1e-12);
  // The next entry opens where the table puts it on the screen as it is now.
  h.leave();
  h.enter(1);
  EXPECT_DOUBLE_EQ(h.hallX(), w - 3140);
  // The drag edge zones are a fifth of the new width.
  auto crate = h.crate("crateD");
  ASSERT_TRUE(crate);
  h.app->scroller()->hardStep(100000);
  h.pick(1, crate);
  ASSERT_EQ(h.app->dragList().size(), 1u);
  h.g.host.touchMove(1, 2436 - 1, 500);
  EXPECT_NEAR(h.app->autoScrollSpeed(), -2, 0.01);
  h.g.host.touchUp(1, 2436 - 1, 500);
}

}  // namespace
