#include "game/controller/ServicesSupport.h"
#include "game/LogApp.h"
#include "game/controller/AdmobController.h"

namespace {

TEST(LogApp, WritesTheTraceLineOfEveryEventWithOrWithoutABridge) {
  gametest::GameHost g(servicetest::on("desktop"), "log-none");
  gametest::TraceCapture trace;
  auto log = LogApp::getInstance();
  log->init();
  controller::AdmobController::getInstance()->init();
  log->logEvent("开始");
  log->logEvent("礼物盒", xtens::admob::EventParams{{"n", 1}});
  log->startTimer("史前时长");
  log->stopTimer("史前时长");
  std::vector<std::string> logLines;
  for (auto& l : trace.lines)
    if (l.rfind("[LOG]", 0) == 0) logLines.push_back(l);
  EXPECT_EQ(logLines, (std::vector<std::string>{"[LOG]开始", "[LOG]礼物盒", "[LOG]开始计时事件史前时长",
                                                "[LOG]停止计时事件史前时长"}));
}

TEST(LogApp, EventsReachTheBridgeOnlyOnceTheAdControllerHasFoundIt) {
  gametest::GameHost g(servicetest::on("desktop"), "log-bridge");
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  auto log = LogApp::getInstance();
  log->logEvent("early");
  controller::AdmobController::getInstance()->init();
  log->logEvent("返回");
  log->logEvent("QA", xtens::admob::EventParams{{"idx", 3}});
  auto sent = ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].args[0], "返回");
  EXPECT_EQ(sent[1].args[1], nlohmann::json{"idx"});
}

TEST(LogApp, AHallExitSendsNoDurationWithoutAStart) {
  gametest::GameHost g(servicetest::on("desktop"), "log-timer");
  auto ext = servicetest::installExtension(xtens::admob::EXTENSION_ID);
  controller::AdmobController::getInstance()->init();
  auto log = LogApp::getInstance();
  log->logEvent("史前退出");
  log->stopTimer("史前时长");
  auto sent = ext->callsOf("logEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].args[0], "史前退出");
}

}  // namespace
