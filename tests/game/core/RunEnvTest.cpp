// The run's services as RunEnv builds them for every host: the settings reach the services, the stage steps each
// service that delivers on frames, and a run that has gone leaves nothing on the stage.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/GameFixture.h"
#include "game/core/RunEnv.h"
#include "platform/TestSupport.h"

namespace {

struct HeadlessRun {
  explicit HeadlessRun(std::vector<std::string> args = {}) : host(800, 600, 24), dir(gametest::freshDir("run-env")) {
    // The options are complete before RunEnv is built, because its constructor takes them; args
    // carry the test's own settings as "--set" pairs.
    core::EnvOptions o = core::EnvOptions::isolated(MUSEUM_CONTENT_DIR, dir);
    o.args = std::move(args);
    env = std::make_unique<core::RunEnv>(host.stagePtr(), host.sharedClock(), o);
  }
  // Steps frames while real time passes, until done() or two seconds; true when done.
  template <class Done>
  bool stepUntil(Done done) {
    // The limit runs on the steady clock because a reply over a socket takes real time, which
    // stepping frames alone does not provide. done() is tested before the limit, so a condition
    // that already holds returns true without a frame.
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(2)) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Declared before env and so destroyed after it: env is built on this host's stage and clock.
  rt::HeadlessHost host;
  std::filesystem::path dir;
  std::unique_ptr<core::RunEnv> env;
};

TEST(RunEnvTest, TheSettingsReachTheDeviceAndTheWebClient) {
  testing_support::LoopbackServer server;
  server.start([](httplib::Server& s) {
    s.Get("/reply", [](const httplib::Request&, httplib::Response& res) {
      // 4000 bytes against the 2048 set below, so the client has to give the reply up as TooLarge.
      res.set_content(std::string(4000, 'x'), "text/plain");
    });
  });
  HeadlessRun run(
      {"--set", "network.maxReplyBytes=2048", "--set", "device.platform=android", "--set", "device.language=zh-CN"});
  EXPECT_EQ(core::env().device.manufacturer, "Android Linux");
  EXPECT_EQ(core::env().device.language, "zh-CN");
  EXPECT_TRUE(core::env().device.multitouch);

  std::optional<platform::HttpReply> reply;
  core::env().http->get("http://127.0.0.1:" + std::to_string(server.port()) + "/reply",
                        [&](const platform::HttpReply& r) { reply = r; });
  ASSERT_TRUE(run.stepUntil([&] { return reply.has_value(); }));
  EXPECT_EQ(reply->error, platform::HttpError::TooLarge);
}

TEST(RunEnvTest, TheStageStepsEachServiceThatDeliversOnFrames) {
  HeadlessRun run;
  std::optional<platform::ModuleResult> module;
  core::env().modules->loadContent("sound", [&](const platform::ModuleResult& r) { module = r; });
  std::optional<platform::HttpReply> reply;
  // Nothing listens on a closed port, so the request ends in a definite error without a server.
  core::env().http->get("http://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/",
                        [&](const platform::HttpReply& r) { reply = r; });
  // Waits for both results: if the stage left either service unstepped, this would run into the
  // two-second limit and fail.
  ASSERT_TRUE(run.stepUntil([&] { return module && reply; }));
  EXPECT_TRUE(module->ok()) << module->error;
  EXPECT_EQ(reply->error, platform::HttpError::Refused);
}

TEST(RunEnvTest, ARunThatHasGoneLeavesNothingOnTheStage) {
  HeadlessRun run;
  // No frame is stepped between this request and the reset, and the callback fails the test if it
  // is called at all.
  core::env().modules->loadContent("sound", [](const platform::ModuleResult&) { ADD_FAILURE() << "called back"; });
  run.env.reset();
  EXPECT_FALSE(core::env().stage);
  EXPECT_FALSE(core::env().modules);
  // Frames go on after the run is gone; a service still registered on the stage would be stepped
  // here.
  run.host.step(3);
}

}  // namespace
