/*
 * Checks how settings are merged from the shipped file, a user file, a run file and the command
 * line, and how bad input among them is refused. It also covers the JSON reader beneath them and
 * the device and application descriptions. The environment is passed in as a lookup function, so
 * results do not depend on the machine's own variables. Trace lines are captured to prove that a
 * refused value is reported as well as replaced.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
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
  // A user file that does not exist and an empty environment keep local settings out, so the
  // values read here are the shipped ones.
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
  // No userFile is passed to load in this test, so this file is found through XDG_CONFIG_HOME, in
  // the folder named after the application.
  writeFile(dir / "config" / "fernvale-atrium" / "settings.json",
            R"({"app": {"name": "B"}, "device": {"platform": "ios"}})");
  writeFile(dir / "run.json",
            R"({"network": {"probeSites": ["http://127.0.0.1:5000/probe/1"]}, "app": {"name": "C"}})");
  // Both spellings are covered, "--set key=value" and "--set=key=value". An unrelated option such
  // as --headless must be passed over, and "broken", which has no equals sign, must do no harm.
  auto s = Settings::load({.contentRoot = dir / "content",
                           .args = {"museum", "--set", "app.storeId=0987654321", "--set=app.frameRate=30", "--set",
                                    "device.language=zh-TW", "--headless", "--set", "broken"},
                           .env = envOf({{"XDG_CONFIG_HOME", (dir / "config").string()},
                                         {"MUSEUM_SETTINGS", (dir / "run.json").string()}})});
  EXPECT_EQ(s.getString("app.name"), "C");                  // the run file beats the user file
  EXPECT_EQ(s.getString("device.platform"), "ios");         // the user file adds keys
  EXPECT_EQ(s.getNumber("network.probeIntervalMs"), 3000);  // merged, not replaced
  // Objects merge key by key but lists are replaced whole: the run file's single address takes the
  // place of the shipped one and is not added to it.
  EXPECT_EQ(s.getStringList("network.probeSites"), std::vector<std::string>{"http://127.0.0.1:5000/probe/1"});
  EXPECT_EQ(s.getString("app.storeId"), "0987654321");  // stays text, leading zero kept
  EXPECT_EQ(s.getNumber("app.frameRate"), 30);          // numbers stay numbers
  EXPECT_EQ(s.getString("device.language"), "zh-TW");
}

TEST(Settings, BrokenFilesAreSkipped) {
  auto dir = freshDir("settings-broken");
  writeFile(dir / "settings.json", "{ not json");
  // This is valid JSON but not an object, so it fails for a different reason than the file that
  // cannot be parsed.
  writeFile(dir / "run.json", "[1,2]");
  testing_support::TraceCapture traces;
  auto s = Settings::load({.contentRoot = dir, .env = envOf({{"MUSEUM_SETTINGS", (dir / "run.json").string()}})});
  EXPECT_EQ(s.getString("app.id", "none"), "none");
  // One line at least is expected for each of the two bad files.
  EXPECT_GE(traces.countContaining("[platform.Settings]"), 2u);
}

TEST(JsonReader, WrongTypesAndMissingKeysGiveDefaults) {
  auto j =
      platform::JsonReader::parse(R"({"s": "text", "n": 5, "f": 2.5, "b": true, "list": [1, "two"], "o": {"k": 1}})");
  // The getters do not convert between types: a number read as text gives the caller's default,
  // not "5".
  EXPECT_EQ(j.getString("n", "d"), "d");
  EXPECT_EQ(j.getInt("s", -1), -1);
  // A fraction is not cut down to fit: 2.5 read as an integer gives -1, not 2.
  EXPECT_EQ(j.getInt("f", -1), -1);
  EXPECT_EQ(j.getInt("n"), 5);
  EXPECT_FALSE(j.getBool("n"));
  // A missing key yields an empty reader instead of failing, so a chain of lookups needs no checks
  // until the final default.
  EXPECT_EQ(j["missing"]["deeper"].at(3).asString("d"), "d");
  EXPECT_EQ(j["list"].at(9).asNumber(7), 7);
  // Elements of the wrong type are dropped one by one, so [1, "two"] keeps "two".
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
  // LC_ALL and LC_MESSAGES each win over LANG. The encoding after the dot and the modifier after
  // the at sign are cut off and the underscore becomes a hyphen, so "de_DE@euro" gives "de-DE".
  // The C locale and an empty environment both fall back to "en-US".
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
    // An iOS device is recognised by its manufacturer text together with an os text free of
    // desktop processor names, so a detected x86_64 left in os would defeat the "ios" setting.
    bool ios = d.manufacturer.find("iOS") != std::string::npos && d.os.find("x86_64") == std::string::npos &&
               d.os.find("i386") == std::string::npos;
    EXPECT_EQ(ios, c.iosTest) << c.platform;
    EXPECT_EQ(d.manufacturer.find("Android") != std::string::npos, c.androidTest) << c.platform;
    // The configured language wins over the en_US locale given in the environment.
    EXPECT_EQ(d.language, "zh-HK");
  }
}

TEST(ApplicationDescriptor, TextCarriesTheVersionForSimpleReaders) {
  platform::ApplicationDescriptor d("com.brightkilnworks.fernvaleatrium", "1.2", "Fernvale <Atrium>");
  auto text = d.text();
  // The element is matched as one unbroken string, so an attribute or a space added inside it
  // would break readers that search the text this way.
  EXPECT_NE(text.find("<versionNumber>1.2</versionNumber>"), std::string::npos);
  EXPECT_NE(text.find("<id>com.brightkilnworks.fernvaleatrium</id>"), std::string::npos);
  // The name contains angle brackets, which must not reach the XML raw, where they would read as a
  // tag.
  EXPECT_EQ(text.find("<Atrium>"), std::string::npos);
}

// A careless edit of the user's settings file: every known setting of the wrong type or out of its range is
// traced once with its key and the value used instead, which is what the shipped settings give.
TEST(Settings, WrongTypesAndRangesFallBackToTheShippedValues) {
  const std::vector<std::string> shippedProbes = {"https://www.devicemaker.example/", "https://www.search-one.example/",
                                                  "https://www.search-two.example/"};
  struct Case {
    const char* key;
    std::string given;  // the JSON the user file gives the key
    // Null means that nothing is shipped for the key, so the bad value is simply left out.
    nlohmann::json used;
  } cases[] = {
      {"network.probeSites", R"("https://a.example/")", shippedProbes},
      {"network.probeSites", R"([1, 2])", shippedProbes},
      {"network.probeSites", R"([])", shippedProbes},
      {"network.maxReplyBytes", "1e30", 4194304},
      {"network.maxReplyBytes", "-1", 4194304},
      {"network.maxImageBytes", "\"big\"", 2097152},
      {"network.probeIntervalMs", "\"often\"", 3000},
      {"network.totalTimeoutMs", "0", 15000},
      {"endpoints.makerService", "5", "https://service.brightkilnworks.example"},
      {"paths.storeStatus", "[\"/gpinfo/\"]", "/gpinfo/"},
      {"app.storeId", "3000000002", "3000000001"},
      {"app.frameRate", "100000", 24},
      {"app.frameRate", "0", 24},
      {"app.frameRate", "\"fast\"", 24},
      {"app.dataFolder", "7", "fernvale-atrium"},
      {"app.dataFolder", R"("/tmp/elsewhere")", "fernvale-atrium"},
      {"app.dataFolder", R"("../elsewhere")", "fernvale-atrium"},
      {"app.dataFolder", R"("a/b")", "fernvale-atrium"},
      {"app.dataFolder", R"("..")", "fernvale-atrium"},
      {"app.dataFolder", R"("")", "fernvale-atrium"},
      {"ads.android.inter", "false", "adnet-app-pub-1111222233334444/4000000002"},
      {"device.multitouch", "\"yes\"", nullptr},  // not shipped: left out, its reader's default applies
  };
  // The rows cover wrong types and also values of the right type that are out of bounds. For
  // app.dataFolder an absolute path, a path with a separator, ".." and an empty string are all
  // refused, since the value has to be one plain folder name.
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.given);
    auto dir = freshDir("settings-wrong");
    // The key as nested objects: "a.b" = v becomes {"a": {"b": v}}.
    std::string key = c.key, text = c.given;
    // Works from the last dot inwards, wrapping the text once per step. For "app.frameRate" and 0
    // the text becomes {"frameRate": 0} and the key shrinks to "app"; the write below adds the
    // outermost object.
    for (auto dot = key.rfind('.'); dot != std::string::npos; dot = key.rfind('.')) {
      text = "{\"" + key.substr(dot + 1) + "\": " + text + "}";
      key.resize(dot);
    }
    writeFile(dir / "user.json", "{\"" + key + "\": " + text + "}");
    testing_support::TraceCapture traces;
    auto s = Settings::load({.contentRoot = MUSEUM_CONTENT_DIR, .userFile = dir / "user.json", .env = envOf({})});
    EXPECT_EQ(s.get(c.key).raw(), c.used);
    // Exactly one line is captured, so the two checks that follow both describe that same line: it
    // must name the key and the value used instead.
    ASSERT_EQ(traces.countContaining("[platform.Settings]"), 1u);
    EXPECT_EQ(traces.countContaining(std::string(c.key) + ": "), 1u);
    EXPECT_EQ(traces.countContaining("; using " + (c.used.is_null() ? "nothing" : c.used.dump())), 1u);
  }
}

TEST(Settings, WrongValuesOnTheCommandLineAndInAWholeGroupAreRefusedToo) {
  testing_support::TraceCapture traces;
  // Here "network=off" would put a string where a whole object belongs. Accepting it would lose
  // the settings of that group at once, which is why maxReplyBytes is read afterwards.
  auto s = Settings::load(
      {.contentRoot = MUSEUM_CONTENT_DIR,
       .userFile = "/nonexistent",
       .args = {"museum", "--set", "app.frameRate=100000", "--set", "network=off", "--set", "app.storeId=42"},
       .env = envOf({})});
  EXPECT_EQ(s.getNumber("app.frameRate"), 24);
  EXPECT_EQ(s.getNumber("network.maxReplyBytes"), 4194304);  // the group was put back whole
  EXPECT_EQ(s.getString("app.storeId"), "42");               // a store id is text, even from the command line
  EXPECT_EQ(traces.countContaining("[platform.Settings] app.frameRate: 100000"), 1u);
  EXPECT_EQ(traces.countContaining("[platform.Settings] network: \"off\""), 1u);

  // Without shipped values to go back to, a wrong value is left out and its readers use their defaults.
  Settings bare;
  bare.set("network.probeSites", "https://a.example/");
  EXPECT_TRUE(bare.getStringList("network.probeSites").empty());
  // The refused value must not be stored at all; an empty list alone could also come from a stored
  // value of the wrong type.
  EXPECT_FALSE(bare.get("network").has("probeSites"));
}

// Settings files that are no settings at all are skipped whole, with a line saying why.
TEST(Settings, HostileSettingsFilesAreSkipped) {
  struct Case {
    const char* what;
    // Creates the bad entry at the given path, which must not exist yet: mkfifo and create_symlink
    // both fail on an existing name. A FIFO without a writer can block whoever opens it, and
    // /dev/zero has no end, so the kind of file must be settled before reading.
    std::function<void(const std::filesystem::path&)> make;
    const char* trace;
  } cases[] = {
      {"nested 300000 levels deep",
       [](auto& f) { writeFile(f, "{\"app\": " + std::string(300000, '[') + std::string(300000, ']') + "}"); },
       "nested deeper than 128 levels"},
      {"a FIFO", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"a folder", [](auto& f) { std::filesystem::create_directories(f); }, "not a regular file"},
      {"larger than 1 MiB",
       [](auto& f) { writeFile(f, "{\"app\": {\"name\": \"" + std::string(1024 * 1024, 'x') + "\"}}"); },
       "larger than 1048576 bytes"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = freshDir("settings-hostile");
    c.make(dir / "user.json");
    testing_support::TraceCapture traces;
    auto s = Settings::load({.contentRoot = MUSEUM_CONTENT_DIR, .userFile = dir / "user.json", .env = envOf({})});
    // Skipping the user file must leave the shipped settings in force, not an empty set.
    EXPECT_EQ(s.getString("app.name"), "Fernvale Atrium");
    EXPECT_EQ(traces.countContaining("[platform.Settings] ignored " + (dir / "user.json").string()), 1u);
    // The reason is checked as well, so a file refused for some other cause does not pass. The
    // oversized one holds 1048576 letters plus 21 characters of JSON around them, just over the
    // limit.
    EXPECT_EQ(traces.countContaining(c.trace), 1u);
  }
}
