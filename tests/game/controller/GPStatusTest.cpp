/*
 * Drives the GPStatus switch through headless games and checks it both in memory and in the
 * "gpstatus" store on disk. A test seeds and flushes the store if it needs an earlier answer,
 * points the endpoints at a loopback service and only then takes the instance, because a stored
 * answer has to be there when the run starts. After check(), game frames are pumped until the HTTP
 * client is idle, and then isAvaliable() and the disk are compared with the expectation.
 */
#include "game/controller/GPStatus.h"
#include "game/controller/ServicesSupport.h"

namespace {

using servicetest::on;

using controller::GPStatus;

// Opens a second Storage over the same directory, so the result shows what has reached the disk
// and not what the game's own store holds in memory.
nlohmann::json storedOnDisk(const gametest::GameHost& g) {
  platform::Storage fresh(g.dataDir / "store");
  return fresh.open("gpstatus")->data();
}

// Nothing calls check() here: taking the instance alone has to put the defaults on disk.
TEST(GPStatus, FirstRunWritesTheDefaultsAndCountsAsOff) {
  gametest::GameHost g(on("android"), "gp-first");
  auto gp = GPStatus::getInstance();
  EXPECT_EQ(storedOnDisk(g), (nlohmann::json{{"ver", "1.0"}, {"status", "off"}}));
  EXPECT_FALSE(gp->isAvaliable());
}

TEST(GPStatus, AsksTheStandinServiceWithTheBuildsIdAndVersion) {
  gametest::GameHost g(on("android"), "gp-standin");
  servicetest::WebService service;
  service.startStandin();
  servicetest::pointEndpointsAt(service.base());
  auto gp = GPStatus::getInstance();
  gp->check();
  ASSERT_TRUE(servicetest::pumpRequests(g));
  auto requests = service.requests();
  // One check() may send one request only; the ASSERT also guards the [0] accesses below.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(service.paths()[0], "/gpinfo/");
  EXPECT_EQ(servicetest::param(requests[0], "id"), "com.brightkilnworks.fernvaleatrium.1.0.0");
  // param() returns "<missing>" for an absent key, which makes std::stod throw, so a query without
  // r fails here too. The accepted range is 0 up to but not including 1.
  double r = std::stod(servicetest::param(requests[0], "r"));
  EXPECT_GE(r, 0.0);
  EXPECT_LT(r, 1.0);
  EXPECT_TRUE(gp->isAvaliable());
  EXPECT_EQ(storedOnDisk(g)["status"], "on");
}

TEST(GPStatus, TheQueryCarriesTheBuildsIdAsOneValue) {
  gametest::GameHost g(on("android"), "gp-query");
  // The id holds characters with a meaning in a URL. Sent raw, it would end at the "&", add an r=7
  // of its own, and lose everything from the "#" on.
  core::env().settings->set("app.id", "com.x&r=7 #y");
  servicetest::WebService service;
  service.startReplying("/gpinfo/", R"({"status":"on"})");
  servicetest::pointEndpointsAt(service.base());
  GPStatus::getInstance()->check();
  ASSERT_TRUE(servicetest::pumpRequests(g));
  auto requests = service.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(servicetest::param(requests[0], "id"),
            "com.x&r=7 #y." + core::env().settings->getString("app.versionNumber"));
  // Params is a multimap, so a second r leaking out of the id would be counted as 2.
  EXPECT_EQ(requests[0].count("r"), 1u);
  EXPECT_EQ(service.paths()[0], "/gpinfo/");
}

// Only a 200 reply whose JSON object has a "status" key changes the switch: exactly the text "on"
// turns it on, and any other value, null included, turns it off. In all other cases the earlier
// answer stays, in memory and on disk.
TEST(GPStatus, ReplyUpdatesTheSwitchOnlyWhenItCarriesAStatus) {
  struct Case {
    const char* name;
    const char* earlier;  // the stored answer of an earlier run
    std::string body;
    int httpStatus;
    // When set, nobody listens at the endpoint, and body and httpStatus of the case are not used.
    bool refused;
    bool on;
    const char* stored;  // plain text: as a json member of this table it read back wrong in the sanitizer build
  };
  const Case cases[] = {
      {"on", "off", R"({"status":"on"})", 200, false, true, "on"},
      {"off", "on", R"({"status":"off"})", 200, false, false, "off"},
      {"another value counts and is stored as off", "on", R"({"status":"paused"})", 200, false, false, "off"},
      {"a status that is no text is stored as off", "on", R"({"status":{"nested":"on"}})", 200, false, false, "off"},
      {"upper case is another value", "on", R"({"status":"ON"})", 200, false, false, "off"},
      {"a number is another value", "on", R"({"status":1})", 200, false, false, "off"},
      {"a null is another value", "on", R"({"status":null})", 200, false, false, "off"},
      {"no status", "on", R"({"state":"off"})", 200, false, true, "on"},
      {"not JSON", "on", "status=off", 200, false, true, "on"},
      {"server error", "on", R"({"status":"off"})", 503, false, true, "on"},
      {"refused", "on", "", 200, true, true, "on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gametest::GameHost g(on("android"), "gp-reply");
    auto store = core::env().storage->open("gpstatus");
    store->set("ver", "1.0");
    store->set("status", c.earlier);
    // Flushed before getInstance(), so that the instance starts from this answer as it would in a
    // later run.
    store->flush();
    servicetest::WebService service;
    servicetest::serveOrRefuse(service, c.refused, "/gpinfo/", c.body, c.httpStatus);
    auto gp = GPStatus::getInstance();
    EXPECT_EQ(gp->isAvaliable(), std::string(c.earlier) == "on") << "a run starts with the last answer";
    gp->check();
    // True means that no request is active any more, whether it succeeded or failed; a request
    // still running after five seconds fails the case.
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_EQ(gp->isAvaliable(), c.on);
    EXPECT_EQ(storedOnDisk(g)["status"], c.stored);
  }
}

// Broken replies leave the switch as it was, with one trace line each; a stored switch that is neither "on" nor
// "off" counts as off.
TEST(GPStatus, BrokenRepliesAreTracedAndChangeNothing) {
  auto cases = servicetest::commonBrokenReplies();
  // Well-formed JSON with the wrong key, the one broken shape that is particular to this endpoint.
  cases.push_back({"no status", servicetest::BrokenReply::Body, R"({"state": "off"})"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the game as well, with a 300 ms HTTP limit, so the store can be seeded only after
    // this line.
    servicetest::BrokenService broken("android", c, "/gpinfo/");
    auto& g = broken.g;
    auto store = core::env().storage->open("gpstatus");
    store->set("ver", "1.0");
    store->set("status", "on");
    store->flush();
    auto gp = GPStatus::getInstance();
    // Starts after the instance exists, so the counts below cover what check() and its reply
    // trace.
    gametest::TraceCapture trace;
    gp->check();
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_TRUE(gp->isAvaliable());
    EXPECT_EQ(storedOnDisk(g)["status"], "on");
    EXPECT_EQ(trace.countContaining("[controller.GPStatus] store-status "), 1u);
    EXPECT_EQ(trace.countContaining("the switch stays on"), 1u);
  }
}

TEST(GPStatus, AStoredSwitchOtherThanOnOrOffCountsAsOff) {
  // The last value is a list holding "on", not the text itself; it must not pass for "on".
  for (const nlohmann::json& stored : {nlohmann::json("yes"), nlohmann::json(1), nlohmann::json::array({"on"})}) {
    SCOPED_TRACE(stored.dump());
    gametest::GameHost g(on("android"), "gp-stored");
    auto store = core::env().storage->open("gpstatus");
    store->set("ver", "1.0");
    store->set("status", stored);
    store->flush();
    // Has to listen before getInstance(), since the complaint is about the stored value and no
    // check() follows.
    gametest::TraceCapture trace;
    EXPECT_FALSE(GPStatus::getInstance()->isAvaliable());
    EXPECT_EQ(trace.countContaining("[controller.GPStatus] stored switch"), 1u);
  }
}

TEST(GPStatus, OnlyAndroidActsOnTheAnswer) {
  struct Case {
    const char* platform;
    std::size_t requests;
  };
  // ios sends no request at all. desktop sends one and gets "off", yet stays available. The store
  // is not seeded, a state in which android counts as off.
  for (const auto& c : {Case{"ios", 0}, Case{"desktop", 1}}) {
    SCOPED_TRACE(c.platform);
    gametest::GameHost g(on(c.platform), "gp-platform");
    servicetest::WebService service;
    service.startReplying("/gpinfo/", R"({"status":"off"})");
    servicetest::pointEndpointsAt(service.base());
    auto gp = GPStatus::getInstance();
    gp->check();
    // With no request in flight, as on ios, this returns at once without running a frame.
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_EQ(service.requests().size(), c.requests);
    EXPECT_TRUE(gp->isAvaliable());
  }
}

}  // namespace
