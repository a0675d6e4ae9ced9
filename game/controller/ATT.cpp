/*
 * Runs the start-up callback once, after the first of two events: the extension's "OK" or a timer.
 * Both share one holder of the callback, and whichever comes first empties it. Where there is no
 * extension to ask, the callback runs straight away.
 */
#include "game/controller/ATT.h"

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller {

namespace {
constexpr const char* TAG = "controller.ATT";
constexpr double ANSWER_WAIT_MS = 5000;
}  // namespace

std::shared_ptr<ATT> ATT::getInstance() {
  return core::Singletons::get<ATT>();
}

bool ATT::isIOS() {
  return apps::isIOSDevice();
}

void ATT::onReady(std::function<void()> callback) {
  auto registry = core::env().extensions;
  std::shared_ptr<platform::ExtensionContext> tracking;
  if (isIOS() && registry && registry->has(TRACKING_EXTENSION_ID))
    tracking = registry->createContext(TRACKING_EXTENSION_ID);
  if (!tracking) {
    if (callback) callback();
    return;
  }
  tracking_ = tracking;
  auto pending = std::make_shared<std::function<void()>>(std::move(callback));
  tracking->addStatusListener([pending](const platform::ExtensionStatus& s) {
    if (s.code != "OK" || !*pending) return;
    // Emptied before the call, so a further status or the timer, even during the callback, finds
    // nothing to run.
    auto cb = std::exchange(*pending, nullptr);
    cb();
  });
  // Start-up never hangs on the native side: without its answer, it goes on after a while all the same.
  fallback_ = rt::Timer::create(ANSWER_WAIT_MS, 1);
  fallback_->onTimerComplete([pending] {
    if (!*pending) return;
    rt::trace(TAG, "no answer to the tracking request within 5 s; start-up goes on");
    auto cb = std::exchange(*pending, nullptr);
    cb();
  });
  fallback_->start();
  // Asked last: the listener and timer are in place even if the answer comes inside this call.
  tracking->call("init", {std::string()});
}

}  // namespace controller
