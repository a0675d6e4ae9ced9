/*
 * Checks what the game works out when it launches: the languages chosen from the system locale,
 * the launch counter kept on disk, the platform tests, two counters and the table of edible items.
 * Most tests build a GameHost without content, adjust core::env(), and read the static getters
 * back. The counter tests go through relaunch(), which drops the singletons and opens a new
 * Storage over the same folder before GameData::init(), so a count can carry over only by way of
 * the JSON file. storeFile() reads that file directly, past the game's own store classes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/LangData.h"
#include "game/vo/OSInfo.h"

namespace {

using vo::GameData;

TEST(GameData, TextAndVoiceLanguagesFollowDifferentRules) {
  struct Case {
    const char* system;
    int lang;
    const char* voice;
  };
  // zh-HK tells the two rules apart: its text language is 1, as for en-US, while its voice is
  // still ZH. ZH-cn shows that letter case does not matter.
  const Case cases[] = {
      {"zh-CN", 2, "ZH"}, {"zh-TW", 3, "ZH"}, {"en-US", 1, "EN"}, {"zh-HK", 1, "ZH"}, {"ZH-cn", 2, "ZH"},
  };
  for (const auto& c : cases) {
    // The locale has to be in the host before init() runs, so each row gets its own host.
    gametest::GameHost g({.language = c.system, .loadContent = false});
    GameData::init();
    EXPECT_EQ(GameData::lang(), c.lang) << c.system;
    EXPECT_EQ(vo::LangData::getInstance()->langString, c.voice) << c.system;
    // LangData's lang follows the voice and not the text: zh-TW has text language 3 and zh-HK has
    // 1, yet both read 2 here.
    EXPECT_EQ(vo::LangData::getInstance()->lang, std::string(c.voice) == "ZH" ? 2 : 1) << c.system;
  }
}

nlohmann::json storeFile(const gametest::GameHost& g) {
  std::ifstream in(g.dataDir / "store" / (std::string(GameData::PLAY_COUNT_STORE) + ".json"));
  // The last argument turns parse exceptions off, so an absent or malformed file gives a discarded
  // value instead of a throw.
  return nlohmann::json::parse(in, nullptr, false);
}

// Each launch is a fresh game over the same storage folder.
void relaunch(gametest::GameHost& g) {
  core::Singletons::resetAll();
  // The new Storage must be in place before init(), so that the launch starts from what is on disk
  // and not from a store object of the launch before.
  core::env().storage = std::make_shared<platform::Storage>(g.dataDir / "store");
  GameData::init();
}

TEST(GameData, LaunchCounterIsWrittenAtOnce) {
  gametest::GameHost g({.loadContent = false});
  relaunch(g);
  EXPECT_EQ(GameData::playCount(), 1);
  // The file is read while the game is still up, so init() itself has to flush the count. The
  // version is the string "1", not a number.
  EXPECT_EQ(storeFile(g), (nlohmann::json{{"version", "1"}, {"count", 1}}));
  relaunch(g);
  EXPECT_EQ(GameData::playCount(), 2);
  EXPECT_EQ(storeFile(g)["count"], 2);
}

TEST(GameData, StoreWithoutVersionCountsAsFirstLaunch) {
  gametest::GameHost g({.loadContent = false});
  auto store = core::env().storage->open(GameData::PLAY_COUNT_STORE);
  store->set("count", 7);
  // Without the flush the 7 could stay in memory, and the relaunch would pass for the wrong
  // reason.
  store->flush();
  relaunch(g);
  EXPECT_EQ(GameData::playCount(), 1);
}

// Launch counts a corrupted or hand-edited store can hold: a value the count cannot go on from starts the
// count again at this launch, with one trace line.
TEST(GameData, StoredLaunchCountsAreRangeChecked) {
  // The count is raised by one in a signed 32-bit range. 2147483646 can still go to 2147483647;
  // from 2147483647 there is no next value, so the count restarts at 1 with a trace. A stored 0 is
  // a valid count and becomes 1 without one, which is why the traced column is needed beside
  // playCount.
  struct Case {
    const char* stored;  // the JSON of "count"
    int playCount;
    bool traced;
  } cases[] = {
      {"41", 42, false},        {"0", 1, false},    {"2147483646", 2147483647, false},
      {"2147483647", 1, true},  {"1e300", 1, true}, {"-1", 1, true},
      {"-2147483648", 1, true}, {"2.5", 1, true},   {"\"7\"", 1, true},
      {"null", 1, true},        {"[3]", 1, true},   {"18446744073709551615", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    gametest::GameHost g({.loadContent = false});
    testing_support::writeFile(g.dataDir / "store" / (std::string(GameData::PLAY_COUNT_STORE) + ".json"),
                               std::string("{\"version\": \"1\", \"count\": ") + c.stored + "}");
    // Opened before the relaunch, because the trace line is written during init().
    gametest::TraceCapture traces;
    relaunch(g);
    EXPECT_EQ(GameData::playCount(), c.playCount);
    // A restarted count also replaces the bad value on disk, so the next launch goes on from 1.
    EXPECT_EQ(storeFile(g)["count"], c.playCount);
    EXPECT_EQ(traces.countContaining("[vo.GameData] launch count"), c.traced ? 1u : 0u);
  }
}

TEST(GameData, PlatformTests) {
  struct Case {
    const char* manufacturer;
    const char* os;
    bool ios, android;
  };
  // An iPhone OS string that also names x86_64 or i386 is no iOS device, and it does not count as
  // Android either.
  const Case cases[] = {
      {"iOS device", "iPhone OS 16.4", true, false},
      {"iOS device", "iPhone OS 16.4 x86_64", false, false},  // a simulator
      {"iOS device", "iPhone OS 9.3 i386", false, false},
      {"Android Linux", "Linux 5.10", false, true},
      {"Desktop Linux", "Linux 6.1.0 x86_64", false, false},
  };
  for (const auto& c : cases) {
    gametest::GameHost g({.loadContent = false});
    core::env().device.manufacturer = c.manufacturer;
    core::env().device.os = c.os;
    EXPECT_EQ(GameData::isIOS(), c.ios) << c.os;
    EXPECT_EQ(vo::OSInfo::isIOS(), c.ios) << c.os;
    EXPECT_EQ(GameData::isAndroid(), c.android) << c.manufacturer;
  }
}

TEST(GameData, CountersWrapAround) {
  gametest::GameHost g({.loadContent = false});
  int calls = 0;
  std::vector<int> taps;
  // The tap count runs 1, 2, 0, 1, a cycle of three. Wrapping does not hold back the callback:
  // four taps and four switches give eight calls.
  for (int i = 0; i < 4; ++i) {
    GameData::onTapCount([&] { ++calls; });
    taps.push_back(GameData::tapCount());
  }
  EXPECT_EQ(taps, (std::vector<int>{1, 2, 0, 1}));
  for (int i = 0; i < 4; ++i) GameData::onSwitcherOn([&] { ++calls; });
  EXPECT_EQ(calls, 8);
}

TEST(Constant, EdibleItems) {
  struct Case {
    vo::ItemType id;
    bool eatable;
  };
  const Case cases[] = {
      {vo::ItemType::APPLE, true}, {vo::ItemType::KE_LE, true},   {vo::ItemType::APPLE_WITH_CROWN, true},
      {vo::ItemType::CAKE4, true}, {vo::ItemType::PERSON, false}, {vo::ItemType::CART, false},
      {vo::ItemType::BABY, false}, {vo::ItemType::NONE, false}};
  for (const auto& c : cases) EXPECT_EQ(vo::Constant::isEatable(c.id), c.eatable) << static_cast<int>(c.id);
}

}  // namespace
