// The ad mark in the promotion strip: hidden on iOS, shown on every other platform.
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/CrossPromo.h"
#include "game/vo/GameData.h"

namespace {

TEST(AdInClip, ShowsInTheStripOnEveryPlatformButIOS) {
  struct Case {
    const char* platform;
    bool shows;
  } cases[] = {{"ios", false}, {"android", true}, {"desktop", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    // The platform is an option of the host, so each case builds its own host and sets the game up
    // again on it.
    gametest::GameHost g(gametest::GameOptions{.platform = c.platform}, "adinclip");
    MouseTouch::init();
    vo::GameData::init();
    controller::ScreenSolution::getInstance()->init(1920, 1080);
    controller::ScreenSolution::getInstance()->update(1920, 1080);
    auto bar = ui::CrossPromo::getInstance();
    g.host.stage().addChild(bar);
    g.host.step(2);
    // The mark sits at cp, body, adInClip below the bar; each level is asserted, so a missing one
    // stops the test before it is dereferenced.
    auto strip = bar->getChildByNameAs<rt::DisplayObjectContainer>("cp");
    ASSERT_NE(strip, nullptr);
    auto body = strip->getChildByNameAs<rt::DisplayObjectContainer>("body");
    ASSERT_NE(body, nullptr);
    auto mark = body->getChildByName("adInClip");
    ASSERT_NE(mark, nullptr);
    // The mark is in the tree on iOS too: it is hidden there, not left out.
    EXPECT_EQ(mark->visible(), c.shows);
  }
}

}  // namespace
