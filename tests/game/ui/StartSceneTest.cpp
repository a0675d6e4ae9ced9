#include <gtest/gtest.h>

#include <filesystem>

#include "game/ShellSupport.h"
#include "game/controller/ServicesSupport.h"
#include "game/events/Messages.h"
#include "game/vo/GameData.h"
#include "platform/AlertDialog.h"
#include "support/Files.h"

namespace {

// One device launched again and again: each launch is a fresh run of the whole game on an iPhone, on the stores
// the launch before left behind, with an alert dialog the test answers.
class Device {
 public:
  struct Launch {
    explicit Launch(const std::filesystem::path& stores) : s(gametest::GameOptions{.platform = "ios"}) {
      dialog = std::make_shared<platform::ScriptedAlertDialog>();
      core::env().alerts->install(platform::NATIVE_ALERT, dialog);
      if (std::filesystem::exists(stores))
        std::filesystem::copy(stores, s.g.dataDir / "store", std::filesystem::copy_options::recursive);
    }
    // Waits on the title now shown until its play button works; the prompts open then.
    bool titleArmed() {
      auto title = s.title();
      return title && shelltest::stepUntil(s.g, [&] { return title->isArmed(); });
    }
    // From the title to the game screen and back to a new title.
    bool playAndComeBack() {
      if (!s.playToGame()) return false;
      rt::Event back(events::msg::BACK_2_MAIN, true);
      s.app->game()->dispatchEvent(back);
      return shelltest::stepUntil(s.g, [&] { return !s.app->isFading() && s.onTitle(); });
    }
    // Store links have no opener on the desktop: these are the ones it was handed.
    std::vector<std::string> storeLinksOpened() const { return servicetest::storeLinksOpened(s.trace); }
    shelltest::Shell s;
    std::shared_ptr<platform::ScriptedAlertDialog> dialog;
  };

  // The next launch; `play` runs while it lives, then its stores are kept for the one after.
  template <class F>
  void launch(F&& play) {
    {
      Launch l(stores_);
      play(l);
      std::filesystem::remove_all(stores_);
      std::filesystem::copy(l.s.g.dataDir / "store", stores_, std::filesystem::copy_options::recursive);
    }
    ++launches_;
  }
  // A launch that goes only as far as the game counting it.
  void launchBriefly() {
    launch([](Launch& l) {
      l.s.start();
      ASSERT_TRUE(shelltest::stepUntil(l.s.g, [] { return vo::GameData::playCount() > 0; }));
    });
  }
  int launches() const { return launches_; }

 private:
  std::filesystem::path stores_ = testing_support::tempDir("title-device") / "store";
  int launches_ = 0;
};

// The rating prompt belongs to the second launch: it opens on every title of that launch as the play button
// arms, and never on the first or the third. Answering "later" keeps it coming.
TEST(StartScene, TheRatingPromptOpensOnEveryTitleOfTheSecondLaunchOnly) {
  Device device;
  for (int launch = 1; launch <= 3; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    const std::size_t expected = launch == 2 ? 1 : 0;
    device.launch([&](Device::Launch& l) {
      ASSERT_TRUE(l.s.startToTitle());
      ASSERT_EQ(vo::GameData::playCount(), launch);
      l.s.g.host.step(20);
      EXPECT_EQ(l.dialog->pendingCount(), 0u) << "not while the title plays in";
      ASSERT_TRUE(l.titleArmed());
      l.s.g.host.step();
      EXPECT_EQ(l.dialog->pendingCount(), expected) << "the first title";
      if (expected) {
        EXPECT_TRUE(l.dialog->pressCancel());
      }
      l.s.g.host.step(24);
      EXPECT_EQ(l.dialog->pendingCount(), 0u) << "once per title";

      ASSERT_TRUE(l.playAndComeBack());
      ASSERT_TRUE(l.titleArmed());
      l.s.g.host.step();
      EXPECT_EQ(l.dialog->pendingCount(), expected) << "the title after a visit to the game";
      if (expected) {
        EXPECT_TRUE(l.dialog->pressCancel());
      }
      EXPECT_TRUE(l.storeLinksOpened().empty());
    });
  }
}

// The store id is ten digits, past what 32 bits hold: the rating link carries it whole.
TEST(StartScene, RatingNowOpensTheReviewPageOfTheWholeStoreId) {
  Device device;
  device.launchBriefly();
  device.launch([](Device::Launch& l) {
    ASSERT_EQ(core::env().settings->getString("app.storeId"), "3000000001");
    ASSERT_TRUE(l.s.startToTitle());
    ASSERT_TRUE(l.titleArmed());
    l.s.g.host.step();
    ASSERT_EQ(l.dialog->pendingCount(), 1u);
    EXPECT_TRUE(l.dialog->pressYes());
    auto links = l.storeLinksOpened();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].find("/id3000000001?"), std::string::npos) << links[0];
  });
}

}  // namespace
