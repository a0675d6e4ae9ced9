// Pictures of the hall-selection page, the medal page and the curtain half open, written to the test folder for a
// look, with checks that the telling parts are really drawn where they stand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/ui/SelectFixture.h"
#include "game/ui/ZhuanChang.h"
#include "game/vo/RewardData.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

std::filesystem::path shotsDir() {
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  auto out = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "select-shots";
  std::filesystem::create_directories(out);
  return out;
}

rt::Argb pixelAt(const rt::BitmapData& frame, const rt::Point& p) {
  return frame.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace

TEST(SelectPicturesTest, PageMedalPageAndCurtain) {
  selecttest::SelectHost h;
  const auto out = shotsDir();
  rt::BitmapData frame(1920, 1080);
  auto& renderer = rt::Renderer::shared();

  // Before the pop-in the hall buttons are not there; after it they are.
  const auto b1 = h.child("b1")->localToGlobal({0, 0});
  renderer.renderFrame(h.s.g.host.stage(), frame);
  const rt::Argb emptySpot = pixelAt(frame, b1);
  h.page->onStart();
  h.waitUntil(5200);
  renderer.renderFrame(h.s.g.host.stage(), frame);
  EXPECT_TRUE(frame.writePng((out / "select_page.png").string()));
  EXPECT_NE(pixelAt(frame, b1), emptySpot);

  // The medal page, open, with medals 1 and 5 won: a won medal and one not won look different.
  vo::RewardData::getInstance()->onGot(1);
  vo::RewardData::getInstance()->onGot(5);
  h.tapChild("badgesBtn");
  h.s.g.host.step(40);
  renderer.renderFrame(h.s.g.host.stage(), frame);
  EXPECT_TRUE(frame.writePng((out / "medal_page.png").string()));
  auto medals = h.page->medalPage();
  const auto won = medals->item(1)->localToGlobal({-35, 10});
  const auto locked = medals->item(2)->localToGlobal({-35, 10});
  EXPECT_NE(pixelAt(frame, won), pixelAt(frame, locked));

  // The curtain closed over the page, then half open.
  auto curtain = ui::ZhuanChang::getInstance();
  h.layer->addChild(curtain);
  curtain->show();
  h.s.g.host.stepFor(300);
  renderer.renderFrame(h.s.g.host.stage(), frame);
  EXPECT_TRUE(frame.writePng((out / "curtain_closed.png").string()));
  const rt::Argb covered = pixelAt(frame, b1);
  h.s.g.host.step(curtain->ani()->totalFrames() / 2);
  renderer.renderFrame(h.s.g.host.stage(), frame);
  EXPECT_TRUE(frame.writePng((out / "curtain_opening.png").string()));
  EXPECT_NE(pixelAt(frame, b1), covered);
}
