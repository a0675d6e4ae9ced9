#include <gtest/gtest.h>

#include <map>

#include "TestSupport.h"
#include "platform/Device.h"
#include "platform/Settings.h"

using platform::Settings;
using testing_support::freshDir;
using testing_support::writeFile;

namespace {
Settings::EnvLookup envOf(std::map<std::string, std::string> vars) {
  auto shared = std::make_shared<std::map<std::string, std::string>>(std::move(vars));
  return [shared](const char* name) -> const char* {
    auto it = shared->find(name);
    return it == shared->end() ? nullptr : it->second.c_str();
  };
}
}  // namespace

TEST(Settings, ShippedFileHoldsTheBuildConstants) {
  auto s = Settings::load({.contentRoot = MUSEUM_CONTENT_DIR, .userFile = "/nonexistent", .env = envOf({})});
  EXPECT_EQ(s.getString("app.storeId").size(), 10u);  // text, ten digits
  EXPECT_EQ(s.getNumber("app.frameRate"), 24);
  EXPECT_EQ(s.getStringList("network.probeSites").size(), 3u);
  for (auto* key : {"app.id", "app.versionNumber", "ads.ios.inter", "ads.android.video", "ads.android.splashId",
                    "endpoints.makerService", "endpoints.storeLookup", "endpoints.makerSite", "paths.privacyEn",
                    "paths.privacyZh", "paths.storeStatus", "paths.crossPromo", "paths.storeLookup"})
    EXPECT_FALSE(s.getString(key).empty()) << key;
  EXPECT_EQ(s.getString("analytics.androidKey"), "");  // no secret ships
}

TEST(Settings, LaterSourcesOverrideEarlierOnes) {
  auto dir = freshDir("settings");
  writeFile(dir / "content" / "settings.json",
            R"({"app": {"storeId": "0123456789", "frameRate": 24, "name": "A"},
                "network": {"probeSites": ["https://a.example/"], "probeIntervalMs": 3000}})");
  writeFile(dir / "config" / "fernvale-atrium" / "settings.json",
            R"({"app": {"name": "B"}, "device": {"platform": "ios"}})");
  writeFile(dir / "run.json",
            R"({"network": {"probeSites": ["http://127.0.0.1:5000/probe/1"]}, "app": {"name": "C"}})");
  auto s = Settings::load({.contentRoot = dir / "content",
                           .args = {"museum", "--set", "app.storeId=0987654321", "--set=app.frameRate=30", "--set",
                                    "device.language=zh-TW", "--headless", "--set", "broken"},
                           .env = envOf({{"XDG_CONFIG_HOME", (dir / "config").string()},
                                         {"MUSEUM_SETTINGS", (dir / "run.json").string()}})});
  EXPECT_EQ(s.getString("app.name"), "C");                  // the run file beats the user file
  EXPECT_EQ(s.getString("device.platform"), "ios");         // the user file adds keys
  EXPECT_EQ(s.getNumber("network.probeIntervalMs"), 3000);  // merged, not replaced
  EXPECT_EQ(s.getStringList("network.probeSites"), std::vector<std::string>{"http://127.0.0.1:5000/probe/1"});
  EXPECT_EQ(s.getString("app.storeId"), "0987654321");  // stays text, leading zero kept
  EXPECT_EQ(s.getNumber("app.frameRate"), 30);          // numbers stay numbers
  EXPECT_EQ(s.getString("device.language"), "zh-TW");
}

TEST(Settings, BrokenFilesAreSkipped) {
  auto dir = freshDir("settings-broken");
  writeFile(dir / "settings.json", "{ not json");
  writeFile(dir / "run.json", "[1,2]");
  testing_support::TraceCapture traces;
  auto s = Settings::load({.contentRoot = dir, .env = envOf({{"MUSEUM_SETTINGS", (dir / "run.json").string()}})});
  EXPECT_EQ(s.getString("app.id", "none"), "none");
  EXPECT_GE(traces.countContaining("[platform.Settings]"), 2u);
}

TEST(JsonReader, WrongTypesAndMissingKeysGiveDefaults) {
  auto j =
      platform::JsonReader::parse(R"({"s": "text", "n": 5, "f": 2.5, "b": true, "list": [1, "two"], "o": {"k": 1}})");
  EXPECT_EQ(j.getString("n", "d"), "d");
  EXPECT_EQ(j.getInt("s", -1), -1);
  EXPECT_EQ(j.getInt("f", -1), -1);
  EXPECT_EQ(j.getInt("n"), 5);
  EXPECT_FALSE(j.getBool("n"));
  EXPECT_EQ(j["missing"]["deeper"].at(3).asString("d"), "d");
  EXPECT_EQ(j["list"].at(9).asNumber(7), 7);
  EXPECT_EQ(j["list"].asStringList(), std::vector<std::string>{"two"});
  EXPECT_EQ(j.path("o.k").asInt(), 1);
  EXPECT_EQ(j["s"]["k"].size(), 0u);
  std::string error;
  EXPECT_TRUE(platform::JsonReader::parse("{\"a\":", &error).isNull());
  EXPECT_FALSE(error.empty());
}

TEST(DeviceInfo, LanguageTagsFromTheLocale) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string tag;
  } cases[] = {
      {{{"LANG", "zh_CN.UTF-8"}}, "zh-CN"},
      {{{"LANG", "zh_TW.UTF-8"}}, "zh-TW"},
      {{{"LANG", "zh_HK.UTF-8"}}, "zh-HK"},
      {{{"LANG", "en_US.UTF-8"}}, "en-US"},
      {{{"LANG", "de_DE@euro"}}, "de-DE"},
      {{{"LANG", "C.UTF-8"}}, "en-US"},
      {{}, "en-US"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, "zh-CN"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_TW"}}, "zh-TW"},
  };
  for (auto& c : cases) EXPECT_EQ(platform::systemLanguage(envOf(c.env)), c.tag);
}

TEST(DeviceInfo, SettingsCanPlayAPhone) {
  struct Case {
    std::string platform;
    bool iosTest, androidTest;  // what the game's platform tests read from the strings
  } cases[] = {{"", false, false}, {"ios", true, false}, {"android", false, true}};
  for (auto& c : cases) {
    Settings s;
    s.set("device.platform", c.platform);
    s.set("device.language", "zh-HK");
    auto d = platform::DeviceInfo::detect(s, 96, false, envOf({{"LANG", "en_US.UTF-8"}}));
    bool ios = d.manufacturer.find("iOS") != std::string::npos && d.os.find("x86_64") == std::string::npos &&
               d.os.find("i386") == std::string::npos;
    EXPECT_EQ(ios, c.iosTest) << c.platform;
    EXPECT_EQ(d.manufacturer.find("Android") != std::string::npos, c.androidTest) << c.platform;
    EXPECT_EQ(d.language, "zh-HK");
  }
}

TEST(ApplicationDescriptor, TextCarriesTheVersionForSimpleReaders) {
  platform::ApplicationDescriptor d("com.brightkilnworks.fernvaleatrium", "1.2", "Fernvale <Atrium>");
  auto text = d.text();
  EXPECT_NE(text.find("<versionNumber>1.2</versionNumber>"), std::string::npos);
  EXPECT_NE(text.find("<id>com.brightkilnworks.fernvaleatrium</id>"), std::string::npos);
  EXPECT_EQ(text.find("<Atrium>"), std::string::npos);
}
