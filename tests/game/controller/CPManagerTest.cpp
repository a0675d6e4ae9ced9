/*
 * Runs the cross-promotion manager against a local web service. Starting it requests the feed; an
 * accepted reply becomes a list of tiles that goes to whoever asked for it, while pictures are
 * loaded through a queue. Requests finish only as the host runs, so the tests pump it until a
 * condition holds or nothing is outstanding. A feed that cannot be used leaves no tiles at all,
 * which is not the same as an empty list.
 */
#include "game/controller/CPManager.h"
#include "game/controller/ServicesSupport.h"

namespace {

using servicetest::on;

using controller::CPManager;
using controller::CpTile;

struct Feed {
  explicit Feed(const std::string& platform) : g(on(platform), "cp") {
    // The service has to be running before its address is read, and the endpoints must point at it
    // before the manager sends a request.
    service.startStandin();
    servicetest::pointEndpointsAt(service.base());
    cp = CPManager::getInstance();
  }
  // Icons are the base address plus a relative path. The last app has an empty link and still gets
  // a tile.
  std::vector<CpTile> expectedTiles() const {
    auto b = service.base();
    return {{b + "/promo/app1.png", b + "/apps/1"},
            {b + "/promo/app2.png", b + "/apps/2"},
            {b + "/promo/app3.png", b + "/apps/3"},
            {b + "/promo/app4.png", ""}};
  }
  gametest::GameHost g;
  servicetest::WebService service;
  std::shared_ptr<CPManager> cp;
};

TEST(CPManager, FeedAsksForThisAppAndPlatform) {
  struct Case {
    const char* platform;
    const char* asked;
  };
  for (const auto& c : {Case{"android", "android"}, Case{"ios", "ios"}, Case{"desktop", "ios"}}) {
    SCOPED_TRACE(c.platform);
    Feed f(c.platform);
    f.cp->start();
    f.cp->start();
    ASSERT_TRUE(servicetest::pumpUntil(f.g, [&] { return f.cp->tiles().has_value(); }));
    auto requests = f.service.requests();
    // Pictures may be requested once the feed is in, so the total is left open and only the first
    // request is examined.
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(f.service.paths()[0], "/appinfo/getUnityInfo/");
    EXPECT_EQ(servicetest::param(requests[0], "app_id"), "com.brightkilnworks.fernvaleatrium");
    EXPECT_EQ(servicetest::param(requests[0], "platform"), c.asked);
    // Only the presence of this parameter is checked, not its value.
    EXPECT_NE(servicetest::param(requests[0], "r"), "<missing>");
    EXPECT_EQ(f.cp->appId, "com.brightkilnworks.fernvaleatrium");
    EXPECT_EQ(*f.cp->tiles(), f.expectedTiles());
  }
}

TEST(CPManager, TheStripGetsTheTilesWhicheverComesFirst) {
  for (bool askFirst : {true, false}) {
    SCOPED_TRACE(askFirst ? "strip asks first" : "feed arrives first");
    Feed f("android");
    std::vector<std::vector<CpTile>> got;
    auto ask = [&] { f.cp->getCps([&](const std::vector<CpTile>& t) { got.push_back(t); }); };
    if (askFirst) ask();
    f.cp->start();
    ASSERT_TRUE(servicetest::pumpUntil(f.g, [&] { return f.cp->tiles().has_value(); }));
    if (!askFirst) {
      EXPECT_TRUE(got.empty());
      ask();
    }
    // Exactly one call in either order: an early request is kept until the feed arrives, and a
    // late one is answered inside getCps.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], f.expectedTiles());
  }
}

TEST(CPManager, BadgePictureLoadsOffIosOnly) {
  for (const char* platform : {"android", "ios"}) {
    SCOPED_TRACE(platform);
    Feed f(platform);
    gametest::TraceCapture trace;
    f.cp->start();
    ASSERT_TRUE(servicetest::pumpUntil(f.g, [&] { return f.cp->tiles().has_value(); }));
    // The tiles can be in before the badge picture is, so the remaining requests are run down
    // before the picture is looked for.
    ASSERT_TRUE(servicetest::pumpRequests(f.g));
    bool offIos = std::string(platform) != "ios";
    EXPECT_EQ(f.cp->badgePicture().has_value(), offIos);
    EXPECT_EQ(trace.countContaining("[ICONLoader] load icon " + f.service.base() + "/promo/more.png"),
              offIos ? 1u : 0u);
  }
}

TEST(CPManager, PicturesLoadOneAtATimeInQueueOrderAndFailuresAreSkipped) {
  Feed f("ios");
  gametest::TraceCapture trace;
  auto b = f.service.base();
  std::vector<std::string> loaded;
  auto note = [&](const std::string& name) {
    return [&loaded, name](const platform::PixelBuffer& p) {
      // An empty buffer is not counted, so the test holds whether or not a failed load calls back.
      if (!p.empty()) loaded.push_back(name);
    };
  };
  f.cp->loadIcon(b + "/promo/app2.png", note("app2"));
  f.cp->loadIcon(b + "/promo/missing.png", note("missing"));
  // This address does answer, but not with an image, so the load fails on the content and not on
  // the request.
  f.cp->loadIcon(b + "/gpinfo/?id=1&r=0", note("not a picture"));
  f.cp->loadIcon(b + "/promo/app1.png", note("app1"));
  EXPECT_EQ(trace.countContaining("[ICONLoader] load icon"), 1u) << "only the first starts";
  ASSERT_TRUE(servicetest::pumpUntil(f.g, [&] { return f.cp->queuedPictures() == 0; }));
  EXPECT_EQ(loaded, (std::vector<std::string>{"app2", "app1"}));
  EXPECT_EQ(trace.countContaining("[controller.CPManager] picture "), 2u) << "each failed picture is traced";
  // The list shows that both failures were tried in their turn and that neither kept the next
  // picture from loading.
  EXPECT_EQ(f.service.paths(),
            (std::vector<std::string>{"/promo/app2.png", "/promo/missing.png", "/gpinfo/", "/promo/app1.png"}));
}

TEST(CPManager, FeedErrorsLeaveTheStripEmpty) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    bool refused;
  };
  // The last reply has a well-formed JSON body, so it is the status 500 that rules it out.
  const Case cases[] = {
      {"refused", "", 200, true},
      {"not JSON", "<html>", 200, false},
      {"server error", R"({"apps":[]})", 500, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gametest::GameHost g(on("android"), "cp-error");
    servicetest::WebService service;
    servicetest::serveOrRefuse(service, c.refused, "/appinfo/getUnityInfo/", c.body, c.status);
    auto cp = CPManager::getInstance();
    int calls = 0;
    cp->getCps([&](const std::vector<CpTile>&) { ++calls; });
    cp->start();
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_FALSE(cp->tiles().has_value());
    // A waiting request gets no call on failure, not even one with an empty list.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cp->queuedPictures(), 0u);
  }
}

// Broken feeds leave the strip empty, each with one trace line.
TEST(CPManager, BrokenFeedsAreTracedAndLeaveTheStripEmpty) {
  // The shared broken replies are joined by feeds that are valid JSON but have a field of the
  // wrong type or a base address that pictures may not come from.
  auto cases = servicetest::commonBrokenReplies();
  cases.push_back({"apps as text", servicetest::BrokenReply::Body, R"({"baseUrl": "http://x", "apps": "app1"})"});
  cases.push_back({"a numeric baseUrl", servicetest::BrokenReply::Body, R"({"baseUrl": 5, "apps": []})"});
  cases.push_back({"a plain http baseUrl elsewhere", servicetest::BrokenReply::Body,
                   R"({"baseUrl": "http://cdn.example/", "apps": [{"icon": "a.png", "link": ""}]})"});
  cases.push_back({"a file baseUrl", servicetest::BrokenReply::Body,
                   R"({"baseUrl": "file:///etc/", "apps": [{"icon": "passwd", "link": ""}]})"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    servicetest::BrokenService broken("android", c, "/appinfo/getUnityInfo/");
    auto& g = broken.g;
    auto cp = CPManager::getInstance();
    int calls = 0;
    cp->getCps([&](const std::vector<CpTile>&) { ++calls; });
    gametest::TraceCapture trace;
    cp->start();
    ASSERT_TRUE(servicetest::pumpRequests(g));
    EXPECT_FALSE(cp->tiles().has_value());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cp->queuedPictures(), 0u);
    // Both texts must occur once, so a broken feed is traced and the trace also tells what follows
    // from it.
    EXPECT_EQ(trace.countContaining("[controller.CPManager] cross-promotion "), 1u);
    EXPECT_EQ(trace.countContaining("no tiles this run"), 1u);
  }
}

// Apps of the wrong shape are skipped, with one trace line for them all; the rest of the feed stands.
TEST(CPManager, AppsOfTheWrongShapeAreSkipped) {
  gametest::GameHost g(on("ios"), "cp-shape");
  servicetest::WebService service;
  service.startReplying("/appinfo/getUnityInfo/", R"({"baseUrl": "https://x/", "apps": [
      {"icon": "a.png", "link": "https://x/a"}, {"icon": 7}, "b.png", {"icon": "c.png", "link": {"to": 1}},
      {"icon": "d.png"}, {"link": "https://x/e"}, {"icon": "f.png", "link": ""},
      {"icon": "../g.png", "link": ""}, {"icon": "h.png?x=1", "link": ""}, {"icon": "@evil/i.png", "link": ""}]})");
  servicetest::pointEndpointsAt(service.base());
  auto cp = CPManager::getInstance();
  gametest::TraceCapture trace;
  cp->start();
  ASSERT_TRUE(servicetest::pumpRequests(g));
  ASSERT_TRUE(cp->tiles().has_value());
  // Of ten apps two are kept. The others have an icon or link that is absent or not text, are not
  // objects, or have an icon path with "..", "?" or "@". An empty link is accepted, but a missing
  // one is not.
  EXPECT_EQ(*cp->tiles(), (std::vector<CpTile>{{"https://x/a.png", "https://x/a"}, {"https://x/f.png", ""}}));
  EXPECT_EQ(trace.countContaining("[controller.CPManager] skipped 8 cross-promotion apps"), 1u);
}

TEST(CPManager, PicturesComeOnlyFromAnHttpsPrefixOrThisMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.example/promo/", true},
      {"https://cdn.example", true},
      {"http://127.0.0.1:8080/promo/", true},
      {"http://localhost/promo/", true},
      {"http://127.0.0.1", true},
      {"http://cdn.example/promo/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://localhost@evil.example/", false},
      {"https://user@cdn.example/", false},
      {"https:///promo/", false},
      {"file:///etc/", false},
      {"ftp://cdn.example/", false},
      {"HTTPS://cdn.example/", false},
      {"https://cdn.example/a b/", false},
      {"https://cdn.example/\\x/", false},
      {"", false},
  };
  for (auto [base, ok] : cases) EXPECT_EQ(CPManager::isPictureBase(base), ok) << base;
  // The prefix alone has 20 characters, so the address is over the limit whatever MAX_ADDRESS is.
  EXPECT_FALSE(CPManager::isPictureBase("https://cdn.example/" + std::string(CPManager::MAX_ADDRESS, 'a')));
}

TEST(CPManager, AFeedOfManyAppsKeepsTheFirstOnes) {
  gametest::GameHost g(on("ios"), "cp-many");
  std::string apps;
  // Five apps too many, numbered from 0, so the last one kept must carry the number MAX_TILES - 1.
  for (std::size_t i = 0; i < CPManager::MAX_TILES + 5; ++i)
    apps += std::string(i ? "," : "") + R"({"icon": "a)" + std::to_string(i) + R"(.png", "link": ""})";
  servicetest::WebService service;
  service.startReplying("/appinfo/getUnityInfo/", R"({"baseUrl": "https://x/", "apps": [)" + apps + "]}");
  servicetest::pointEndpointsAt(service.base());
  auto cp = CPManager::getInstance();
  cp->start();
  ASSERT_TRUE(servicetest::pumpRequests(g));
  ASSERT_TRUE(cp->tiles().has_value());
  ASSERT_EQ(cp->tiles()->size(), CPManager::MAX_TILES);
  EXPECT_EQ(cp->tiles()->front().iconUrl, "https://x/a0.png");
  EXPECT_EQ(cp->tiles()->back().iconUrl, "https://x/a" + std::to_string(CPManager::MAX_TILES - 1) + ".png");
}

}  // namespace
