/*
 * Sends game events and timings to the ad controller and echoes each in the trace. No timer handle
 * is returned, so start and stop must pass the same name.
 */
#include "game/LogApp.h"

#include "game/controller/AdmobController.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

std::shared_ptr<LogApp> LogApp::getInstance() {
  return core::Singletons::get<LogApp>();
}

void LogApp::logEvent(const std::string& message, const std::optional<xtens::admob::EventParams>& params) {
  auto ads = controller::AdmobController::getInstance();
  // The parameters go to the controller alone; the trace line shows just the message.
  if (params)
    ads->logEventWithParams(message, *params);
  else
    ads->logEvent(message);
  rt::traceLine("[LOG]" + message);
}

void LogApp::startTimer(const std::string& evtName) {
  rt::traceLine("[LOG]开始计时事件" + evtName);
  controller::AdmobController::getInstance()->startTimeEvent(evtName);
}

void LogApp::stopTimer(const std::string& evtName) {
  rt::traceLine("[LOG]停止计时事件" + evtName);
  controller::AdmobController::getInstance()->stopTimeEvent(evtName);
}
