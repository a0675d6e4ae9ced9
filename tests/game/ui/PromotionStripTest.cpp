// The promotion strip on the title: which tiles load their pictures, what a press makes of a tap or a drag, where
// a released list comes to rest, and the badges by platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/CPManager.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/ServicesSupport.h"
#include "game/ui/CrossPromo.h"
#include "game/vo/GameData.h"

namespace {

using ui::CPView;

std::string standinPicture() {
  std::ifstream in(std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin" / "promo" / "app1.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bar on a 1920 x 1080 stage (scale 1: the strip's space is the stage's, moved to x 1700, y 10), its feed of
// `tiles` apps served with pictures; tile i's picture is "t<i>.png", and `missing` names one that is not there.
struct Strip {
  // `stalled` names a picture that comes only after the HTTP client of the test (300 ms) has given up; `linkBase`
  // starts every tile's link.
  explicit Strip(int tiles, const std::string& platform = "desktop", int missing = -1, int stalled = -1,
                 std::string linkBase = "https://apps.example/")
      : g(gametest::GameOptions{.platform = platform}, "promo-strip") {
    if (stalled >= 0) servicetest::useQuickHttp(g);
    const std::string picture = standinPicture();
    service.startRoutes([tiles, picture, missing, stalled, linkBase, this](httplib::Server& s) {
      s.Get("/appinfo/getUnityInfo/", [tiles, linkBase, this](const httplib::Request&, httplib::Response& res) {
        std::string apps;
        for (int i = 0; i < tiles; ++i)
          apps += std::string(i ? "," : "") + R"({"icon": "t)" + std::to_string(i) + R"(.png", "link": ")" + linkBase +
                  std::to_string(i) + R"("})";
        res.set_content(R"({"baseUrl": ")" + service.base() + R"(/p/", "more": "more.png", "apps": [)" + apps + "]}",
                        "application/json");
      });
      s.Get(R"(/p/(t\d+|more)\.png)", [picture, missing, stalled](const httplib::Request& req, httplib::Response& res) {
        if (req.matches[1] == "t" + std::to_string(missing)) {
          res.status = 404;
          return;
        }
        if (req.matches[1] == "t" + std::to_string(stalled))
          std::this_thread::sleep_for(std::chrono::milliseconds(700));
        res.set_content(picture, "image/png");
      });
    });
    servicetest::pointEndpointsAt(service.base());
    MouseTouch::init();
    vo::GameData::init();
    controller::ScreenSolution::getInstance()->init(1920, 1080);
    controller::ScreenSolution::getInstance()->update(1920, 1080);
    controller::CPManager::getInstance()->start();
    bar = ui::CrossPromo::getInstance();
    g.host.stage().addChild(bar);
    bar->setAsGame(false);
    view = std::dynamic_pointer_cast<CPView>(bar->getChildByName("cp"));
  }
  // Waits until the feed has come and no picture is loading or queued.
  bool settle() {
    return servicetest::pumpUntil(g, [this] {
      return controller::CPManager::getInstance()->tiles() && core::env().http->activeCount() == 0 &&
             controller::CPManager::getInstance()->queuedPictures() == 0;
    });
  }
  // Tile i's centre on the stage while the list rests at the top.
  static rt::Point tileCentre(int i) { return {1700 + 95, 10 + CPView::FIRST_TILE_Y + CPView::TILE_STEP * i}; }
  double listY() const { return view->list()->y(); }
  std::vector<std::string> picturesAsked() const {
    std::vector<std::string> out;
    for (const auto& p : service.paths())
      if (p.rfind("/p/", 0) == 0) out.push_back(p.substr(3));
    return out;
  }
  void drag(double x, double y0, double y1) {
    g.host.touchDown(1, x, y0);
    for (int k = 1; k <= 10; ++k) g.host.touchMove(1, x, y0 + (y1 - y0) * k / 10);
    g.host.touchUp(1, x, y1);
  }

  gametest::GameHost g;
  mutable servicetest::WebService service;
  std::shared_ptr<ui::CrossPromo> bar;
  std::shared_ptr<CPView> view;
};

TEST(PromotionStrip, OnlyTilesNearTheVisibleBottomLoadTheirPicturesAndDraggingLoadsTheNextInOrder) {
  // With the list at rest the screen's bottom lies at 1070 in its space: tiles 0 to 6 (y - 90 up to 1045) load,
  // tile 7 (at 1300, its top at 1210) waits.
  Strip s(9);
  ASSERT_NE(s.view, nullptr);
  EXPECT_FALSE(s.view->body()->visible()) << "hidden until it has tiles";
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.view->body()->visible());
  EXPECT_EQ(s.picturesAsked(), (std::vector<std::string>{"more.png", "t0.png", "t1.png", "t2.png", "t3.png", "t4.png",
                                                         "t5.png", "t6.png"}));
  // Up by 150: tile 7's top (1210) comes to 1060, above the bottom; tile 8's (1375, then 1225) stays below.
  s.drag(1795, 800, 650);
  ASSERT_TRUE(s.settle());
  auto asked = s.picturesAsked();
  ASSERT_EQ(asked.size(), 9u);
  EXPECT_EQ(asked.back(), "t7.png");
}

TEST(PromotionStrip, AShortTapOnATileOpensItsLinkAndAnythingElseIsADrag) {
  struct Case {
    const char* name;
    double holdMs;
    double releaseDy;    // from the press point
    double pressDy;      // the press, from tile 0's centre
    const char* opened;  // nullptr: nothing
  };
  const Case cases[] = {
      {"a still tap", 0, 0, 0, "https://apps.example/0"},
      {"held 499 ms", 499, 0, 0, "https://apps.example/0"},
      {"held 500 ms", 500, 0, 0, nullptr},
      {"released 99 away", 0, 99, 0, "https://apps.example/0"},
      {"released 100 away", 0, 100, 0, nullptr},
      {"pressed 69 from the centre", 0, 0, 69, "https://apps.example/0"},
      {"pressed 70 from the centre, between two tiles", 0, 0, 70, nullptr},
      {"pressed on the next tile", 0, 0, CPView::TILE_STEP, "https://apps.example/1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Strip s(3);
    ASSERT_TRUE(s.settle());
    const auto at = Strip::tileCentre(0);
    s.g.host.touchDown(1, at.x, at.y + c.pressDy);
    s.g.host.clock().advance(c.holdMs);
    s.g.host.touchUp(1, at.x, at.y + c.pressDy + c.releaseDy);
    EXPECT_EQ(s.g.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
  }
}

TEST(PromotionStrip, AReleasedListSpringsBackExactlyOntoTheBoundItPassed) {
  Strip s(9);
  ASSERT_TRUE(s.settle());
  // Tiles 0 to 8 under a 780 high window: the lowest rest is 780 - (145 + 165 * 9) + 100 = -750.
  EXPECT_DOUBLE_EQ(s.view->maxY(), 0);
  EXPECT_DOUBLE_EQ(s.view->minY(), -750);

  s.drag(1795, 300, 420);
  EXPECT_GT(s.listY(), 0);
  EXPECT_LT(s.listY(), 120) << "past the top the list follows at half pace";
  s.g.host.stepFor(40);
  EXPECT_GT(s.listY(), 0) << "it springs back at 1 px per ms";
  s.g.host.stepFor(1000);
  EXPECT_DOUBLE_EQ(s.listY(), 0);
  EXPECT_FALSE(s.view->springing());

  for (int k = 0; k < 3; ++k) s.drag(1795, 850, 450);
  ASSERT_LT(s.listY(), -750);
  s.g.host.stepFor(1000);
  EXPECT_DOUBLE_EQ(s.listY(), -750);

  // Released between the bounds, it stays where it is.
  s.drag(1795, 500, 700);
  const double rest = s.listY();
  ASSERT_GT(rest, -750);
  s.g.host.stepFor(500);
  EXPECT_DOUBLE_EQ(s.listY(), rest);
}

TEST(PromotionStrip, AShortListRestsAtTheTopWhicheverWayItIsReleased) {
  Strip s(2);
  ASSERT_TRUE(s.settle());
  EXPECT_DOUBLE_EQ(s.view->minY(), s.view->maxY());
  for (double dy : {-200.0, 200.0}) {
    SCOPED_TRACE(dy);
    s.drag(1795, 500, 500 + dy);
    s.g.host.stepFor(1000);
    EXPECT_DOUBLE_EQ(s.listY(), 0);
  }
}

TEST(PromotionStrip, AFeedWithoutAppsLeavesTheStripHidden) {
  Strip s(0);
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.view->tiles().empty());
  EXPECT_FALSE(s.view->body()->visible());
}

TEST(PromotionStrip, BadgesShowOffIosOnly) {
  for (const char* platform : {"desktop", "android", "ios"}) {
    SCOPED_TRACE(platform);
    Strip s(2, platform);
    ASSERT_TRUE(s.settle());
    const bool badges = std::string(platform) != "ios";
    auto asked = s.picturesAsked();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "more.png"), badges ? 1 : 0);
    for (const auto& tile : s.view->tiles()) {
      std::size_t found = 0;
      for (int i = 0; i < tile->numChildren(); ++i)
        if (auto badge = std::dynamic_pointer_cast<ui::MoreIcon>(tile->getChildAt(i))) {
          ++found;
          EXPECT_EQ(badge->numChildren(), 1) << "the shared picture is drawn in it";
        }
      EXPECT_EQ(found, badges ? 1u : 0u);
    }
  }
}

TEST(PromotionStrip, AFailedPictureKeepsItsSpinnerAndTheQueueGoesOn) {
  Strip s(3, "ios", 1);
  ASSERT_TRUE(s.settle());
  auto& tiles = s.view->tiles();
  ASSERT_EQ(tiles.size(), 3u);
  auto spinners = [](const ui::IconItem& tile) {
    int n = 0;
    for (int i = 0; i < tile.numChildren(); ++i)
      n += std::dynamic_pointer_cast<ui::LoadingIndicator>(tile.getChildAt(i)) != nullptr;
    return n;
  };
  EXPECT_EQ(spinners(*tiles[0]), 0);
  EXPECT_EQ(spinners(*tiles[1]), 1);
  EXPECT_EQ(spinners(*tiles[2]), 0) << "the picture after the failed one came";
}

TEST(PromotionStrip, AStalledPictureTimesOutAndTheQueueGoesOn) {
  Strip s(3, "ios", -1, 0);
  ASSERT_TRUE(s.settle());
  auto& tiles = s.view->tiles();
  ASSERT_EQ(tiles.size(), 3u);
  auto first = [](const ui::IconItem& tile) { return tile.getChildAt(0); };
  EXPECT_NE(std::dynamic_pointer_cast<ui::LoadingIndicator>(first(*tiles[0])), nullptr) << "still waiting";
  EXPECT_NE(std::dynamic_pointer_cast<rt::Bitmap>(first(*tiles[1])), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<rt::Bitmap>(first(*tiles[2])), nullptr);
}

TEST(PromotionStrip, ATileLinkThatIsNoWebAddressOpensNothing) {
  for (const char* base : {"file:///etc/", "javascript:alert(1)//", "itms-apps://apps.example/", "ftp://x/"}) {
    SCOPED_TRACE(base);
    Strip s(1, "desktop", -1, -1, base);
    ASSERT_TRUE(s.settle());
    const auto at = Strip::tileCentre(0);
    s.g.host.touchDown(1, at.x, at.y);
    s.g.host.touchUp(1, at.x, at.y);
    EXPECT_TRUE(s.g.opened.empty());
  }
}

}  // namespace
