// Holds back the rest of start-up on an iOS device until the user has answered the system's tracking-permission
// request, before analytics and ads start. It works through the tracking-permission extension, found by id at
// run time; without it, and on every other platform, start-up goes on at once.
#pragma once

#include <functional>
#include <memory>

#include "platform/Extensions.h"
#include "runtime/Timer.h"

namespace controller {

inline constexpr const char* TRACKING_EXTENSION_ID = "com.marrowfen.xtens.att.ATTrackingManager";

class ATT {
 public:
  static std::shared_ptr<ATT> getInstance();
  // An iOS device, not a simulator.
  static bool isIOS();

  // Runs `callback` once the permission step is over: inside this call off iOS or without the extension;
  // on iOS with the extension, when it reports the status "OK" (after its "init" with the empty text), or 5 s
  // after the request when no "OK" has come. The callback runs at most once.
  void onReady(std::function<void()> callback);

 private:
  std::shared_ptr<platform::ExtensionContext> tracking_;
  std::shared_ptr<rt::Timer> fallback_;
};

}  // namespace controller
