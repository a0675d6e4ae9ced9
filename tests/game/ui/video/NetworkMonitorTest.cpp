// The video wait panel: its progress texts and bar, its flow from no network through retries to "NetworkOK", and
// its layout on screens of other shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/events/Messages.h"
#include "game/ui/video/NetworkMonitor.h"
#include "game/ui/video/VideoSupport.h"

namespace {

using ui::video::NetworkMonitor;
using videotest::VideoHost;

bool shows(const NetworkMonitor& panel, const char* part) {
  auto c = panel.getChildByName(part);
  return c && c->visible();
}

TEST(VideoWaitPanel, SetProgressShowsTheNumbersAndKeepsTheBarWithinItsFrames) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double loaded, total;
    const char *loadedText, *totalText, *percent;
    int frame;
  } cases[] = {
      {50, 200, "50", "/200", "25%", 25},
      {1, 3, "1", "/3", "33%", 33},
      {2, 3, "2", "/3", "67%", 67},
      {0, 5947174, "0", "/5947174", "0%", 1},  // the bar never goes below its first frame
      {200, 100, "200", "/100", "200%", 100},  // nor past its last
      {9048996, 9048996, "9048996", "/9048996", "100%", 100},
      // No total yet: what was shown stays.
      {10, 0, "9048996", "/9048996", "100%", 100},
      {10, -4, "9048996", "/9048996", "100%", 100},
      {NaN, 100, "9048996", "/9048996", "100%", 100},
      {10, std::numeric_limits<double>::infinity(), "9048996", "/9048996", "100%", 100},
  };
  VideoHost h({}, "video-panel");
  auto panel = NetworkMonitor::getInstance();
  // Row by row on the same panel, so that the rows without a total show they keep the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loaded) + " of " + std::to_string(c.total));
    panel->setProgress(c.loaded, c.total);
    EXPECT_EQ(panel->loadedText(), c.loadedText);
    EXPECT_EQ(panel->totalText(), c.totalText);
    EXPECT_EQ(panel->progressText(), c.percent);
    EXPECT_EQ(panel->progressFrame(), c.frame);
  }
}

TEST(VideoWaitPanel, WaitsForTheNetworkWithRetriesThenSaysNetworkOKOnce) {
  VideoHost h({}, "video-wait");
  // The maker's site does not answer at first.
  core::env().settings->set("endpoints.makerSite", servicetest::refusedBase());
  core::env().settings->set("network.probeIntervalMs", "200");
  auto panel = NetworkMonitor::getInstance();
  EXPECT_FALSE(panel->visible()) << "the panel starts hidden";
  int ok = 0;
  panel->addEventListener(events::msg::NETWORK_OK, [&](rt::Event&) { ++ok; });
  h.g.host.stage().addChild(panel);
  panel->show();
  ASSERT_TRUE(servicetest::pumpUntil(h.g, [&] { return shows(*panel, "hintView"); }));
  EXPECT_FALSE(shows(*panel, "waitView"));
  EXPECT_FALSE(shows(*panel, "loadingProgressView"));
  EXPECT_FALSE(panel->avaliable());

  // A retry waits 5 s, then gives the hint back.
  auto tapOn = [&](const rt::DisplayObject& target) {
    const rt::Rectangle r = target.getBounds(&h.g.host.stage());
    h.g.host.touchDown(1, r.x + r.width / 2, r.y + r.height / 2);
    h.g.host.step();
    h.g.host.touchUp(1, r.x + r.width / 2, r.y + r.height / 2);
    h.g.host.step();
  };
  auto hint = panel->getChildByNameAs<rt::DisplayObjectContainer>("hintView");
  tapOn(*hint->getChildByName("retryBtn"));
  EXPECT_FALSE(shows(*panel, "hintView"));
  EXPECT_TRUE(shows(*panel, "waitView"));
  h.g.host.stepFor(NetworkMonitor::RETRY_MS - 200);
  EXPECT_TRUE(shows(*panel, "waitView"));
  h.g.host.stepFor(300);
  EXPECT_TRUE(shows(*panel, "hintView"));
  EXPECT_FALSE(shows(*panel, "waitView"));
  EXPECT_EQ(ok, 0);

  // The network comes: "NetworkOK", the progress view, and no more probes.
  h.service.startStandin();
  core::env().settings->set("endpoints.makerSite", h.service.base());
  // The probe reads its address when it starts, so a fresh panel stands for the network coming back.
  core::Singletons::resetAll();
  MouseTouch::init();
  vo::GameData::init();
  controller::ScreenSolution::getInstance()->init(1920, 1080);
  controller::ScreenSolution::getInstance()->update(1920, 1080);
  auto fresh = NetworkMonitor::getInstance();
  fresh->addEventListener(events::msg::NETWORK_OK, [&](rt::Event&) { ++ok; });
  h.g.host.stage().addChild(fresh);
  fresh->show();
  ASSERT_TRUE(servicetest::pumpUntil(h.g, [&] { return ok > 0; }));
  EXPECT_TRUE(fresh->avaliable());
  EXPECT_TRUE(shows(*fresh, "loadingProgressView"));
  EXPECT_FALSE(shows(*fresh, "hintView"));
  EXPECT_FALSE(shows(*fresh, "waitView"));
  const auto probes = h.service.paths().size();
  h.g.host.stepFor(2000);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(h.service.paths().size(), probes) << "probing stopped";

  // The close button hides the panel.
  tapOn(*fresh->getChildByName("btnClose"));
  EXPECT_FALSE(fresh->visible());
}

TEST(VideoWaitPanel, LaysItselfOutOnEveryResize) {
  VideoHost h({}, "video-layout");
  auto panel = NetworkMonitor::getInstance();
  h.g.host.stage().addChild(panel);
  struct Case {
    int w, h;
  } cases[] = {{1920, 1080}, {2436, 1125}, {1024, 768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    auto& screen = *controller::ScreenSolution::getInstance();
    screen.update(c.w, c.h);
    const double s = screen.scale;
    auto close = panel->getChildByName("btnClose");
    EXPECT_NEAR(close->x(), 90 * s, 1e-9);
    EXPECT_NEAR(close->y(), screen.yPlaceHolder + 86 * s, 1e-9);
    EXPECT_NEAR(close->scaleX(), s, 1e-9);
    // The background covers the whole screen; the views stand in its middle at the design's scale.
    const rt::Rectangle bg = panel->getChildByName("bg")->getBounds(&h.g.host.stage());
    EXPECT_NEAR(bg.x, 0, 1e-6);
    EXPECT_NEAR(bg.width, c.w, 1e-6);
    EXPECT_NEAR(bg.height, c.h, 1e-6);
    for (const char* view : {"hintView", "waitView", "loadingProgressView"}) {
      auto v = panel->getChildByName(view);
      EXPECT_NEAR(v->x(), c.w / 2.0, 1e-9) << view;
      EXPECT_NEAR(v->y(), c.h / 2.0, 1e-9) << view;
      EXPECT_NEAR(v->scaleY(), s, 1e-9) << view;
    }
  }
}

}  // namespace
