/*
 * Checks when start-up may go on past the tracking request: at once where no request is made,
 * otherwise on the extension's "OK" or after a five-second fallback. Each case builds its own
 * host, installs the fake extension before fetching the controller, and counts runs of the ready
 * callback while statuses and simulated time are fed in.
 */
#include "game/controller/ATT.h"
#include "game/controller/ServicesSupport.h"

namespace {

using controller::ATT;

TEST(ATT, GoesOnAtOnceUnlessAnIosDeviceHasTheTrackingExtension) {
  struct Case {
    const char* name;
    const char* platform;
    const char* os;  // nullptr: the host's
    bool extension;
    bool waits;
  };
  const Case cases[] = {
      {"desktop", "desktop", nullptr, true, false},
      {"Android", "android", nullptr, true, false},
      {"iOS simulator", "ios", "iPhone OS 16.4 x86_64", true, false},
      {"iOS without the extension", "ios", nullptr, false, false},
      {"iOS device with the extension", "ios", nullptr, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gametest::GameHost g(servicetest::on(c.platform), "att");
    // Set before the controller is fetched, so that it sees the simulator's string whenever it
    // reads the device.
    if (c.os) core::env().device.os = c.os;
    std::shared_ptr<servicetest::FakeExtension> ext;
    if (c.extension) ext = servicetest::installExtension(controller::TRACKING_EXTENSION_ID);
    int ready = 0;
    ATT::getInstance()->onReady([&] { ++ready; });
    EXPECT_EQ(ready, c.waits ? 0 : 1);
    if (ext) {
      EXPECT_EQ(ext->functions(), c.waits ? std::vector<std::string>{"init"} : std::vector<std::string>{});
    }
    if (!c.waits) continue;
    EXPECT_EQ(ext->calls[0].args, std::vector<nlohmann::json>{""});
    ext->postStatus("WAIT", "");
    g.host.step(5);
    EXPECT_EQ(ready, 0) << "only \"OK\" lets start-up go on";
    // Two answers in one go must still give a single callback, so the count goes from 0 to 1 and
    // not to 2.
    ext->postStatus("OK", "");
    ext->postStatus("OK", "");
    g.host.step();
    EXPECT_EQ(ready, 1);
    g.host.stepFor(6000);
    EXPECT_EQ(ready, 1) << "the fallback comes to nothing once answered";
  }
}

TEST(ATT, StartUpGoesOnFiveSecondsAfterARequestThatIsNeverAnswered) {
  gametest::GameHost g(servicetest::on("ios"), "att-silent");
  auto ext = servicetest::installExtension(controller::TRACKING_EXTENSION_ID);
  gametest::TraceCapture trace;
  int ready = 0;
  ATT::getInstance()->onReady([&] { ++ready; });
  // 4900 ms and then 200 more bracket the 5000 ms limit, which leaves some slack for the length of
  // a frame.
  g.host.stepFor(4900);
  EXPECT_EQ(ready, 0);
  g.host.stepFor(200);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(trace.countContaining("[controller.ATT] no answer to the tracking request within 5 s"), 1u);
  ext->postStatus("OK", "");
  g.host.step();
  EXPECT_EQ(ready, 1) << "a late answer changes nothing";
}

}  // namespace
