// The one call point for usage events: every part of the game reports what the child does by an event name;
// the facade hands it to the ad controller (which carries it to the analytics service through the native
// bridge, or drops it without one) and writes the trace line "[LOG]" + the name.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/xtens/admob/NexoAdmob.h"

class LogApp {
 public:
  static std::shared_ptr<LogApp> getInstance();

  // Nothing to start: the events ride on the ad controller.
  void init() {}
  void logEvent(const std::string& message, const std::optional<xtens::admob::EventParams>& params = std::nullopt);
  // A timed event: the stop sends the name with its duration, and only when a start came before it.
  void startTimer(const std::string& evtName);
  void stopTimer(const std::string& evtName);
};
