#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/events/Messages.h"
#include "game/ui/SelectFixture.h"
#include "game/vo/RewardData.h"

using selecttest::INTRO_MS;
using selecttest::SelectHost;

namespace {

constexpr double FRAME_MS = 1000.0 / 24;

// The hall button (1..7) that is in a pulse now, or 0.
int pulsing(const SelectHost& h) {
  for (int n = 1; n <= 7; ++n)
    if (h.child("b" + std::to_string(n))->scaleX() < 1) return n;
  return 0;
}

}  // namespace

// Every one of the 5040 orders comes from exactly one run of random answers: the shuffle is uniform.
TEST(SelectPageTest, ShuffleReachesEveryOrderOfTheSevenHallsOnce) {
  std::set<std::array<int, 7>> seen;
  for (int code = 0; code < 5040; ++code) {
    int rest = code;
    std::array<int, 7> values{1, 2, 3, 4, 5, 6, 7};
    ui::SelectPage::shuffle(values, [&rest](int n) {
      const int pick = rest % n;
      rest /= n;
      return pick;
    });
    seen.insert(values);
  }
  EXPECT_EQ(seen.size(), 5040u);
}

TEST(SelectPageTest, FirstStartPopsTheButtonsInOneAfterAnotherWithSmoke) {
  SelectHost h;
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(h.child("b" + std::to_string(n))->scaleX(), 0) << n;
  h.page->onStart();
  h.waitUntil(4600);
  // One smoke per button, at the button's stage point, as its growth begins 0.5 s after the one before.
  ASSERT_EQ(h.count(events::msg::SHOW_SMOKE), 9);
  for (int n = 1; n <= 9; ++n) {
    const auto& smoke = h.sent[n - 1];
    EXPECT_NEAR(smoke.atMs - h.startMs, (n - 1) * 500, FRAME_MS + 1) << n;
    const auto pt = smoke.data.point("pt");
    const auto expected = h.child("b" + std::to_string(n))->localToGlobal({0, 0});
    EXPECT_NEAR(pt.x, expected.x, 1e-6) << n;
    EXPECT_NEAR(pt.y, expected.y, 1e-6) << n;
  }
  h.waitUntil(5100);
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(h.child("b" + std::to_string(n))->scaleX(), 1, 1e-9) << n;
}

TEST(SelectPageTest, MascotReadsTheIntroUnderLowMusicAndTapsWhileItTalksDoNothing) {
  SelectHost h;
  const double normal = h.music();
  h.page->onStart();
  h.s.g.host.step();
  EXPECT_EQ(h.rabbitFrame(), 2);
  EXPECT_TRUE(h.voicePlaying("FX_READ_INTRO_EN"));
  EXPECT_NEAR(h.music(), normal * 0.1 / 0.8, 1e-9);
  h.waitUntil(1000);
  h.tapChild("rabbit");  // talking: no restart, so the voice still ends on time
  h.waitUntil(INTRO_MS + 3 * FRAME_MS);
  EXPECT_EQ(h.rabbitFrame(), 1);
  EXPECT_NEAR(h.music(), normal, 1e-9);
  h.tapChild("rabbit");
  EXPECT_EQ(h.rabbitFrame(), 2);
  EXPECT_TRUE(h.voicePlaying("FX_READ_INTRO_EN"));
}

TEST(SelectPageTest, PulsesStartSevenSecondsInAndEachCycleOfSevenPulsesEveryHallOnce) {
  SelectHost h;
  h.page->onStart();
  // Frame by frame: when each pulse begins and ends, and which button it moves.
  std::vector<double> begins, ends;
  std::vector<int> order;
  int was = ui::SelectPage::STATE_WAIT;
  while (ends.size() < 14 && h.sinceStart() < 60000) {
    h.s.g.host.step();
    const int now = h.page->state();
    if (now != was && now == ui::SelectPage::STATE_ANI) begins.push_back(h.sinceStart());
    if (now != was && now == ui::SelectPage::STATE_WAIT) ends.push_back(h.sinceStart());
    if (now == ui::SelectPage::STATE_ANI && order.size() < begins.size()) {
      h.s.g.host.step(3);  // under way: the button has left scale 1
      order.push_back(pulsing(h));
    }
    was = now;
  }
  ASSERT_EQ(ends.size(), 14u);
  EXPECT_NEAR(begins[0], 7000, 2 * FRAME_MS);
  for (std::size_t k = 0; k < ends.size(); ++k) {
    EXPECT_NEAR(ends[k] - begins[k], 1000, 2 * FRAME_MS) << k;
    if (k > 0) {
      EXPECT_NEAR(begins[k] - ends[k - 1], 2000, 2 * FRAME_MS) << k;
    }
  }
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::vector<int> one(order.begin() + 7 * cycle, order.begin() + 7 * cycle + 7);
    std::sort(one.begin(), one.end());
    EXPECT_EQ(one, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "cycle " << cycle;
  }
}

TEST(SelectPageTest, OffTheDisplayThePulseTickWaits) {
  SelectHost h;
  h.page->onStart();
  h.waitUntil(5500);
  h.layer->removeChild(h.page);
  const double left = h.page->times();
  h.waitUntil(12000);
  EXPECT_EQ(h.page->times(), left);
  EXPECT_EQ(h.page->state(), ui::SelectPage::STATE_WAIT);
}

struct ButtonCase {
  int button;
  bool selects;
};

class SelectPageButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// A tap cuts the mascot off and gives the music back before anything else happens; only hall buttons select.
TEST_P(SelectPageButtonTest, TapCutsTheVoiceAndOnlyHallButtonsSelect) {
  const auto c = GetParam();
  SelectHost h;
  const double normal = h.music();
  auto sound = controller::sound::SoundCtrller::getInstance();
  double musicAtSelect = -1;
  bool talkingAtSelect = true;
  h.layer->addEventListener(events::msg::SELECT_BOOK, [&](rt::Event&) {
    musicAtSelect = sound->bgVolume();
    talkingAtSelect = h.page->isTalking();
  });
  h.page->onStart();
  h.waitUntil(4600);  // every button has grown; the intro is still on
  ASSERT_TRUE(h.page->isTalking());
  h.tapChild("b" + std::to_string(c.button));
  EXPECT_FALSE(h.page->isTalking());
  EXPECT_FALSE(h.voicePlaying("FX_READ_INTRO_EN"));
  EXPECT_NEAR(h.music(), normal, 1e-9);
  if (c.selects) {
    ASSERT_EQ(h.count(events::msg::SELECT_BOOK), 1);
    EXPECT_EQ(h.sent.back().data.number("idx"), c.button);
    EXPECT_NEAR(musicAtSelect, normal, 1e-9);
    EXPECT_FALSE(talkingAtSelect);
  } else {
    EXPECT_EQ(h.count(events::msg::SELECT_BOOK), 0);
    EXPECT_TRUE(h.voicePlaying("FX_CS_EN"));
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SelectPageButtonTest,
                         ::testing::Values(ButtonCase{1, true}, ButtonCase{4, true}, ButtonCase{7, true},
                                           ButtonCase{8, false}, ButtonCase{9, false}));

TEST(SelectPageTest, BackStopsThePulsesAndTheNextStartResumesThemWithoutPopInOrVoice) {
  SelectHost h;
  h.page->onStart();
  h.waitUntil(5500);
  h.tapChild("btnBack");
  ASSERT_EQ(h.count(events::msg::BACK_2_MAIN), 1);
  EXPECT_FALSE(h.page->isTalking());
  const double left = h.page->times();
  h.waitUntil(9000);
  EXPECT_EQ(h.page->times(), left);  // no tick any more
  EXPECT_EQ(pulsing(h), 0);

  const std::size_t before = h.sent.size();
  h.page->onStart();
  h.page->onStart();  // a second registration is not doubled: the rest still lasts its full time
  h.s.g.host.step();
  EXPECT_FALSE(h.page->isTalking());
  EXPECT_FALSE(h.voicePlaying("FX_READ_INTRO_EN"));
  EXPECT_EQ(h.sent.size(), before);  // no smoke: the buttons stay grown
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(h.child("b" + std::to_string(n))->scaleX(), 1, 1e-9) << n;
  const double resumed = h.sinceStart();
  h.waitUntil(resumed + left - 3 * FRAME_MS);
  EXPECT_EQ(h.page->state(), ui::SelectPage::STATE_WAIT);
  h.waitUntil(resumed + left + 250);
  EXPECT_EQ(h.page->state(), ui::SelectPage::STATE_ANI);
  EXPECT_NE(pulsing(h), 0);
}

TEST(SelectPageTest, LampTogglesOnEachPress) {
  SelectHost h;
  for (int expected : {2, 1, 2}) {
    h.tapChild("lamp");
    EXPECT_EQ(h.child("lamp")->currentFrame(), expected);
  }
}

struct LayoutCase {
  int width, height;
};

class SelectPageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The back button keeps 90 design px from the screen's real top-right corner, outside the design area when the
// screen is wider or taller than 16:9.
TEST_P(SelectPageLayoutTest, BackButtonSitsInTheRealCorner) {
  const auto c = GetParam();
  SelectHost h(c.width, c.height);
  h.page->doLayout();
  const double scale = controller::ScreenSolution::getInstance()->scale;
  const auto onScreen = h.child("btnBack")->localToGlobal({0, 0});
  EXPECT_NEAR(onScreen.x, c.width - 90 * scale, 1e-6);
  EXPECT_NEAR(onScreen.y, 90 * scale, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectPageLayoutTest,
                         ::testing::Values(LayoutCase{1920, 1080}, LayoutCase{2436, 1125}, LayoutCase{2048, 1536},
                                           LayoutCase{1280, 720}));

TEST(SelectPageTest, AWonMedalLightsTheMedalButtonAndOpeningThePageSwitchesItOff) {
  SelectHost h;
  gametest::TraceCapture trace;
  auto lights = h.page->getChildByNameAs<rt::DisplayObjectContainer>("badgesBtn")->getChildByName("lights");
  EXPECT_FALSE(lights->visible());
  h.page->onStart();
  h.waitUntil(5000);
  for (int none : {0, 28}) vo::RewardData::getInstance()->onGot(none);
  EXPECT_FALSE(lights->visible()) << "no such medal";
  vo::RewardData::getInstance()->onGot(5);
  EXPECT_TRUE(lights->visible());
  h.tapChild("badgesBtn");
  EXPECT_FALSE(lights->visible());
  auto medals = h.page->medalPage();
  ASSERT_NE(medals, nullptr);
  EXPECT_EQ(h.page->getChildAt(h.page->numChildren() - 1), medals);  // on top of the page
  EXPECT_TRUE(h.voicePlaying("FX_REWARD_EN"));
  EXPECT_EQ(trace.countContaining("[LOG]我的奖章"), 1u);
  EXPECT_EQ(medals->item(5)->currentFrame(), 1);
  EXPECT_EQ(medals->item(6)->currentFrame(), 2);
}
