// The switch the maker's web service sets for each Android build: while it is off, the button bar keeps the
// map button and its side tiles hidden. It is remembered in the local store "gpstatus", so a run starts with
// the last known answer and the service's reply updates it. On every other platform it counts as on.
#pragma once

#include <memory>

#include "platform/Storage.h"

namespace controller {

class GPStatus : public std::enable_shared_from_this<GPStatus> {
 public:
  static std::shared_ptr<GPStatus> getInstance();
  // Opens the store; a new store gets "ver" "1.0" and "status" "off", written at once.
  GPStatus();

  // Everywhere but iOS: asks the service ("id" = application id + "." + version number, "r" no-cache) and
  // stores "on" when its "status" is "on", else "off". Failures and replies without "status" leave everything
  // as it was, with one trace line.
  void check();
  // On Android the last answer was "on"; elsewhere true.
  bool isAvaliable() const;
  // The last answer was "on" (whatever the platform).
  bool status() const { return status_; }

 private:
  std::shared_ptr<platform::LocalStore> store_;
  bool status_ = false;
};

}  // namespace controller
