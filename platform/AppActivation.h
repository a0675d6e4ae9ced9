// Application activate and deactivate: the hosts call activate() when the window gains focus or is restored
// and deactivate() when it loses it or is minimised; the game listens. Receivers are held weakly: one that has
// gone is never called and its entry is swept.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class AppActivation {
 public:
  using Listener = std::function<void(bool active)>;

  // A second registration for the same receiver replaces the first.
  void addListener(const std::shared_ptr<const void>& receiver, Listener fn);
  void removeListener(const std::shared_ptr<const void>& receiver);

  // Each reports only a change: a second deactivate in a row tells nobody.
  void activate() { setActive(true); }
  void deactivate() { setActive(false); }
  bool isActive() const { return active_; }

 private:
  void setActive(bool active);
  struct Entry {
    std::weak_ptr<const void> receiver;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
  bool active_ = true;
};

}  // namespace platform
