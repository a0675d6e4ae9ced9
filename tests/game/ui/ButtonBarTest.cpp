// The button bar over every screen: where its buttons sit on screens of other shapes and what each tap reaches
// (which buttons show on each screen is followed through a whole run in ButtonBarFlowTest).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/CPManager.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/ServicesSupport.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/Messages.h"
#include "game/ui/CrossPromo.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

using controller::ScreenSolution;
using ui::CrossPromo;

// The defaults are the design size, so a test that names no size runs with the screen equal to the
// design.
struct BarOptions {
  std::string platform = "desktop";
  std::string language = "en-US";
  int width = 1920;
  int height = 1080;
};

// The bar on the stage of a fresh game, as the application root holds it.
class BarHost {
 public:
  // The listeners capture `this`, so a BarHost has to stay where it was built and must not be
  // copied or moved.
  explicit BarHost(const BarOptions& o = {})
      : g(gametest::GameOptions{.width = o.width, .height = o.height, .language = o.language, .platform = o.platform},
          "buttonbar") {
    // The click sounds from the shipped pack.
    auto clicks = std::make_shared<platform::SoundLibrary>();
    // Loads FX_CLICK1 to FX_CLICK4, the same four ids that clicked() asks about; the two lists
    // have to stay in step.
    for (int n = 1; n <= 4; ++n) {
      const std::string id = "FX_CLICK" + std::to_string(n);
      clicks->add(id, std::filesystem::path(MUSEUM_CONTENT_DIR) / "sound" / "fx" / (id + ".wav"));
    }
    core::env().sound->addLibrary(clicks);
    MouseTouch::init();
    vo::GameData::init();
    // The design size goes in first and the size under test second, before the bar is fetched and
    // put on the stage.
    ScreenSolution::getInstance()->init(1920, 1080);
    ScreenSolution::getInstance()->update(o.width, o.height);
    bar = CrossPromo::getInstance();
    g.host.stage().addChild(bar);
    // Heard on the stage, so this one arrives only if the event bubbles up from the bar.
    // BACK_TO_HALL below is heard on the bar itself.
    g.host.stage().addEventListener(events::msg::BACK_2_MAIN, [this](rt::Event& e) { heard.push_back(e.type()); });
    bar->addEventListener(events::msg::BACK_TO_HALL, [this](rt::Event& e) { heard.push_back(e.type()); });
  }

  std::shared_ptr<rt::DisplayObject> child(const char* name) const { return bar->getChildByName(name); }
  bool shows(const char* name) const {
    auto c = child(name);
    return c && c->visible();
  }

  // A short still tap on the middle of the child as it stands on the screen.
  void tap(const char* name) {
    auto c = child(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the tap still run.
    ASSERT_NE(c, nullptr) << name;
    // Bounds are taken in stage coordinates, which is what touchDown expects, so the tap lands
    // right whatever scale the bar has given the child.
    const rt::Rectangle r = c->getBounds(&g.host.stage());
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Press and release use the same touch id and the same point, with a frame after each, so that
  // no movement can turn the tap into a drag.
  void tapAt(double x, double y) {
    g.host.touchDown(1, x, y);
    g.host.step();
    g.host.touchUp(1, x, y);
    g.host.step();
  }

  // Any one of the four ids is enough, because which click sounds is random.
  bool clicked() const {
    auto sound = controller::sound::SoundCtrller::getInstance();
    for (const char* id : {"FX_CLICK1", "FX_CLICK2", "FX_CLICK3", "FX_CLICK4"})
      if (sound->hasFx(id)) return true;
    return false;
  }

  gametest::GameHost g;
  std::shared_ptr<CrossPromo> bar;
  std::vector<std::string> heard;  // events from the bar (heard on the bar, or bubbled to the stage)
};

// Where a child of the bar must stand on the screen for its anchor, from its place on the design screen.
struct Anchor {
  const char* child;
  // TOP_LEFT scales both distances evenly and moves down with the banner. BOTTOM_LEFT scales the
  // distance to the bottom edge and ignores the banner. TOP_EDGE takes its y from TOP_LEFT but
  // stretches x with the screen's width.
  enum { TOP_LEFT, BOTTOM_LEFT, TOP_EDGE } kind;
};

TEST(ButtonBarTest, ButtonsKeepTheirCornerDistanceOnOtherScreens) {
  const Anchor anchors[] = {{"btnBack", Anchor::TOP_LEFT},       {"btnMap", Anchor::TOP_LEFT},
                            {"btnCollection", Anchor::TOP_LEFT}, {"btnRate", Anchor::BOTTOM_LEFT},
                            {"btnPrivacy", Anchor::BOTTOM_LEFT}, {"btnMore", Anchor::BOTTOM_LEFT},
                            {"btnHome", Anchor::TOP_EDGE}};
  struct Screen {
    const char* name;
    int w, h;
    double banner;  // height of a top banner 1920 wide, 0 for none
  };
  const Screen screens[] = {
      {"design size", 1920, 1080, 0},
      {"4:3 tablet", 1024, 768, 0},
      {"wide phone", 2340, 1080, 0},
      {"wide phone under a banner", 2340, 1080, 150},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    BarHost h({.width = s.w, .height = s.h});
    // A second bar that never reaches the stage keeps every child at its design place.
    auto design = rt::Library::instance().createAs<CrossPromo>("ui.CrossPromo");
    ASSERT_NE(design, nullptr);
    auto screen = ScreenSolution::getInstance();
    // The banner arrives when the bar is already on the stage. The expected places below therefore
    // read scale and yPlaceHolder only after this call.
    if (s.banner > 0) screen->onBannerReceived(1920, s.banner);
    // With a scale of 0 every expected size would be 0, and a collapsed bar could pass.
    ASSERT_GT(screen->scale, 0);
    h.bar->setAsGame(false);
    for (const auto& a : anchors) {
      SCOPED_TRACE(a.child);
      auto at = design->getChildByName(a.child);
      auto placed = h.child(a.child);
      ASSERT_TRUE(at && placed);
      // x() and y() are in the parent's space, so the parent converts them to the screen point.
      const rt::Point p = placed->parent()->localToGlobal({placed->x(), placed->y()});
      const double s1 = screen->scale;
      double x = at->x() * s1, y = at->y() * s1 + screen->yPlaceHolder;
      // Measured up from the screen's bottom: a child at design y 980 is 100 above the design's
      // lower edge, so at scale 0.5 on a screen 768 high it belongs at 768 - 100 * 0.5 = 718.
      if (a.kind == Anchor::BOTTOM_LEFT) y = s.h - (1080 - at->y()) * s1;
      if (a.kind == Anchor::TOP_EDGE) x = at->x() * screen->scaleX;
      EXPECT_NEAR(p.x, x, 1e-6);
      EXPECT_NEAR(p.y, y, 1e-6);
      // Both axes use the one even scale, so buttons keep their proportions even where scaleX and
      // scaleY differ.
      EXPECT_NEAR(placed->scaleX(), at->scaleX() * s1, 1e-9);
      EXPECT_NEAR(placed->scaleY(), at->scaleY() * s1, 1e-9);
      const rt::Rectangle r = placed->getBounds(&h.g.host.stage());
      // The checks above compare only the registration point. The bounds show that the whole
      // picture is on the screen and clear of the banner.
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.width, s.w);
      EXPECT_GE(r.y, screen->yPlaceHolder);
      EXPECT_LE(r.y + r.height, s.h);
    }
    EXPECT_DOUBLE_EQ(h.bar->iconLayer()->y(), screen->yPlaceHolder) << "the icon layer sits below the banner";
    auto strip = h.child("cp");
    // At scale 1 on a screen 1920 wide this gives x = 1700. The strip's y follows scaleY, while
    // its x and its size follow the even scale.
    EXPECT_NEAR(strip->x(), s.w - 220 * screen->scale, 1e-6) << "the strip keeps to the right edge";
    EXPECT_NEAR(strip->y(), 10 * screen->scaleY, 1e-6);
    EXPECT_NEAR(strip->scaleX(), screen->scale, 1e-9);
  }
}

TEST(ButtonBarTest, ThePrivacyButtonSpeaksTheTextLanguageAndOpensItsPage) {
  struct Case {
    const char* language;
    int frame;
    const char* path;
  };
  // Frame and page are chosen separately: zh-CN and zh-TW show different frames but open the same
  // page.
  const Case cases[] = {
      {"en-US", 1, "/app_privacy_en_20220728.html"},
      {"zh-CN", 2, "/app_privacy_google_zh20220728.html"},
      {"zh-TW", 3, "/app_privacy_google_zh20220728.html"},
      {"zh-HK", 1, "/app_privacy_en_20220728.html"},  // Chinese voices, English texts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    BarHost h({.language = c.language});
    h.bar->setVisible(true);
    auto privacy = std::dynamic_pointer_cast<ui::PrivacyButton>(h.child("btnPrivacy"));
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(privacy->currentFrame(), c.frame);
    // A playing clip would run on into the frames of the other languages.
    EXPECT_FALSE(privacy->isPlaying());
    h.tap("btnPrivacy");
    // Comparing the whole list also proves that one tap opens exactly one page.
    EXPECT_EQ(h.g.opened, std::vector<std::string>{core::env().settings->getString("endpoints.makerSite") + c.path});
    EXPECT_FALSE(h.clicked());
  }
}

TEST(ButtonBarTest, EachTapReachesItsAction) {
  struct Case {
    const char* button;
    bool game;                       // the game layout with back (or map) shown, else the title layout
    std::vector<std::string> heard;  // events the bar sent
    bool clicks;                     // a random click sound
    bool opensMoreApps;              // the maker's more-apps page, outside the game
  };
  const Case cases[] = {
      {"btnBack", true, {events::msg::BACK_TO_HALL}, true, false},
      {"btnMap", true, {}, true, false},  // shows and does nothing else
      {"btnHome", true, {events::msg::BACK_2_MAIN}, false, false},
      {"btnCollection", true, {}, false, false},  // the second collection shows nothing
      {"btnMore", false, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    BarHost h;
    // This id comes back at the end of the more-apps address expected below.
    controller::CPManager::getInstance()->appId = "42";
    h.bar->setAsGame(c.game);
    // Done after setAsGame, so that choosing the layout cannot undo it.
    h.bar->getChildByName(c.button)->setVisible(true);  // home, collection and more never show by themselves
    // The std::string makes this compare text; two plain char pointers would compare addresses.
    const bool collection = c.button == std::string("btnCollection");
    if (collection) std::dynamic_pointer_cast<rt::MovieClip>(h.child(c.button))->gotoAndStop(2);  // lit by a medal
    h.tap(c.button);
    EXPECT_EQ(h.heard, c.heard);
    EXPECT_EQ(h.clicked(), c.clicks);
    // Stays empty for the buttons that open nothing, so the comparison below also catches a page
    // opened by mistake.
    std::vector<std::string> opened;
    if (c.opensMoreApps)
      opened.push_back(core::env().settings->getString("endpoints.makerSite") +
                       "/appresource/pages/moreapps.html#id=42");
    EXPECT_EQ(h.g.opened, opened);
    if (collection) {
      // The clip was set to frame 2 before the tap, so frame 1 here shows that the tap put the
      // light out.
      EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(h.child(c.button))->currentFrame(), 1);
    }
  }
}

TEST(ButtonBarTest, TheRateButtonLogsAndOpensTheReviewPage) {
  BarHost h({.platform = "android"});
  // The expected link carries the package name; the number passed beside it does not appear there.
  controller::RateController::getInstance()->init(3000000001, "com.example.museum");
  h.bar->setAsGame(false);
  // Capturing starts after the set-up, so the counts below cover the tap alone.
  gametest::TraceCapture trace;
  h.tap("btnRate");
  EXPECT_EQ(servicetest::storeLinksOpened(trace),
            std::vector<std::string>{"market://details?id=com.example.museum&showAllReviews=true"});
  EXPECT_EQ(trace.countContaining("[LOG]去评价"), 1u);
  EXPECT_FALSE(controller::RateController::getInstance()->isRated()) << "the prompt's answer is not touched";
}

TEST(ButtonBarTest, HiddenButtonsTakeNoTaps) {
  BarHost h;
  h.bar->setAsGame(false);
  // A hidden button still has bounds, so the taps land exactly where it would be if it were shown.
  for (const char* hidden : {"btnBack", "btnMap"}) {
    SCOPED_TRACE(hidden);
    auto c = h.child(hidden);
    const rt::Rectangle r = c->getBounds(&h.g.host.stage());
    h.tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  // The game layout hides rate and privacy, so the same bar now serves for the other two buttons.
  h.bar->setAsGame(true);
  h.tap("btnRate");
  h.tap("btnPrivacy");
  // The three checks cover all four taps together: back would send an event and click, map would
  // click, and privacy would open a page.
  EXPECT_TRUE(h.heard.empty());
  EXPECT_FALSE(h.clicked());
  EXPECT_TRUE(h.g.opened.empty());
}

// Pictures of the bar alone in both layouts, for the eye.
TEST(ButtonBarTest, PicturesOfBothLayouts) {
  BarHost h;
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  // The temporary path behind c_str() lives until the end of this whole expression, long enough
  // for its text to be copied.
  const std::filesystem::path out =
      std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "buttonbar-shots";
  std::filesystem::create_directories(out);
  auto shoot = [&](const char* name) {
    // Every picture starts from the same fill, so a pixel that differs between two of them comes
    // from what the stage drew.
    auto frame = std::make_unique<rt::BitmapData>(1920, 1080, 0xFF6F8FA8);
    rt::Renderer::shared().renderFrame(h.g.host.stage(), *frame);
    EXPECT_TRUE(frame->writePng((out / name).string()));
    return frame;
  };
  h.bar->setAsGame(false);
  auto title = shoot("buttonbar_title.png");
  h.bar->hideBack(false);
  h.bar->setAsGame(true);
  h.bar->hideBack(false);
  auto hall = shoot("buttonbar_hall.png");
  // After this call the middle of btnBack is expected to look as it does on the title, where no
  // back button is drawn.
  h.bar->showBack(true);
  auto select = shoot("buttonbar_select.png");
  auto centre = [&](const char* name) {
    const rt::Rectangle r = h.child(name)->getBounds(&h.g.host.stage());
    return rt::Point{r.x + r.width / 2, r.y + r.height / 2};
  };
  // Measured once, in the last layout, and used on all three pictures. That holds only while a
  // change of layout shows or hides buttons without moving them.
  const rt::Point rate = centre("btnRate"), back = centre("btnBack");
  EXPECT_NE(title->getPixel32(int(rate.x), int(rate.y)), hall->getPixel32(int(rate.x), int(rate.y)))
      << "rate drawn on the title only";
  EXPECT_NE(title->getPixel32(int(back.x), int(back.y)), hall->getPixel32(int(back.x), int(back.y)))
      << "back drawn in a hall only";
  EXPECT_EQ(title->getPixel32(int(back.x), int(back.y)), select->getPixel32(int(back.x), int(back.y)));
}

}  // namespace
