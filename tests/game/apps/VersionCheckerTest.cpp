/*
 * Checks how the version checker compares version texts, decides whether the running version is
 * live, and offers an update. Most tests build a game host for one platform, point the endpoints
 * at a local service or a refusing address, start the checker and pump requests until the lookup
 * is settled. The outcome is then read from the checker's two flags, the "ava_check" store, the
 * trace and the scripted alert dialog. The host and endpoints have to be in place before start,
 * since that is when the lookup goes out.
 */
#include "game/apps/VersionChecker.h"
#include "game/controller/ServicesSupport.h"

namespace {

using servicetest::on;

using apps::VersionChecker;

const std::string STORE_ID = "3000000001";

// The raw string is closed and reopened around the version, so the quotes that belong to the JSON
// stay inside the literals. The version is not escaped and must be plain text.
std::string lookupReply(const std::string& version) {
  return R"({"resultCount":1,"results":[{"trackId":3000000001,"version":")" + version + R"("}]})";
}

// Plays an earlier run in which the store had confirmed this version. It needs a game host to
// exist, and has to run before the checker starts.
void storeConfirmed(const std::string& version) {
  auto store = core::env().storage->open("ava_check");
  store->set("version", version);
  store->flush();
}

TEST(VersionChecker, VersionsCompareByPartsWithMissingPartsAsZero) {
  struct Case {
    const char* running;
    const char* store;
    int order;  // < 0: the store's is newer
  };
  // Parts compare as numbers, not text: 1.10 beats 1.9 because 10 > 9. A part that is missing,
  // empty or not plain digits counts as 0, so "1.a" equals "1.0" and "1..2" equals "1.0.2".
  // Leading zeros don't matter. 18446744073709551616 is one more than the largest unsigned 64-bit
  // value, so the comparison may not wrap or clamp at that width.
  const Case cases[] = {
      {"1.2", "1.2", 0},
      {"1.2", "1.2.0", 0},
      {"1.2.0", "1.2", 0},
      {"1.2", "1.2.1", -1},
      {"1.2.1", "1.2", 1},
      {"1.10", "1.9", 1},
      {"1.9", "1.10", -1},
      {"2.0", "1.9", 1},
      {"1.0.0", "1.0.1", -1},
      {"1.a", "1.0", 0},
      {"1.x", "1.1", -1},
      {"1.1", "1.x", 1},
      {"", "1", -1},
      {"", "0", 0},
      {"1.0", "01.0", 0},
      {"1.-1", "1.0", 0},
      {"1.99999999999999999999999", "1.99999999999999999999998", 1},
      {"1.2", "1.100000000000000000000000000000", -1},
      {"18446744073709551616", "18446744073709551615", 1},
      {"1..2", "1.0.2", 0},
  };
  for (const auto& c : cases) {
    const int order = VersionChecker::compareVersions(c.running, c.store);
    // Only the sign of the result is promised. This reduces it to -1, 0 or 1, so a result of 7
    // would still match an expected 1.
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.running << " -> " << c.store;
  }
}

TEST(VersionChecker, LiveBeforeAnyReplyByPlatformAndEarlierConfirmation) {
  struct Case {
    const char* platform;
    const char* stored;  // nullptr: nothing stored
    bool avaliable;
  };
  // Off iOS the version is live whatever is stored. On iOS it is live early only if the stored
  // version is the running one, 1.0.0; a confirmation of 0.9.0 belongs to another version and
  // doesn't count.
  const Case cases[] = {
      {"desktop", nullptr, true}, {"android", nullptr, true}, {"android", "0.1", true},
      {"ios", nullptr, false},    {"ios", "1.0.0", true},     {"ios", "0.9.0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + (c.stored ? c.stored : "-"));
    gametest::GameHost g(on(c.platform), "version-live");
    // With the lookup refused, no reply can alter the answer, so both checks below see only the
    // platform and the stored confirmation.
    servicetest::pointEndpointsAt(servicetest::refusedBase());
    if (c.stored) storeConfirmed(c.stored);
    auto checker = VersionChecker::getInstance();
    checker->start(STORE_ID);
    EXPECT_EQ(checker->isAvaliable(), c.avaliable);
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_EQ(checker->isAvaliable(), c.avaliable) << "a refused lookup changes nothing";
  }
}

TEST(VersionChecker, AStoreIdOtherThanTenOrMoreDigitsSkipsTheCheck) {
  // Ten digits is the shortest id accepted and eleven pass too. Nine digits, a letter o among the
  // digits, a leading space or a path after the digits each fail, so the whole text must be
  // digits, not just its start.
  const std::pair<const char*, bool> cases[] = {
      {"3000000001", true}, {"30000000010", true},  {"300000000", false},      {"30000o0001", false},
      {"", false},          {" 3000000001", false}, {"3000000001/../x", false}};
  for (auto [id, ok] : cases) {
    SCOPED_TRACE(id);
    gametest::GameHost g(on("ios"), "version-id");
    gametest::TraceCapture trace;
    servicetest::WebService service;
    // The service reports the running version, so a lookup that is really sent turns the checker
    // live. A skipped one leaves it not live, which lets one flag stand for both outcomes.
    service.startReplying("/lookup", lookupReply("1.0.0"));
    servicetest::pointEndpointsAt(service.base());
    auto checker = VersionChecker::getInstance();
    EXPECT_NO_THROW(checker->start(id));
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_EQ(service.requests().size(), ok ? 1u : 0u);
    EXPECT_EQ(checker->isAvaliable(), ok);
    EXPECT_EQ(trace.countContaining("[apps.VersionChecker] the store id is not ten or more digits"), ok ? 0u : 1u);
  }
  gametest::GameHost g(on("android"), "version-id-android");
  EXPECT_NO_THROW(VersionChecker::getInstance()->start("not digits")) << "off iOS nothing is checked";
}

TEST(VersionChecker, LookupReplyDecidesLivenessAndTheUpdateAlert) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    bool avaliable;
    bool newer;
    const char* stored;  // "ava_check" afterwards; nullptr: nothing
    const char* traced;
  };
  // A store version equal to or above the running 1.0.0 means live; only a higher one also means
  // an update. A lower one, 0.9.9, means the running version is not out yet. What gets stored is
  // the running version, not the store's text: a reply of "1.0" still leaves "1.0.0".
  const Case cases[] = {
      {"same version", lookupReply("1.0.0"), 200, true, false, "1.0.0", "[VersionChecker] - no new version"},
      {"same version, fewer parts", lookupReply("1.0"), 200, true, false, "1.0.0", "[VersionChecker] - no new version"},
      {"same version, more parts", lookupReply("1.0.0.0"), 200, true, false, "1.0.0", nullptr},
      {"newer version", lookupReply("1.0.1"), 200, true, true, "1.0.0",
       "[VersionChecker] - new version available 1.0.1"},
      {"older version (under review)", lookupReply("0.9.9"), 200, false, false, nullptr,
       "[VersionChecker] - compare [cur:1.0.0] -> [appstore:0.9.9]"},
      {"no results", R"({"resultCount":0,"results":[]})", 200, false, false, nullptr, nullptr},
      {"result without version", R"({"results":[{"trackId":1}]})", 200, false, false, nullptr, nullptr},
      {"not JSON", "<html>", 200, false, false, nullptr, "[VersionChecker] - json parse error"},
      {"server error", "{}", 500, false, false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A checker sends its lookup only on the first start, so each case gets its own game host to
    // begin again.
    gametest::GameHost g(on("ios"), "version-reply");
    gametest::TraceCapture trace;
    servicetest::WebService service;
    service.startReplying("/lookup", c.body, c.status);
    servicetest::pointEndpointsAt(service.base());
    auto checker = VersionChecker::getInstance();
    checker->start(STORE_ID);
    ASSERT_TRUE(servicetest::pumpRequests(g));
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(servicetest::param(requests[0], "id"), STORE_ID);
    EXPECT_EQ(checker->isAvaliable(), c.avaliable);
    EXPECT_EQ(checker->hasNewVersion(), c.newer);
    // A second storage object on the same folder reads what was written to disk, not what the
    // checker's own store holds in memory.
    platform::Storage fresh(g.dataDir / "store");
    auto onDisk = fresh.open("ava_check");
    if (c.stored) {
      EXPECT_EQ(onDisk->getString("version"), c.stored);
    } else {
      // Nothing may be stored here, or the next start on iOS would take the version as live before
      // any reply.
      EXPECT_FALSE(onDisk->has("version"));
    }
    if (c.traced) {
      EXPECT_GE(trace.countContaining(c.traced), 1u);
    }
  }
}

// Broken lookups leave the checker as it was (not live, no new version), each with one trace line.
TEST(VersionChecker, BrokenLookupsAreTracedAndChangeNothing) {
  // The shared list of broken replies is extended with bodies that parse as JSON but lack a usable
  // version text. Several carry 2.0 or 1.0.1 in the wrong shape: read leniently, they would pass
  // for a newer version and turn both flags on.
  auto cases = servicetest::commonBrokenReplies();
  cases.push_back({"no results", servicetest::BrokenReply::Body, R"({"resultCount": 0, "results": []})"});
  cases.push_back({"results as an object", servicetest::BrokenReply::Body, R"({"results": {"version": "2.0"}})"});
  cases.push_back({"a numeric version", servicetest::BrokenReply::Body, R"({"results": [{"version": 2.0}]})"});
  cases.push_back({"results missing", servicetest::BrokenReply::Body, R"({"resultCount": 1})"});
  cases.push_back({"results as text", servicetest::BrokenReply::Body, R"({"results": "1.0.1"})"});
  cases.push_back(
      {"a first result that is not an object", servicetest::BrokenReply::Body, R"({"results": ["1.0.1"]})"});
  cases.push_back({"version missing", servicetest::BrokenReply::Body, R"({"results": [{"trackName": "x"}]})"});
  cases.push_back({"a version as a list", servicetest::BrokenReply::Body, R"({"results": [{"version": ["2"]}]})"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    servicetest::BrokenService broken("ios", c, "/lookup");
    auto& g = broken.g;
    auto checker = VersionChecker::getInstance();
    gametest::TraceCapture trace;
    checker->start(STORE_ID);
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_FALSE(checker->isAvaliable());
    EXPECT_FALSE(checker->hasNewVersion());
    EXPECT_FALSE(platform::Storage(g.dataDir / "store").open("ava_check")->has("version"));
    // Exactly one line per failure, so a lookup that is reported twice fails as well as one that
    // is dropped silently.
    EXPECT_EQ(trace.countContaining("[apps.VersionChecker] store lookup"), 1u);
    EXPECT_EQ(trace.countContaining("nothing changes"), 1u);
  }
}

TEST(VersionChecker, UpdateAlertShowsOnceWhenTheTitleAllowsIt) {
  struct Case {
    const char* name;
    bool hintBeforeReply;
  };
  // The alert needs both a reply with a newer version and the title's permission, and these may
  // come in either order. Each case puts a different one first.
  for (const auto& c : {Case{"reply first", false}, Case{"title first", true}}) {
    SCOPED_TRACE(c.name);
    gametest::GameHost g(on("ios", "zh-TW"), "version-alert");
    gametest::TraceCapture trace;
    auto dialog = std::make_shared<platform::ScriptedAlertDialog>();
    core::env().alerts->install(platform::NATIVE_ALERT, dialog);
    servicetest::WebService service;
    service.startReplying("/lookup", lookupReply("2.0"));
    servicetest::pointEndpointsAt(service.base());
    auto checker = VersionChecker::getInstance();
    checker->start(STORE_ID);
    // Repeats the start while the first lookup is still open; the request count below shows that
    // it is ignored.
    checker->start(STORE_ID);
    if (c.hintBeforeReply) checker->startShowHint();
    // Even with permission given there is no alert yet, because no reply has been handled before
    // the requests are pumped.
    EXPECT_EQ(dialog->pendingCount(), 0u);
    ASSERT_TRUE(servicetest::pumpRequests(g));
    checker->startShowHint();
    // Asking again must not queue a second alert. In the title-first case this is the third call,
    // and one alert is still all that is pending.
    checker->startShowHint();
    ASSERT_EQ(dialog->pendingCount(), 1u);
    EXPECT_EQ(service.requests().size(), 1u) << "a second start sends nothing";
    auto* alert = dialog->current();
    EXPECT_EQ(alert->title, "新版本发布啦");
    EXPECT_EQ(alert->message, "更新了新功能，快去體驗吧!");
    EXPECT_EQ(alert->yesLabel, "去更新");
    EXPECT_EQ(alert->cancelLabel, std::optional<std::string>("稍後"));
    ASSERT_TRUE(dialog->pressYes());
    // Pressing yes opens the store page once, with the id given to start at the end of its link.
    EXPECT_EQ(servicetest::storeLinksOpened(trace),
              std::vector<std::string>{"itms-apps://apps.appstore.example/us/app/id3000000001"});
  }
}

TEST(VersionChecker, NoAlertServiceStillLearnsTheNewVersion) {
  gametest::GameHost g(on("ios"), "version-noalert");
  servicetest::WebService service;
  service.startStandin();
  servicetest::pointEndpointsAt(service.base());
  core::env().settings->set("app.versionNumber", "0.9");
  auto checker = VersionChecker::getInstance();
  checker->start(STORE_ID);
  // No dialog is installed in this test, so permission to show the hint has nothing to show it
  // with. The reply must still set both flags.
  checker->startShowHint();
  ASSERT_TRUE(servicetest::pumpRequests(g));
  EXPECT_TRUE(checker->hasNewVersion());
  EXPECT_TRUE(checker->isAvaliable());
}

}  // namespace
