// Going into a hall and back out through the curtain, on a phone with an ad service and a rating dialog: what
// each leave asks of the ad service and the analytics, where the rating prompt holds the curtain back, each
// hall's music, and the order of the curtain's steps frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameScreenFixture.h"
#include "game/controller/AdmobController.h"
#include "game/controller/RateController.h"
#include "game/controller/ServicesSupport.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/SelectPage.h"
#include "game/ui/ZhuanChang.h"
#include "game/xtens/admob/NexoAdmob.h"

namespace {

using screentest::ScreenHost;

std::string musicNow() {
  auto music = controller::sound::SoundCtrller::getInstance()->music();
  return music ? music->soundId() : std::string();
}

// The game screen on an iPhone whose ad service always has an interstitial ready, with a rating dialog the test
// answers.
struct PhoneScreen {
  PhoneScreen() : h(true, phone()), ads(servicetest::installExtension(xtens::admob::EXTENSION_ID)) {
    ads->answers["isInterstitialReady"] = true;
    controller::AdmobController::getInstance()->init();
    dialog = std::make_shared<platform::ScriptedAlertDialog>();
    core::env().alerts->install(platform::NATIVE_ALERT, dialog);
    controller::RateController::getInstance()->init(3000000001, core::env().settings->getString("app.id"));
  }
  static gametest::GameOptions phone() {
    gametest::GameOptions o;
    o.platform = "ios";
    return o;
  }
  std::size_t interstitials() const { return ads->callsOf("showInterstitial").size(); }
  // The analytics events of leaving halls: the exits and any timed stay.
  std::vector<std::string> leaveEvents() const {
    std::vector<std::string> names;
    for (const auto& c : ads->callsOf("logEvent")) {
      const std::string name = c.args.empty() ? std::string() : c.args[0].get<std::string>();
      if (name.find("退出") != std::string::npos || name.find("时长") != std::string::npos) names.push_back(name);
    }
    return names;
  }
  bool curtainRunning() const { return h.app->curtainLayer()->visible() && h.app->curtain()->ani()->alpha() > 0; }

  ScreenHost h;
  std::shared_ptr<servicetest::FakeExtension> ads;
  std::shared_ptr<platform::ScriptedAlertDialog> dialog;
};

TEST(GameScreenLeaveTest, EveryLeaveAsksForAnAdAndOnlyTheSecondWaitsForTheRatingPrompt) {
  PhoneScreen p;
  auto& h = p.h;
  struct Visit {
    int idx;
    const char* key;
    const char* music;
    const char* exit;
    bool prompt;
  };
  const Visit visits[] = {{1, "ShiQian", "BG_SHI_QIAN", "史前退出", false},
                          {2, "ShiQi", "BG_SHI_QI", "石器退出", true},
                          {3, "GuWenMing", "BG_GU_WEN_MING", "古文明退出", false},
                          {2, "ShiQi", "BG_SHI_QI", "石器退出", false}};
  std::vector<std::string> exits;
  for (const auto& v : visits) {
    SCOPED_TRACE(v.key);
    h.enter(v.idx);
    ASSERT_EQ(h.app->storeName(), v.key);
    EXPECT_EQ(musicNow(), v.music);
    const std::size_t ads = p.interstitials();
    h.app->back2Hall();
    exits.push_back(v.exit);
    EXPECT_EQ(p.leaveEvents(), exits) << "the exit is logged at the press; no stay was timed";
    if (v.prompt) {
      ASSERT_EQ(p.dialog->pendingCount(), 1u);
      // The curtain waits for the answer, however long it takes; a hall choice and a second back are ignored.
      h.g.host.stepFor(3000);
      h.selectBook(5);
      h.app->back2Hall();
      h.g.host.stepFor(1000);
      EXPECT_FALSE(p.curtainRunning());
      EXPECT_EQ(h.app->storeName(), v.key);
      EXPECT_EQ(h.app->roomCount(), 2);
      EXPECT_EQ(p.dialog->pendingCount(), 1u);
      EXPECT_EQ(p.interstitials(), ads) << "the ad comes with the curtain, after the answer";
      EXPECT_EQ(p.leaveEvents(), exits);
      ASSERT_TRUE(p.dialog->pressCancel());
    } else {
      EXPECT_EQ(p.dialog->pendingCount(), 0u);
    }
    h.g.host.step();
    EXPECT_TRUE(p.curtainRunning());
    EXPECT_EQ(p.interstitials(), ads + 1);
    h.settle();
    EXPECT_EQ(h.app->storeName(), "");
    EXPECT_EQ(h.app->selectPage()->parent(), h.app->selectLayer());
    EXPECT_EQ(musicNow(), "BG_START");
  }
  EXPECT_EQ(h.app->roomCount(), 4);
}

// What the screen shows at the end of one frame of a transition.
struct Shown {
  bool curtain;    // the curtain layer
  double alpha;    // the curtain's cover
  int frame;       // the curtain's frame
  bool page;       // the selection page on the display
  bool hall;       // a hall on the display
  bool back, map;  // the bar's buttons
};

// `hall`: the hall being left, or null for the hall on show.
Shown shownNow(const ScreenHost& h, std::shared_ptr<ui::base::Store> hall) {
  if (!hall) hall = h.app->curStore();
  auto bar = ui::CrossPromo::getInstance();
  auto curtain = h.app->curtain();
  return {h.app->curtainLayer()->visible() && curtain->visible(),
          curtain->ani()->alpha(),
          curtain->ani()->currentFrame(),
          h.app->selectPage()->stage() != nullptr,
          hall && hall->stage() != nullptr,
          bar->getChildByName("btnBack")->visible(),
          bar->getChildByName("btnMap")->visible()};
}

// Runs a transition frame by frame from its first call, and checks its steps in order: the cover fades in over
// what was shown, the swap happens under the full cover, the cover opens on the target, and only then does the
// curtain go and the bar show the target's button.
void checkTransition(ScreenHost& h, const std::shared_ptr<ui::base::Store>& hall, bool toHall,
                     const std::function<void()>& start) {
  start();
  std::vector<Shown> frames{shownNow(h, hall)};
  for (int i = 0; i < 200 && h.app->inTransition(); ++i) {
    h.g.host.step();
    frames.push_back(shownNow(h, hall));
  }
  ASSERT_FALSE(h.app->inTransition());
  auto target = [toHall](const Shown& s) { return toHall ? s.hall && !s.page : s.page && !s.hall; };
  std::size_t k = 0;
  // Closing: the cover fades in from transparent; what was shown stays; no button to leave by.
  EXPECT_EQ(frames[0].alpha, 0);
  for (; k < frames.size() && !target(frames[k]); ++k) {
    SCOPED_TRACE("closing, frame " + std::to_string(k));
    EXPECT_TRUE(frames[k].curtain);
    EXPECT_EQ(frames[k].frame, 1);
    EXPECT_TRUE(toHall ? frames[k].page : frames[k].hall);
    EXPECT_FALSE(frames[k].back || frames[k].map);
    if (k > 0) {
      EXPECT_GE(frames[k].alpha, frames[k - 1].alpha);
    }
  }
  ASSERT_GT(k, 3u) << "the cover takes 0.3 s to close";
  ASSERT_LT(k, frames.size());
  EXPECT_LT(frames[k - 1].alpha, 1);
  EXPECT_EQ(frames[k].alpha, 1) << "the swap comes with the full cover";
  // Opening: the target under the cover's own frames.
  const std::size_t swap = k;
  for (; k + 1 < frames.size(); ++k) {
    SCOPED_TRACE("opening, frame " + std::to_string(k));
    EXPECT_TRUE(frames[k].curtain);
    EXPECT_TRUE(target(frames[k]));
    EXPECT_GE(frames[k].frame, 2);
    EXPECT_EQ(frames[k].alpha, 1);
    EXPECT_FALSE(frames[k].back || frames[k].map);
  }
  EXPECT_GT(k - swap, 3u) << "the cover opens over several frames";
  // Open: the curtain gone, the target's button shown.
  const Shown& last = frames.back();
  EXPECT_FALSE(last.curtain);
  EXPECT_TRUE(target(last));
  EXPECT_EQ(last.back, toHall);
  EXPECT_EQ(last.map, !toHall);
}

TEST(GameScreenLeaveTest, TheCurtainSwapsUnderItsFullCoverStepByStep) {
  ScreenHost h;
  auto bar = ui::CrossPromo::getInstance();
  bar->setAsGame(true);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    checkTransition(h, nullptr, true, [&] { h.selectBook(2); });
    auto hall = h.app->curStore();
    ASSERT_TRUE(hall);
    // (Without a rating dialog the second leave's prompt answers at once.)
    checkTransition(h, hall, false, [&] { h.app->back2Hall(); });
  }
}

}  // namespace
