#include <gtest/gtest.h>

#include "game/ShellSupport.h"
#include "game/controller/AdmobController.h"
#include "game/xtens/admob/NexoAdmob.h"

namespace {

using controller::AdmobController;

// The music's level on the title when nothing silences it.
constexpr double HEARD = 0.8 * 0.8;

// The whole game on a phone whose ad service shows ads: the splash completes at once, an app-open ad and an
// interstitial are always ready, and the native side reports what the test posts.
struct PhoneWithAds {
  explicit PhoneWithAds(const char* platform)
      : s(gametest::GameOptions{.platform = platform}),
        log(std::make_shared<std::vector<std::string>>()),
        ads(shelltest::installRecording(xtens::admob::EXTENSION_ID, "ads", log)) {
    ads->answers["isOpenAdReady"] = true;
    ads->answers["isInterstitialReady"] = true;
    // A real trip to the background, as the Android side tells it apart from an ad screen covering the game.
    ads->answers["isInBackground"] = true;
    ads->onCall = [this](const std::string& function, const std::vector<nlohmann::json>&) {
      if (function == "showSplash") native("AD|SplashComplete");
    };
  }
  void native(const std::string& level) { ads->postStatus("LOGGING", level); }
  // Away and back; the app-open ad follows 100 ms after the return.
  void roundTripToTheBackground() {
    s.setActive(false);
    s.setActive(true);
    s.g.host.stepFor(200);
  }

  shelltest::Shell s;
  std::shared_ptr<std::vector<std::string>> log;
  std::shared_ptr<shelltest::RecordingExtension> ads;
};

class AdMute : public testing::TestWithParam<const char*> {};

TEST_P(AdMute, AnAppOpenAdsSilenceEndsWhenItIsDismissedWhateverItsType) {
  for (const char* type : {"AppOpen", "OpenAd", ""}) {
    SCOPED_TRACE(type);
    PhoneWithAds p(GetParam());
    ASSERT_TRUE(p.s.startToTitle());
    EXPECT_DOUBLE_EQ(p.s.musicVolume(), HEARD);

    p.roundTripToTheBackground();
    ASSERT_EQ(p.ads->count("showOpenAd"), 1u);
    EXPECT_DOUBLE_EQ(p.s.musicVolume(), 0) << "silent under the open ad";

    p.native(std::string("AD|Dismissed|") + type + "|");
    p.s.g.host.step();
    EXPECT_DOUBLE_EQ(p.s.musicVolume(), HEARD);
  }
}

TEST_P(AdMute, AnActivationWithNoAdOpenEndsAnAdsSilence) {
  // The native side closes the app-open ad and says nothing; the game comes back to the front.
  PhoneWithAds p(GetParam());
  ASSERT_TRUE(p.s.startToTitle());
  p.roundTripToTheBackground();
  ASSERT_EQ(p.ads->count("showOpenAd"), 1u);
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), 0);
  p.ads->answers["isInBackground"] = false;  // the ad screen only covered the game
  p.s.setActive(false);
  p.s.setActive(true);
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), HEARD);
}

TEST_P(AdMute, AnInterstitialKeepsTheSilenceThroughAnActivationUntilItIsDismissed) {
  PhoneWithAds p(GetParam());
  ASSERT_TRUE(p.s.startToTitle());
  AdmobController::getInstance()->showInter();
  ASSERT_EQ(p.ads->count("showInterstitial"), 1u);
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), 0);

  p.ads->answers["isInBackground"] = false;
  p.s.setActive(false);
  p.s.setActive(true);
  p.s.g.host.stepFor(200);
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), 0) << "the interstitial is still open";
  EXPECT_EQ(p.ads->count("showOpenAd"), 0u);

  p.native("AD|Dismissed|Interstitial|inter1");
  p.s.g.host.step();
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), HEARD);
}

TEST_P(AdMute, TheWindowsSilenceAndTheAdsAreApart) {
  // Going to the background under an interstitial: coming back lifts the window's silence, not the ad's.
  PhoneWithAds p(GetParam());
  ASSERT_TRUE(p.s.startToTitle());
  AdmobController::getInstance()->showInter();
  p.s.setActive(false);
  p.native("AD|Dismissed|Interstitial|inter1");
  p.s.g.host.step();
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), 0) << "still in the background";
  p.s.setActive(true);
  EXPECT_DOUBLE_EQ(p.s.musicVolume(), HEARD);
}

INSTANTIATE_TEST_SUITE_P(Phones, AdMute, testing::Values("ios", "android"));

}  // namespace
