/*
 * Points a network monitor at a loopback HTTP server and checks the up and down reports it gives.
 * The monitor and its HTTP client make progress only while pumpUntil advances them both, so each
 * expected report is awaited by pumping.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/NetworkMonitor.h"

using platform::HttpClient;
using platform::NetworkMonitor;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;

TEST(NetworkMonitor, FollowsALoopbackServerStartingAndStopping) {
  LoopbackServer server;
  auto routes = [](httplib::Server& s) {
    s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  };
  server.start(routes);
  // The port is remembered so that the second server can take the same one; the monitor keeps
  // probing the address it was given at the start.
  const int port = server.port();

  HttpClient http;
  auto probe = NetworkMonitor::probeOptions();
  probe.connectTimeoutMs = 500;
  probe.totalTimeoutMs = 1000;
  NetworkMonitor monitor(http, server.url("/"), 40, probe);
  // The whole history is kept, not just the latest value, so that a repeated report would show up
  // as an extra entry.
  std::vector<bool> reports;
  monitor.onStatus([&](bool up) { reports.push_back(up); });
  // Before the first probe is answered the status is unknown, which is neither up nor down.
  EXPECT_FALSE(monitor.available().has_value());
  monitor.start();

  ASSERT_TRUE(pumpUntil({&monitor, &http}, [&] { return reports.size() == 1; }));
  EXPECT_TRUE(reports.back());

  server.stop();
  ASSERT_TRUE(pumpUntil({&monitor, &http}, [&] { return reports.size() == 2; }));
  EXPECT_FALSE(reports.back());

  LoopbackServer again(port);
  again.start(routes);
  ASSERT_TRUE(pumpUntil({&monitor, &http}, [&] { return reports.size() == 3; }));
  EXPECT_TRUE(reports.back());

  // Unchanged status is not reported again; a stopped monitor reports nothing.
  pumpUntil(
      {&monitor, &http}, [] { return false; }, 200);
  EXPECT_EQ(reports.size(), 3u);
  monitor.stop();
  // The server goes away only after the monitor has stopped; a monitor still probing would add a
  // second false to the history.
  again.stop();
  pumpUntil(
      {&monitor, &http}, [] { return false; }, 200);
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

TEST(NetworkMonitor, AnErrorStatusStillMeansTheNetworkIsThere) {
  LoopbackServer server;
  server.start([](httplib::Server&) {});  // every path answers 404
  HttpClient http;
  NetworkMonitor monitor(http, server.url("/missing"), 40);
  std::optional<bool> status;
  monitor.onStatus([&](bool up) { status = up; });
  monitor.start();
  ASSERT_TRUE(pumpUntil({&monitor, &http}, [&] { return status.has_value(); }));
  EXPECT_TRUE(*status);
}
