/*
 * Checks the lines LogApp writes to the trace and the events it passes to the native extension.
 * The extension is found by AdmobController::init(), so a test installs it first, then calls
 * init(), and reads the recorded logEvent calls back in order. The last test reaches LogApp
 * through the game itself, by entering and leaving the halls.
 */
#include "game/GameScreenFixture.h"
#include "game/LogApp.h"
#include "game/controller/AdmobController.h"
#include "game/controller/ServicesSupport.h"

namespace {

TEST(LogApp, WritesTheTraceLineOfEveryEventWithOrWithoutABridge) {
  gametest::GameHost g(servicetest::on("desktop"), "log-none");
  gametest::TraceCapture trace;
  auto log = LogApp::getInstance();
  log->init();
  controller::AdmobController::getInstance()->init();
  log->logEvent("开始");
  // The parameters do not show in the trace: the expected line is the event's name alone.
  log->logEvent("礼物盒", xtens::admob::EventParams{{"n", 1}});
  log->startTimer("史前时长");
  log->stopTimer("史前时长");
  std::vector<std::string> logLines;
  // A search from the end limited to position 0 matches only at the start of the line, so this
  // keeps the lines that begin with the tag.
  for (auto& l : trace.lines)
    if (l.rfind("[LOG]", 0) == 0) logLines.push_back(l);
  EXPECT_EQ(logLines, (std::vector<std::string>{"[LOG]开始", "[LOG]礼物盒", "[LOG]开始计时事件史前时长",
                                                "[LOG]停止计时事件史前时长"}));
}

TEST(LogApp, EventsReachTheBridgeOnlyOnceTheAdControllerHasFoundIt) {
  gametest::GameHost g(servicetest::on("desktop"), "log-bridge");
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  auto log = LogApp::getInstance();
  // The extension is installed but not yet found, so this event is dropped and not kept for later:
  // two of the three events arrive.
  log->logEvent("early");
  controller::AdmobController::getInstance()->init();
  log->logEvent("返回");
  log->logEvent("QA", xtens::admob::EventParams{{"idx", 3}});
  auto sent = ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].args[0], "返回");
  // The second argument lists the parameter names; the value 3 is not in it.
  EXPECT_EQ(sent[1].args[1], nlohmann::json{"idx"});
}

TEST(LogApp, AHallExitSendsNoDurationWithoutAStart) {
  gametest::GameHost g(servicetest::on("desktop"), "log-timer");
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  controller::AdmobController::getInstance()->init();
  auto log = LogApp::getInstance();
  log->logEvent("史前退出");
  // With no timer started, stopping it sends nothing, which leaves the exit as the single call.
  log->stopTimer("史前时长");
  auto sent = ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].args[0], "史前退出");
}

// The analytics reports are read by these exact texts: leaving each hall through its back button sends the hall's
// name and "退出" (the bytes are spelled out, so a look-alike character in the hall table shows up), and no
// duration, because no hall's stay is timed.
TEST(LogApp, EachHallsExitReachesTheNativeSideAsItsExactText) {
  screentest::ScreenHost h;
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  controller::AdmobController::getInstance()->init();
  // In the order of the hall numbers, 1 to 7, which the loop uses as idx - 1.
  const char* exits[] = {
      "\xe5\x8f\xb2\xe5\x89\x8d\xe9\x80\x80\xe5\x87\xba",                          // 史前退出
      "\xe7\x9f\xb3\xe5\x99\xa8\xe9\x80\x80\xe5\x87\xba",                          // 石器退出
      "\xe5\x8f\xa4\xe6\x96\x87\xe6\x98\x8e\xe9\x80\x80\xe5\x87\xba",              // 古文明退出
      "\xe5\xb8\x9d\xe5\x9b\xbd\xe9\x80\x80\xe5\x87\xba",                          // 帝国退出
      "\xe6\x96\x87\xe8\x89\xba\xe5\xa4\x8d\xe5\x85\xb4\xe9\x80\x80\xe5\x87\xba",  // 文艺复兴退出
      "\xe8\x88\xaa\xe6\xb5\xb7\xe9\x80\x80\xe5\x87\xba",                          // 航海退出
      "\xe5\xb7\xa5\xe4\xb8\x9a\xe9\x9d\xa9\xe5\x91\xbd\xe9\x80\x80\xe5\x87\xba",  // 工业革命退出
  };
  std::vector<std::string> expected;
  for (int idx = 1; idx <= 7; ++idx) {
    SCOPED_TRACE(idx);
    h.enter(idx);
    ASSERT_NE(h.app->storeName(), "");
    h.leave();
    // Time for the exit to play out before the next hall is entered.
    h.g.host.stepFor(3000);
    h.settle();
    expected.push_back(exits[idx - 1]);
  }
  std::vector<std::string> sent;
  for (const auto& c : ext->callsOf("logEvent")) sent.push_back(c.args.at(0).get<std::string>());
  // The whole sequence is compared, so a missing, repeated or additional event, such as a
  // duration, fails the test.
  EXPECT_EQ(sent, expected);
}

}  // namespace
