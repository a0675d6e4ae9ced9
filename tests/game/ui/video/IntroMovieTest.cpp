// The hall intro player: where the video lies on screens of every shape, a stand-in video decoded into the
// player's bitmap, "MovieComplete" once, 1.5 s after the last picture or at a skip, and what the player covered
// given back when it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameScreenFixture.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/Messages.h"
#include "game/ui/video/VideoFile.h"
#include "game/ui/video/VideoStream.h"
#include "game/ui/video/VideoSupport.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

using ui::video::IntroMovie;
using ui::video::VideoFile;
using videotest::VideoHost;

// The player on the stage, with a stand-in hall video already downloaded (as a finished download leaves it).
class PlayerHost : public VideoHost {
 public:
  explicit PlayerHost(const videotest::VideoOptions& o = {}) : VideoHost(o, "video-player") {
    takeStandinSizes();
    const auto local = root() / "videos" / "en" / "GYGM.mov";
    std::filesystem::create_directories(local.parent_path());
    std::filesystem::copy_file(videotest::standinVideos() / "en/GYGM.mov", local);
    std::ofstream(root() / "videoData.json") << R"({"GYGM": {"status": 2}})";
    file = manager().addVideo("GYGM");
    player = IntroMovie::getInstance();
    g.host.stage().addChild(player);
    player->addEventListener(events::msg::MOVIE_COMPLETE,
                             [this](rt::Event&) { completeAt.push_back(g.host.clock().now()); });
  }
  // The ms of the clock between the video's last picture and now, stepping whole frames until `done`.
  void stepUntil(const std::function<bool()>& done, int maxFrames = 24 * 20) {
    for (int i = 0; i < maxFrames && !done(); ++i) g.host.step();
  }
  std::shared_ptr<rt::BitmapData> picture() const { return player->videoView()->bitmap()->bitmapData(); }

  std::shared_ptr<VideoFile> file;
  std::shared_ptr<IntroMovie> player;
  std::vector<double> completeAt;
};

TEST(IntroMovie, TheVideoRectangleIsTheLargestSixteenByNineThatFitsCentred) {
  struct Case {
    int w, h;
    rt::Rectangle expected;
  } cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}},    {1280, 720, {0, 0, 1280, 720}},
      {2436, 1125, {218, 0, 2000, 1125}},   // a wide phone: bars left and right
      {1024, 768, {0, 96, 1024, 576}},      // a tablet: bars above and below
      {1000, 1001, {0, 219.5, 1000, 562}},  // sizes are whole pixels, cut down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const rt::Rectangle r = ui::video::videoRect(c.w, c.h);
    EXPECT_DOUBLE_EQ(r.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    EXPECT_DOUBLE_EQ(r.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.height, c.expected.height);

    // The player puts its video there on that screen, and clears the background over the same rectangle.
    PlayerHost h({.width = c.w, .height = c.h});
    h.player->show("GYGM");
    const rt::Rectangle shown = h.player->videoView()->getBounds(&h.g.host.stage());
    EXPECT_NEAR(shown.x, c.expected.x, 1e-6);
    EXPECT_NEAR(shown.y, c.expected.y, 1e-6);
    EXPECT_NEAR(shown.width, c.expected.width, 1e-6);
    // The video keeps its shape: scaled by the rectangle's width, so its height may differ by under a pixel.
    EXPECT_NEAR(shown.height, c.expected.width * 720 / 1280, 1e-6);
    auto bgLayer = h.player->getChildByNameAs<rt::DisplayObjectContainer>("bgLayer");
    ASSERT_NE(bgLayer, nullptr);
    const rt::Rectangle cut = bgLayer->getChildAt(bgLayer->numChildren() - 1)->getBounds(&h.g.host.stage());
    EXPECT_NEAR(cut.width, c.expected.width, 1e-6);
    EXPECT_NEAR(cut.height, c.expected.height, 1e-6);
    EXPECT_NEAR(cut.x, c.expected.x, 1e-6);
    EXPECT_NEAR(cut.y, c.expected.y, 1e-6);
    // The skip button: 100 left of the right edge and 80 below the top.
    const rt::Point skip = h.player->getChildByName("btnSkip")->localToGlobal({0, 0});
    const double s = controller::ScreenSolution::getInstance()->scale;
    EXPECT_NEAR(skip.x, c.w - 100 * s, 1e-6);
    EXPECT_NEAR(skip.y, 80 * s, 1e-6);
  }
}

TEST(IntroMovie, PlaysADownloadedVideoIntoItsBitmapAndCompletesOnce) {
  PlayerHost h;
  ASSERT_EQ(h.file->status, VideoFile::READY);
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->setBgVolume(0.8);
  ui::CrossPromo::getInstance()->setVisible(true);
  h.player->show("GYGM");
  EXPECT_TRUE(h.player->playFromLocal());
  EXPECT_FALSE(ui::CrossPromo::getInstance()->visible());
  EXPECT_FALSE(ui::PersonPanel::getInstance()->visible());
  h.g.host.step(3);
  EXPECT_EQ(h.player->stream()->framesShown(), 0) << "nothing plays before start()";

  h.player->start();
  EXPECT_DOUBLE_EQ(sound->bgLevel(), IntroMovie::MUSIC_LEVEL);
  EXPECT_FALSE(h.player->getChildByName("loadingView")->visible());
  h.g.host.step(2);
  auto first = h.picture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 320);
  EXPECT_EQ(first->height(), 180);
  const auto early = first->clone();
  // The stand-in pattern is far from black, and it moves.
  EXPECT_GT(early->countAlphaAbove(254), 320u * 180u - 1);
  std::size_t coloured = 0;
  for (int x = 0; x < 320; x += 8) coloured += (early->getPixel32(x, 90) & 0x00FFFFFF) > 0x101010;
  EXPECT_GT(coloured, 20u);
  h.g.host.step(12);
  int changed = 0;
  for (int y = 0; y < 180; y += 6)
    for (int x = 0; x < 320; x += 6) changed += h.picture()->getPixel32(x, y) != early->getPixel32(x, y);
  EXPECT_GT(changed, 10);

  // And it is what the screen shows: each picture pixel covers 6 x 6 screen pixels of the 1920 x 1080 screen.
  auto shot = std::make_unique<rt::BitmapData>(1920, 1080, 0xFF000000);
  rt::Renderer::shared().renderFrame(h.g.host.stage(), *shot);
  const auto now = h.picture();
  int matching = 0, probes = 0;
  for (int y = 20; y < 180; y += 40)
    for (int x = 20; x < 320; x += 40, ++probes) {
      const rt::Argb want = now->getPixel32(x, y), got = shot->getPixel32(x * 6 + 3, y * 6 + 3);
      bool near = true;
      for (int shift : {0, 8, 16})
        near = near && std::abs(int((want >> shift) & 0xFF) - int((got >> shift) & 0xFF)) < 40;
      matching += near;
    }
  EXPECT_GT(matching, probes * 3 / 4);

  // The clip is 2 s of 12 pictures a second: every picture shows, then the end comes 1.5 s after the last.
  h.stepUntil([&] { return !h.player->stream()->isOpen() || h.player->stream()->framesShown() >= 24; });
  EXPECT_EQ(h.player->stream()->framesShown(), 24);
  const double lastPicture = h.g.host.clock().now();
  h.stepUntil([&] { return !h.completeAt.empty(); });
  ASSERT_EQ(h.completeAt.size(), 1u);
  EXPECT_NEAR(h.completeAt[0] - lastPicture, IntroMovie::FINISH_DELAY_MS, 1000.0 / 24 + 1e-6);
  EXPECT_GE(h.completeAt[0] - lastPicture, IntroMovie::FINISH_DELAY_MS);

  // Everything it covered comes back as it was.
  EXPECT_DOUBLE_EQ(sound->bgLevel(), 0.8);
  EXPECT_TRUE(ui::CrossPromo::getInstance()->visible());
  EXPECT_TRUE(ui::PersonPanel::getInstance()->visible());
  h.g.host.stepFor(3000);
  EXPECT_EQ(h.completeAt.size(), 1u);
}

TEST(IntroMovie, FinishesOnceWhicheverWayItEnds) {
  struct Case {
    const char* name;
    bool skipWhilePlaying;
    bool skipAfterTheEnd;  // in the 1.5 s after the last picture
  } cases[] = {
      {"played to its end", false, false},
      {"skipped while playing", true, false},
      {"skipped while the end is pending", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerHost h;
    h.player->show("GYGM");
    h.player->start();
    h.g.host.step(6);
    auto tapSkip = [&] {
      const rt::Rectangle r = h.player->getChildByName("btnSkip")->getBounds(&h.g.host.stage());
      h.g.host.touchDown(1, r.x + r.width / 2, r.y + r.height / 2);
      h.g.host.step();
      h.g.host.touchUp(1, r.x + r.width / 2, r.y + r.height / 2);
      h.g.host.step();
    };
    if (c.skipWhilePlaying) {
      tapSkip();
      EXPECT_EQ(h.completeAt.size(), 1u);
      EXPECT_FALSE(h.player->stream()->isOpen());
    }
    h.stepUntil([&] { return h.player->stream()->framesShown() >= 24 || !h.player->stream()->isOpen(); });
    if (c.skipAfterTheEnd) {
      h.g.host.step(12);
      EXPECT_TRUE(h.completeAt.empty());
      tapSkip();
      EXPECT_EQ(h.completeAt.size(), 1u);
    }
    h.g.host.stepFor(4000);
    tapSkip();
    EXPECT_EQ(h.completeAt.size(), 1u);
    EXPECT_TRUE(h.player->isClosed());
  }
}

TEST(IntroMovie, WithoutAFileItSaysSoAndWaitsForTheSkipButton) {
  PlayerHost h;
  h.player->show("ShiQi");
  EXPECT_EQ(h.player->debugText(), "videofile is nullShiQi");
  h.player->start();
  h.g.host.stepFor(5000);
  EXPECT_TRUE(h.completeAt.empty());
  EXPECT_TRUE(h.player->getChildByName("loadingView")->visible());
  h.player->show("GYGM");
  EXPECT_EQ(h.player->debugText(), "");
}

TEST(IntroMovie, AFileNotYetDownloadedIsAskedOfTheNetworkAndLeavesThePlayerWaiting) {
  PlayerHost h;
  h.file->status = VideoFile::WAIT;
  h.player->show("GYGM");
  EXPECT_FALSE(h.player->playFromLocal());
  h.player->start();
  h.g.host.stepFor(3000);
  EXPECT_TRUE(h.completeAt.empty());
  EXPECT_EQ(h.player->stream()->framesShown(), 0);
  EXPECT_FALSE(h.player->isStarted());
}

TEST(IntroMovie, TheGameScreenHoldsThePlayerHiddenAndNeverStartsIt) {
  screentest::ScreenHost h;
  auto player = IntroMovie::getInstance();
  EXPECT_EQ(player->parent().get(), static_cast<rt::DisplayObjectContainer*>(h.app.get()));
  EXPECT_FALSE(player->visible());
  EXPECT_GT(h.app->getChildIndex(player.get()), h.app->getChildIndex(h.app->selectLayer().get()));
  EXPECT_LT(h.app->getChildIndex(player.get()), h.app->getChildIndex(h.app->curtainLayer().get()));
  // A hall is entered straight through the curtain: no video comes first.
  h.enter(1);
  EXPECT_FALSE(h.app->storeName().empty());
  EXPECT_FALSE(player->visible());
  EXPECT_FALSE(player->stream()->isOpen());
  EXPECT_EQ(player->stream()->framesShown(), 0);
}

}  // namespace
